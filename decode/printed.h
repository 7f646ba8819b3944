// tavrix-decode --code: a code printed on a part, read as the window's
// "Read a printed code" dialog reads it.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace tavrix::decode {

// [R|C|L] CODE...: the line, its details or its JSON on out; a wrong code
// on err. The exit status: 0 when read, 2 when not.
int ReadPrintedCode(const std::vector<std::string_view> &operands, bool details, bool json,
                    std::ostream &out, std::ostream &err);

} // namespace tavrix::decode
