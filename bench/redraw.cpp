// Time from choosing another colour in a band box to the page's picture
// being drawn anew, painted and flushed, on every page whose drawing shows
// its bands; beside each, pressing OK to the repainted result line in the
// same window, so the ratio holds whatever the machine.
#include "drawing/drawings.h"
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

constexpr int Changes = 200;
// These rounds run as negative change numbers, from -10 to -1, and their times are not recorded.
constexpr int WarmUpChanges = 10;
constexpr double FrameMs = 1000.0 / 60;

// Takes a copy because it sorts. With an even count it gives the upper of the two middle values:
// for 200 times, the one at index 100. The list must not be empty.
double Median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double Worst(const std::vector<double> &ms) {
    return *std::max_element(ms.begin(), ms.end());
}

} // namespace

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    QApplication application(argc, argv);
    tavrix::frmmain::TForm1 form;
    form.show();
    // A window gets no paint events until it is exposed, so nothing can be timed before this loop
    // ends.
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    Settle();
    auto *tabs = FindControl<QTabWidget>(&form, "PageControl1");
    auto *ok = FindControl<QPushButton>(&form, "Button1");

    std::printf("| page | redraw median (ms) | redraw worst (ms) | OK median (ms) | redraw / OK "
                "| redraw / frame |\n|---|---|---|---|---|---|\n");
    bool complete = true;
    // One index serves IsLive, DecodingPages and the tab control, so all three must keep the same
    // page order.
    for (std::size_t index = 0; index < DecodingPages.size(); ++index) {
        if (!tavrix::drawing::IsLive(index))
            continue;
        const auto &row = DecodingPages[index];
        tabs->setCurrentIndex(int(index));
        auto *box = FindControl<QComboBox>(&form, row.boxes.front());
        auto *picture = FindControl<QLabel>(&form, row.picture);
        auto *label = FindControl<QLabel>(&form, row.resultLabel);
        PaintProbe pictureProbe(picture);
        PaintProbe lineProbe(label);
        // The current entry and the one after it, wrapping to 0 from the last. The box needs at
        // least two entries, or both selections would be the same.
        const std::array<int, 2> selections{box->currentIndex(),
                                            (box->currentIndex() + 1) % box->count()};
        Settle();
        std::vector<double> redrawMs, okMs;
        for (int change = -WarmUpChanges; change < Changes; ++change) {
            // Starts with the other entry: change -10 gives (-10 + 10 + 1) % 2 = 1. From there the
            // two alternate, so each call really changes the index; setting the index a combo box
            // already has emits no change signal.
            const int selection = selections[std::size_t(change + WarmUpChanges + 1) % 2];
            const qint64 before = picture->pixmap().cacheKey();
            const double redraw =
                TimeToPaint([&] { box->setCurrentIndex(selection); }, pictureProbe);
            // A paint alone could show the old picture again, so the pixmap's cache key must
            // differ as well. Once false, complete stays false, and the warm-up rounds count
            // towards it too.
            complete = complete && redraw >= 0 && picture->pixmap().cacheKey() != before;
            Settle();
            const double press = TimeToPaint([ok] { ok->click(); }, lineProbe);
            complete = complete && press >= 0;
            Settle();
            if (change >= 0) {
                redrawMs.push_back(redraw);
                okMs.push_back(press);
            }
        }
        const double redraw = Median(redrawMs);
        const double press = Median(okMs);
        // The caption is printed by its explicit length, so it need not end in a null character.
        // The last column is the share of a 60 Hz frame: a redraw of 5 ms gives 0.300.
        std::printf("| %.*s | %.3f | %.3f | %.3f | %.2f | %.3f |\n",
                    int(PageOf(row.page).caption.size()), PageOf(row.page).caption.data(), redraw,
                    Worst(redrawMs), press, redraw / press, redraw / FrameMs);
    }
    // The table is already printed by now; only the exit status tells a caller that its numbers
    // are incomplete.
    if (!complete) {
        std::fprintf(stderr, "some change drew no new picture or painted nothing\n");
        return 1;
    }
    return 0;
}
