// The program: the window module's start-up sequence, nothing else.
#include "frmmain/program.h"

int main(int argc, char *argv[]) {
    return tavrix::frmmain::RunProgram(argc, argv);
}
