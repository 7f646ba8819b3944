// A whole tavrix-decode --photo process against djpeg decoding the same
// JPEG in full, started alternately; prints Markdown table rows of the
// medians of wall time and peak memory, and the median of the two's ratio
// pair by pair (a pair's starts are close in time, so the ratio holds
// while a shared machine's load comes and goes):
//   bench-photo-speed RUNS FILE TAVRIX_DECODE DJPEG
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Output to /dev/null: only the process's own work is timed.
std::optional<Sample> RunOnce(const std::vector<std::string> &command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    argv.reserve(command.size() + 1);
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    const double started = NowMs();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (error != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Sample{NowMs() - started, double(usage.ru_maxrss) / 1024};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench-photo-speed RUNS FILE TAVRIX_DECODE DJPEG\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string file = argv[2];
    const std::vector<std::vector<std::string>> commands{
        {argv[4], "-outfile", "/dev/null", file},
        {argv[3], "--photo", file},
    };
    const char *names[] = {"djpeg, full decode", "tavrix-decode --photo"};
    std::vector<std::vector<double>> times(2), memory(2);
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto sample = RunOnce(commands[i]);
            if (!sample) {
                std::fprintf(stderr, "bench-photo-speed: %s failed\n", names[i]);
                return 1;
            }
            times[i].push_back(sample->ms);
            memory[i].push_back(sample->peakMiB);
        }
    std::printf("| program | wall time (ms) | range (ms) | peak RSS (MiB) |\n|---|---|---|---|\n");
    for (std::size_t i = 0; i < commands.size(); ++i)
        std::printf("| %s | %.2f | %.2f - %.2f | %.1f |\n", names[i], Median(times[i]),
                    *std::min_element(times[i].begin(), times[i].end()),
                    *std::max_element(times[i].begin(), times[i].end()), Median(memory[i]));
    std::vector<double> ratios;
    ratios.reserve(std::size_t(runs));
    for (int run = 0; run < runs; ++run)
        ratios.push_back(times[1][std::size_t(run)] / times[0][std::size_t(run)]);
    std::printf("| **tavrix / djpeg** | **%.2f x** | | %.2f x |\n",
                Median(times[1]) / Median(times[0]), Median(memory[1]) / Median(memory[0]));
    std::printf("| tavrix / djpeg, pair by pair | %.2f x | %.2f - %.2f x | |\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
