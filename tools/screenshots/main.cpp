// Renders every page of the real window to PNG, headless:
//   QT_QPA_PLATFORM=offscreen tavrix-screenshots OUTPUT_FOLDER
// One file per page, named after its tab (page-R1.png ... page-About.png).
#include "frmmain/findcontrol.h"
#include "frmmain/program.h"
#include "frmmain/tform1.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

namespace {

int SavePages(tavrix::frmmain::TForm1 &form, const QDir &folder) {
    form.show();
    auto *pages = tavrix::frmmain::FindControl<QTabWidget>(&form, "PageControl1");
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QApplication::processEvents();
        const QString file =
            folder.filePath(QStringLiteral("page-%1.png").arg(pages->tabText(index)));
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
        if (arguments.size() != 2) {
            std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", qPrintable(arguments.value(0)));
            return std::optional<int>(2);
        }
        const QDir folder(arguments[1]);
        return std::optional<int>(folder.mkpath(QStringLiteral(".")) ? SavePages(form, folder) : 1);
    });
}
