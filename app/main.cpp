// Start-up and shut-down, in order: the window module first, then the
// application object, the window, the title and the event loop.
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    int status = 0;
    {
        QApplication application(argc, argv);
        tavrix::frmmain::TForm1 form;
        QApplication::setApplicationName(QStringLiteral("Tavrix"));
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavrix"));
        form.show();
        status = QApplication::exec();
        tavrix::frmmain::FinalizeModule();
    }
    return status;
}
