// Renders every page of the real window to PNG, headless:
//   QT_QPA_PLATFORM=offscreen tavrix-screenshots OUTPUT_FOLDER [PAGE:ITEM,...]...
// One file per page, named after its code in every language (page-R1.png
// ... page-L.png, page-About.png), never after translated text.
// Each PAGE:ITEM,... chooses those items in the page's boxes first, as a
// user would, for example R2:yellow,viola,red,gold.
#include "frmmain/findcontrol.h"
#include "frmmain/program.h"
#include "frmmain/tform1.h"

#include "codes/pages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

// R1 to L, then About: the same whatever the language of the tabs.
QString PageCode(int index) {
    if (index >= 0 && std::size_t(index) < tavrix::codes::Pages.size()) {
        const std::string_view caption = tavrix::codes::Pages[std::size_t(index)].caption;
        return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
    }
    return QStringLiteral("About");
}

// The page's boxes in tab order, each set to its item; false if the page
// or an item is not there.
bool Choose(QTabWidget *pages, const QString &choice) {
    const QString caption = choice.section(QLatin1Char(':'), 0, 0);
    const QStringList items = choice.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
    for (int index = 0; index < pages->count(); ++index) {
        if (PageCode(index).compare(caption, Qt::CaseInsensitive) != 0)
            continue;
        QList<QComboBox *> boxes = pages->widget(index)->findChildren<QComboBox *>();
        std::sort(boxes.begin(), boxes.end(),
                  [](const QComboBox *a, const QComboBox *b) { return a->y() < b->y(); });
        for (qsizetype band = 0; band < items.size() && band < boxes.size(); ++band) {
            const int item = boxes[band]->findText(items[band].trimmed(), Qt::MatchFixedString);
            if (item < 0)
                return false;
            boxes[band]->setCurrentIndex(item);
        }
        return items.size() <= boxes.size();
    }
    return false;
}

int SavePages(tavrix::frmmain::TForm1 &form, const QDir &folder, const QStringList &choices) {
    form.show();
    auto *pages = tavrix::frmmain::FindControl<QTabWidget>(&form, "PageControl1");
    for (const QString &choice : choices)
        if (!Choose(pages, choice)) {
            std::fprintf(stderr, "no such page or item: %s\n", qPrintable(choice));
            return 2;
        }
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QApplication::processEvents();
        const QString file =
            folder.filePath(QStringLiteral("page-") + PageCode(index) + QStringLiteral(".png"));
        if (!form.grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    return tavrix::frmmain::RunProgram(argc, argv, [](tavrix::frmmain::TForm1 &form) {
        // What is left once Qt has taken its own options.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() < 2) {
            std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [PAGE:ITEM,...]...\n",
                         qPrintable(arguments.value(0)));
            return std::optional<int>(2);
        }
        const QDir folder(arguments[1]);
        return std::optional<int>(
            folder.mkpath(QStringLiteral(".")) ? SavePages(form, folder, arguments.mid(2)) : 1);
    });
}
