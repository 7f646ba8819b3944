// tavrix-decode as a library: every page of the window from the command
// line, and the way back from a value to the bands. Only the Qt-free core,
// so it starts at once; main() hands it its arguments and streams.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// Runs the command with these arguments (without the program's name); the
// exit status: 0 answered, 1 no selection gives the value, 2 something
// was wrong, 3 the output could not be written (said on err).
int Run(const std::vector<std::string_view> &args, std::istream &in, std::ostream &out,
        std::ostream &err);

} // namespace tavrix::cli
