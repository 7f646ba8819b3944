// The program's own start-up sequence, ended after the first frame.
#include "firstframe.h"

#include "frmmain/program.h"
#include "frmmain/tform1.h"

int main(int argc, char *argv[]) {
    tavrix::bench::EndPhase("loading");
    return tavrix::frmmain::RunProgram(argc, argv, [](tavrix::frmmain::TForm1 &form) {
        tavrix::bench::QuitAfterFirstFrame(&form);
        tavrix::bench::EndPhase("window built");
        return std::optional<int>();
    });
}
