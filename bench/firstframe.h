// What the two first-frame programs share: clocks, peak memory and the hook
// that ends the run once the window's first frame is on screen.
#pragma once

#include <cstdint>

class QWidget;

namespace tavrix::bench {

// CLOCK_MONOTONIC in nanoseconds; the driver reads the same clock before it
// starts the process.
std::int64_t MonotonicNs();

// Milliseconds since the kernel created this process (/proc/self/stat field
// 22 against CLOCK_BOOTTIME), so library loading counts; its resolution is
// one clock tick (usually 10 ms).
double MsSinceProcessStart();

// Peak resident set size in KiB (getrusage, ru_maxrss).
long PeakRssKiB();

// Ends a phase of the start-up: under callgrind, the count since the last
// mark goes into a file of its own, named for the phase.
void EndPhase(const char *phase);

// Once window has painted its first frame and the frame has been flushed to
// the display, prints one line of figures and leaves the event loop.
void QuitAfterFirstFrame(QWidget *window);

} // namespace tavrix::bench
