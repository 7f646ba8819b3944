// Time from pressing OK to the result label being painted and flushed, on
// every decoding page, beside a bare label's setText and repaint. Presses
// alternate between two selections of the first band, so the text changes
// each time; the two windows take turns, so drift touches both alike.
#include "frmmain/dispatchtable.h"
#include "frmmain/findcontrol.h"
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"
#include "painttiming.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using tavrix::bench::PaintProbe;
using tavrix::bench::Settle;
using tavrix::bench::TimeToPaint;
using tavrix::codes::PageOf;
using tavrix::frmmain::DecodingPages;
using tavrix::frmmain::FindControl;
using tavrix::frmmain::PageRow;

// Presses kept per page; the WarmUpPresses made before them go through the same steps, but their
// times are dropped.
constexpr int Presses = 400;
constexpr int WarmUpPresses = 20;

struct Figures {
    double median, p90, worst;
    int missed;
};

// Taken by value because it sorts its own copy; ms must not be empty. With 400 samples the median
// is the one at index 200, the 90th percentile the one at 360 and the worst the one at 399. Misses
// are negative and sort to the front, so they pull the figures down: read these only when missed
// is 0.
Figures Summarise(std::vector<double> ms) {
    const auto missed = int(std::count_if(ms.begin(), ms.end(), [](double v) { return v < 0; }));
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), missed};
}

// The window handle is null until show() has made the native window, hence the test before
// isExposed(). There is no timeout: without a display that exposes the window, this waits for
// ever.
void WaitExposed(QWidget &window) {
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    Settle();
}

} // namespace

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    QApplication application(argc, argv);

    QWidget baseWindow;
    baseWindow.setFixedSize(222, 395);
    QLabel baseLabel(&baseWindow);
    baseLabel.setGeometry(16, 12, 172, 14);
    // The probe is a child of the label and yet on the stack, so it must be declared after it: it
    // is then destroyed first and leaves the label's children before the label would delete them.
    PaintProbe baseProbe(&baseLabel);
    const std::array<QString, 2> baseTexts{QStringLiteral("  4.70 kohm +/- 5%"),
                                           QStringLiteral("  5.70 kohm +/- 5%")};
    WaitExposed(baseWindow);

    tavrix::frmmain::TForm1 form;
    WaitExposed(form);
    auto *tabs = FindControl<QTabWidget>(&form, "PageControl1");
    auto *ok = FindControl<QPushButton>(&form, "Button1");

    std::vector<double> baseMs;
    std::printf("| page | median (ms) | 90th percentile (ms) | worst (ms) |\n|---|---|---|---|\n");
    bool complete = true;
    for (std::size_t index = 0; index < DecodingPages.size(); ++index) {
        const PageRow &row = DecodingPages[index];
        // The row's index doubles as the tab's, so DecodingPages must keep the order of the tabs.
        tabs->setCurrentIndex(int(index));
        auto *box = FindControl<QComboBox>(&form, row.boxes.front());
        auto *label = FindControl<QLabel>(&form, row.resultLabel);
        PaintProbe probe(label);
        // The modulo wraps past the last item: with 10 items and item 9 current, the second
        // selection is 0.
        const std::array<int, 2> selections{box->currentIndex(),
                                            (box->currentIndex() + 1) % box->count()};
        Settle();
        std::vector<double> ms;
        for (int press = -WarmUpPresses; press < Presses; ++press) {
            // The page shows the first selection already: begin with the other.
            const std::size_t turn = std::size_t(press + WarmUpPresses + 1) % 2;
            box->setCurrentIndex(selections[turn]);
            // Repaints caused by the new selection are finished here, so that the timed click pays
            // only for its own.
            Settle();
            const QString before = label->text();
            const double pageMs = TimeToPaint([ok] { ok->click(); }, probe);
            if (label->text() == before) {
                std::fprintf(stderr, "%.*s: the text did not change\n",
                             int(PageOf(row.page).caption.size()), PageOf(row.page).caption.data());
                complete = false;
            }
            Settle();
            // Each page makes 420 presses and ends on turn 0, so the next page's first turn, 1,
            // changes the baseline text too; QLabel does not repaint for an unchanged one.
            const double baseSample =
                TimeToPaint([&] { baseLabel.setText(baseTexts[turn]); }, baseProbe);
            Settle();
            if (press >= 0) {
                ms.push_back(pageMs);
                baseMs.push_back(baseSample);
            }
        }
        const Figures f = Summarise(ms);
        complete = complete && f.missed == 0;
        std::printf("| %.*s | %.3f | %.3f | %.3f |\n", int(PageOf(row.page).caption.size()),
                    PageOf(row.page).caption.data(), f.median, f.p90, f.worst);
    }
    const Figures base = Summarise(baseMs);
    std::printf("| baseline setText | %.3f | %.3f | %.3f |\n", base.median, base.p90, base.worst);
    if (!complete || base.missed) {
        std::fprintf(stderr, "some press changed no text or painted nothing\n");
        return 1;
    }
    return 0;
}
