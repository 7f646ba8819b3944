// A result line whose page's selections have changed since it was decoded
// is drawn in italic and fainter (at a contrast of 3.5:1 or more) and
// described as out of date, until the page is decoded again. Its text
// stays as it is.
#pragma once

#include "answers/answer.h"
#include "pagewidgets.h"

#include <QObject>

namespace tavrix::frmmain {

class StaleLines final : public QObject {
    Q_OBJECT

public:
    // Watches every decoding page of the page control; owned by it.
    StaleLines(QTabWidget *pageControl, const std::vector<PageWidgets> &widgets);

    // The page's line now shows the answer for its selection.
    void Decoded(int pageIndex, const answers::Answer &answer);

    bool IsStale(int pageIndex) const;

private:
    struct Watched {
        PageWidgets widgets;
        std::vector<int> decodedFrom; // empty until first decoded
        bool stale = false;
        QString description; // the label's own, while it is marked
    };

    void Check(Watched &page);
    void Mark(Watched &page, bool stale);

    std::vector<Watched> pages;
};

} // namespace tavrix::frmmain
