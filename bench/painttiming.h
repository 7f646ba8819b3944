// Timing an action until a widget has painted, for the benchmarks that
// measure from a user's action to what the screen shows.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <functional>

namespace tavrix::bench {

// Notes each paint event of one widget.
class PaintProbe final : public QObject {
public:
    explicit PaintProbe(QWidget *widget)
        : QObject(widget) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

// Everything pending, the repaints of the untimed set-up included.
inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs the action, then the event loop until probe's widget has painted:
// its paint and the backing-store flush run in the same event. In
// milliseconds; negative if nothing was painted within a second.
inline double TimeToPaint(const std::function<void()> &action, PaintProbe &probe) {
    using Clock = std::chrono::steady_clock;
    probe.painted = false;
    const Clock::time_point start = Clock::now();
    action();
    while (!probe.painted) {
        QCoreApplication::processEvents();
        if (Clock::now() - start > std::chrono::seconds(1))
            return -1;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace tavrix::bench
