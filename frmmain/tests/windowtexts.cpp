// Starts the window as the program does and prints what it shows, one
// "name=text" line per text, so a test can run it from any folder under any
// locale: captions, tab texts, every list item, and each page's line.
#include "frmmain/dispatchtable.h"
#include "frmmain/findcontrol.h"
#include "frmmain/program.h"
#include "frmmain/tform1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <cstdio>

namespace {

using tavrix::frmmain::DecodingPages;
using tavrix::frmmain::FindControl;

void Print(const QString &name, const QString &text) {
    std::printf("%s=%s\n", qPrintable(name), text.toUtf8().constData());
}

void PrintTexts(const tavrix::frmmain::TForm1 &form) {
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
    auto *pages = FindControl<QTabWidget>(&form, "PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        Print(QStringLiteral("tab%1").arg(i), pages->tabText(i));
        Print(QStringLiteral("tab%1.tip").arg(i), pages->tabToolTip(i));
    }
    // Each page's line, read from its result label once it has been shown.
    for (std::size_t i = 0; i < DecodingPages.size(); ++i) {
        pages->setCurrentIndex(int(i));
        Print(QStringLiteral("line%1").arg(i),
              FindControl<QLabel>(&form, DecodingPages[i].resultLabel)->text());
    }
}

} // namespace

int main(int argc, char *argv[]) {
    return tavrix::frmmain::RunProgram(argc, argv, [](tavrix::frmmain::TForm1 &form) {
        PrintTexts(form);
        return std::optional<int>(0);
    });
}
