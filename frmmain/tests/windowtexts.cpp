// Starts the window as the program does and prints what it shows, one
// "name=text" line per text, so a test can run it from any folder under any
// locale: captions, tab texts, every list item, and each page's line.
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <cstdio>

namespace {

void Print(const QString &name, const QString &text) {
    std::printf("%s=%s\n", qPrintable(name), text.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    QApplication application(argc, argv);
    tavrix::frmmain::TForm1 form;
    Print(QStringLiteral("caption"), form.windowTitle());
    for (auto *label : form.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            Print(label->objectName(), label->text());
    for (auto *button : form.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty())
            Print(button->objectName(), button->text());
    for (auto *box : form.findChildren<QComboBox *>()) {
        Print(box->objectName() + QStringLiteral(".name"), box->accessibleName());
        Print(box->objectName() + QStringLiteral(".tip"), box->toolTip());
        for (int i = 0; i < box->count(); ++i)
            Print(QStringLiteral("%1[%2]").arg(box->objectName()).arg(i), box->itemText(i));
    }
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        Print(QStringLiteral("tab%1").arg(i), pages->tabText(i));
        Print(QStringLiteral("tab%1.tip").arg(i), pages->tabToolTip(i));
    }
    // Each page's line, read from its result label once it has been shown.
    for (int i = 0; i < pages->count() - 1; ++i) {
        pages->setCurrentIndex(i);
        for (auto *label : pages->widget(i)->findChildren<QLabel *>())
            if (label->geometry().top() == 12)
                Print(QStringLiteral("line%1").arg(i), label->text());
    }
    return 0;
}
