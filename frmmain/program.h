// The program's start-up and shut-down as one routine, so that the program,
// its benchmark and its tools all run the same sequence.
#pragma once

#include <functional>
#include <optional>

namespace tavrix::frmmain {

class TForm1;

// Runs with the window created and titled, before it is shown. A status
// ends the run there with it; none goes on to show the window and run the
// event loop.
using BeforeShow = std::function<std::optional<int>(TForm1 &form)>;

// In order: the window module, the application object, the window, the
// application's title, the event loop, the module's end. The result is the
// event loop's, or the status beforeShow ended the run with.
int RunProgram(int argc, char *argv[], const BeforeShow &beforeShow = {});

} // namespace tavrix::frmmain
