// What a decoded line means beyond its text, from the core's details: the
// tolerance range, the E-series, on R1 to R4 the reading from the other end,
// and where the rule differs from the usual chart. Shown as the result
// label's tooltip and copied by "Copy with details".
#pragma once

#include "answers/answer.h"
#include "pagewidgets.h"

#include <QObject>
#include <QString>

namespace tavrix::frmmain {

class ResultLines;

class LineDetails final : public QObject {
    Q_OBJECT

public:
    // Adds "Copy with details" to the result labels' menus; owned by lines.
    LineDetails(std::vector<PageWidgets> widgets, ResultLines &lines);

    // The page's line has been decoded: its answer.
    void Decoded(int pageIndex, const answers::Answer &answer);

    // The line and its details, one per line; empty before the first decode.
    QString Text(int pageIndex) const;

private:
    std::vector<PageWidgets> pages;
    std::vector<QString> texts;
};

} // namespace tavrix::frmmain
