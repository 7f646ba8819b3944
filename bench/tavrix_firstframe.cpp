// The program's own start-up sequence, ended after the first frame.
#include "firstframe.h"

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
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavrix"));
        tavrix::bench::QuitAfterFirstFrame(&form);
        form.show();
        status = QApplication::exec();
        tavrix::frmmain::FinalizeModule();
    }
    return status;
}
