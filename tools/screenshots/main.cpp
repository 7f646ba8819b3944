// Renders every page of the real window to PNG, headless:
//   QT_QPA_PLATFORM=offscreen tavrix-screenshots OUTPUT_FOLDER
// One file per page, named after its tab (page-R1.png ... page-About.png).
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    tavrix::frmmain::TForm1 form;
    form.show();
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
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
