#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace tavrix::bench {
namespace {

std::int64_t ClockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Report() {
    // A round trip to the display server: the frame has arrived there too.
    QGuiApplication::sync();
    const std::int64_t now = MonotonicNs();
    // Under callgrind, the last phase ends here, and with it the count.
    EndPhase("first frame");
    CALLGRIND_STOP_INSTRUMENTATION;
    // Tenths by hand: QApplication has set the user's locale, whose decimal
    // separator may be a comma that the driver would not read.
    const long long tenths = std::llround(MsSinceProcessStart() * 10);
    std::printf("first_frame_ns=%lld since_start_ms=%lld.%lld peak_rss_kib=%ld\n", (long long)now,
                tenths / 10, tenths % 10, PeakRssKiB());
    std::fflush(stdout);
}

// The repaint manager paints the window and its children, then flushes the
// backing store, all within one event; a call posted from the window's own
// paint event therefore runs after the flush.
class FirstFrameWatcher final : public QObject {
public:
    explicit FirstFrameWatcher(QWidget *window)
        : QObject(window)
        , window(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window && event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, this, [] {
                Report();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget *window;
    bool seen = false;
};

} // namespace

std::int64_t MonotonicNs() {
    return ClockNs(CLOCK_MONOTONIC);
}

double MsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The command name may hold blanks; the fields after it start at field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    const double startedMs = std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(ClockNs(CLOCK_BOOTTIME)) / 1e6 - startedMs;
}

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void EndPhase(const char *phase) {
    CALLGRIND_DUMP_STATS_AT(phase);
    (void)phase;
}

void QuitAfterFirstFrame(QWidget *window) {
    new FirstFrameWatcher(window);
}

} // namespace tavrix::bench
