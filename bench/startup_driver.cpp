// Starts two first-frame programs alternately and prints their median time
// to the first frame and peak memory as Markdown table rows:
//   bench-startup RUNS LABEL BASELINE_PROGRAM PROGRAM
// The time runs from just before the process is spawned to the program's own
// first-frame timestamp on the same clock.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    double firstFrameMs = 0;
    double sinceStartMs = 0; // the program's own reading, in clock ticks
    double peakRssMiB = 0;
};

// The monotonic clock is shared by all processes of the machine and is not moved by setting the
// time, so a child's timestamp can be subtracted from one taken here.
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1'000'000'000 + now.tv_nsec;
}

// Runs the program once with its standard output on a pipe, collects the text until the pipe
// closes, then waits for the exit and parses the report. Gives nothing if the pipe, the spawn, the
// exit status or the report fails.
std::optional<Sample> RunOnce(const char *program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    // Taken after the pipe and the file actions are set up, so their cost stays out of the
    // measured time.
    const long long started = MonotonicNs();
    pid_t child = 0;
    const int error = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end; while it stayed open, the read loop below would
    // never see the end of the output.
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 512> buffer{};
    // Reading to the end comes before waiting: a child that filled the pipe would block and never
    // exit if the parent were already waiting for it.
    for (ssize_t got; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    // The order matters: after a failed spawn there is no child to wait for, and status means
    // something only once waitpid has returned that child.
    if (error != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    long long frameNs = 0;
    double sinceStart = 0;
    long rssKiB = 0;
    // The report must open the output and yield all three numbers; text after it is ignored.
    if (std::sscanf(output.c_str(), "first_frame_ns=%lld since_start_ms=%lf peak_rss_kib=%ld",
                    &frameNs, &sinceStart, &rssKiB) != 3)
        return std::nullopt;
    // Nanoseconds become milliseconds and KiB become MiB: a frame 250,000,000 ns after the start
    // is 250 ms.
    return Sample{double(frameNs - started) / 1e6, sinceStart, double(rssKiB) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the two middle values: 10, 12, 14 and 20 give 13. There must be at
    // least one value.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double frame, frameMin, frameMax, sinceStart, rss;
};

// Each measure gets its own median, so the figures of one summary may come from different runs.
Summary Summarise(const std::vector<Sample> &samples) {
    std::vector<double> frame, since, rss;
    for (const Sample &s : samples) {
        frame.push_back(s.firstFrameMs);
        since.push_back(s.sinceStartMs);
        rss.push_back(s.peakRssMiB);
    }
    return {Median(frame), *std::min_element(frame.begin(), frame.end()),
            *std::max_element(frame.begin(), frame.end()), Median(since), Median(rss)};
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS LABEL BASELINE_PROGRAM PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *label = argv[2];
    const std::array<const char *, 2> programs{argv[3], argv[4]};
    std::array<std::vector<Sample>, 2> samples;
    // Two rounds unrecorded, to fill the page cache; then strictly alternating.
    for (int round = -2; round < runs; ++round)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Sample> sample = RunOnce(programs[p]);
            // One failed run ends the whole comparison, in the unrecorded rounds too, before any
            // row is printed.
            if (!sample) {
                std::fprintf(stderr, "%s failed\n", programs[p]);
                return 1;
            }
            if (round >= 0)
                samples[p].push_back(*sample);
        }
    const Summary base = Summarise(samples[0]);
    const Summary tavrix = Summarise(samples[1]);
    const auto row = [&](const char *name, const Summary &s) {
        std::printf("| %s | %s | %.1f | %.1f - %.1f | %.0f | %.1f |\n", label, name, s.frame,
                    s.frameMin, s.frameMax, s.sinceStart, s.rss);
    };
    row("baseline", base);
    row("tavrix", tavrix);
    // Ratios of the medians, below 1 where the second program is faster or smaller. The range
    // column stays empty.
    std::printf("| %s | **tavrix / baseline** | **%.2f x** | | %.2f x | **%.2f x** |\n", label,
                tavrix.frame / base.frame, tavrix.sinceStart / base.sinceStart,
                tavrix.rss / base.rss);
    return 0;
}
