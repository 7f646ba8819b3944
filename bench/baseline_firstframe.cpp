// The floor: a bare window of the same size with one label, ended after its
// first frame.
#include "firstframe.h"
#include "tavrix/version.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[]) {
    tavrix::bench::EndPhase("loading");
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(222, 395);
    QLabel label(QString::fromLatin1(tavrix::WindowCaption), &window);
    label.setGeometry(16, 12, 172, 14);
    QApplication::setApplicationName(QStringLiteral("Baseline"));
    tavrix::bench::QuitAfterFirstFrame(&window);
    tavrix::bench::EndPhase("window built");
    window.show();
    return QApplication::exec();
}
