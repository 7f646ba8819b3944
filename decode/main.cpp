// tavrix-decode: the command line library on the process's arguments and
// standard streams.
#include "cli.h"

#include <iostream>

int main(int argc, char **argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return tavrix::cli::Run({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
