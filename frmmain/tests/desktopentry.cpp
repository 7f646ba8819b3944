// The desktop entry names the window's class, so docks and task bars tie
// the running window to its launcher: on X11 the class of WM_CLASS is the
// application name, on Wayland the app id is the desktop file's name.
#include "frmmain/program.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char *argv[]) {
    return tavrix::frmmain::RunProgram(
        argc, argv, [](tavrix::frmmain::TForm1 &) -> std::optional<int> {
            QFile entry(QStringLiteral(TAVRIX_DESKTOP_ENTRY));
            if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
                std::fprintf(stderr, "cannot read %s\n", TAVRIX_DESKTOP_ENTRY);
                return 1;
            }
            const QString text = QString::fromUtf8(entry.readAll());
            const auto match = QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"),
                                                  QRegularExpression::MultilineOption)
                                   .match(text);
            const QString wmClass = match.hasMatch() ? match.captured(1) : QString();
            const QString appId = QFileInfo(entry).completeBaseName();
            int failures = 0;
            if (wmClass != QApplication::applicationName()) {
                std::fprintf(stderr, "StartupWMClass is \"%s\", the window's class \"%s\"\n",
                             qPrintable(wmClass), qPrintable(QApplication::applicationName()));
                ++failures;
            }
            if (appId != QGuiApplication::desktopFileName()) {
                std::fprintf(stderr, "the entry is %s, the window's app id %s\n", qPrintable(appId),
                             qPrintable(QGuiApplication::desktopFileName()));
                ++failures;
            }
            return failures;
        });
}
