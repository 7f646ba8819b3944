#include "linedetails.h"

#include "codes/lookup.h"
#include "plaintext.h"
#include "resourcetext.h"
#include "resultline.h"
#include "strings/colournames.h"
#include "strings/explain.h"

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
        QAction *copy = menu.addAction(WithoutShortcut(frmmain::Text(Rs::CopyWithDetails)), this,
                                       [this, &lines, pageIndex] {
                                           QApplication::clipboard()->setText(Text(pageIndex));
                                           lines.SayIfStale(pageIndex);
                                       });
        copy->setEnabled(!Text(pageIndex).isEmpty());
    });
}

void LineDetails::Decoded(int pageIndex) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= codes::Pages.size())
        return;
    const std::size_t index = std::size_t(pageIndex);
    const codes::PageInfo &page = codes::Pages[index];
    const std::vector<int> selection = Selections(pages[index]);
    const codes::Details details = codes::Describe(page, selection);
    const auto names = ColourNameTexts();
    QStringList text{pages[index].resultLabel->text()};
    for (const std::string &line : DetailLines(page, details, names))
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
