/*
 * Runs the program between module set-up and tear-down, and returns one status from either the
 * hook or the event loop.
 */
#include "program.h"

#include "frmmain.h"
#include "tform1.h"
#include "zoom.h"

#include <QApplication>

namespace tavrix::frmmain {

int RunProgram(int argc, char *argv[], const BeforeShow &beforeShow) {
    InitializeModule();
    int status = 0;
    {
        // Declared before zoom, so destroyed after it: the window never outlives the application
        // object that Qt widgets need.
        QApplication application(argc, argv);
        Zoom zoom;
        QApplication::setApplicationName(QStringLiteral("Tavrix"));
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavrix"));
        const std::optional<int> ended = beforeShow ? beforeShow(zoom.Window()) : std::nullopt;
        if (ended) {
            status = *ended;
        } else {
            zoom.Window().show();
            status = QApplication::exec();
        }
        FinalizeModule();
    }
    return status;
}

} // namespace tavrix::frmmain
