/*
 * Keeps one text per page, stored by Decoded and read back by Text, so that the tooltip and the
 * copied text hold the same lines. Decoding a page again replaces its text.
 */
#include "linedetails.h"

#include "plaintext.h"
#include "resourcetext.h"
#include "resultline.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

namespace tavrix::frmmain {

LineDetails::LineDetails(std::vector<PageWidgets> widgets, ResultLines &lines)
    : QObject(&lines)
    , pages(std::move(widgets))
    , texts(pages.size()) {
    lines.AddMenuEntries([this, &lines](QMenu &menu, int pageIndex) {
        // The namespace is spelled out because inside this class plain Text means the member,
        // which takes a page index.
        QAction *copy = menu.addAction(WithoutShortcut(frmmain::Text(Rs::CopyWithDetails)), this,
                                       [this, &lines, pageIndex] {
                                           // Read when the entry is chosen, not when the menu is
                                           // built.
                                           QApplication::clipboard()->setText(Text(pageIndex));
                                           lines.SayIfStale(pageIndex);
                                       });
        copy->setEnabled(!Text(pageIndex).isEmpty());
    });
}

void LineDetails::Decoded(int pageIndex, const answers::Answer &answer) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size())
        return;
    const std::size_t index = std::size_t(pageIndex);
    // The decoded line comes first: an answer with two details makes three lines.
    QStringList text{QString::fromStdString(answer.facts.line)};
    for (const std::string &line : answer.details)
        text.append(QString::fromStdString(line));
    texts[index] = text.join(QLatin1Char('\n'));
    pages[index].resultLabel->setToolTip(texts[index]);
}

QString LineDetails::Text(int pageIndex) const {
    if (pageIndex < 0 || std::size_t(pageIndex) >= texts.size())
        return {};
    return texts[std::size_t(pageIndex)];
}

} // namespace tavrix::frmmain
