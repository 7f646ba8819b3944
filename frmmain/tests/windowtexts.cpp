// Starts the window as the program does and prints what it shows, one
// "name=text" line per text, so a test can run it from any folder under any
// locale: captions, tab texts, every list item, and each page's line; for
// each label whether it draws its text as written, and each tooltip as the
// reader sees it.
#include "frmmain/dispatchtable.h"
#include "frmmain/findcontrol.h"
#include "frmmain/program.h"
#include "frmmain/tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>

#include <cstdio>

namespace {

using tavrix::frmmain::DecodingPages;
using tavrix::frmmain::FindControl;

void Print(const QString &name, const QString &text) {
    std::printf("%s=%s\n", qPrintable(name), text.toUtf8().constData());
}

// Whether the label draws what it would draw taking its text as plain text.
const char *Drawn(QLabel *label) {
    const QImage drawn = label->grab().toImage();
    const Qt::TextFormat format = label->textFormat();
    label->setTextFormat(Qt::PlainText);
    const QImage plain = label->grab().toImage();
    label->setTextFormat(format);
    return drawn == plain ? "as written" : "as markup";
}

// The tooltip at point as a reader sees it: what it shows as markup, taken
// the way Qt takes it.
QString ShownToolTip(QWidget *widget, QPoint point) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible())
        return {};
    QString tip = QToolTip::text();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

void PrintTexts(const tavrix::frmmain::TForm1 &form) {
    Print(QStringLiteral("caption"), form.windowTitle());
    for (auto *label : form.findChildren<QLabel *>())
        if (!label->text().isEmpty()) {
            Print(label->objectName(), label->text());
            Print(label->objectName() + QStringLiteral(".drawn"),
                  QString::fromLatin1(Drawn(label)));
        }
    for (auto *label : form.findChildren<QLabel *>())
        if (!label->accessibleDescription().isEmpty())
            Print(label->objectName() + QStringLiteral(".description"),
                  label->accessibleDescription());
    for (auto *button : form.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty())
            Print(button->objectName(), button->text());
    for (auto *box : form.findChildren<QComboBox *>()) {
        Print(box->objectName() + QStringLiteral(".name"), box->accessibleName());
        Print(box->objectName() + QStringLiteral(".tip"), box->toolTip());
        Print(box->objectName() + QStringLiteral(".tip.shown"),
              ShownToolTip(box, box->rect().center()));
        for (int i = 0; i < box->count(); ++i)
            Print(QStringLiteral("%1[%2]").arg(box->objectName()).arg(i), box->itemText(i));
    }
    auto *pages = FindControl<QTabWidget>(&form, "PageControl1");
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(pages->tabBar());
    for (int i = 0; i < pages->count(); ++i) {
        if (QAccessibleInterface *tab = tabs ? tabs->child(i) : nullptr)
            Print(QStringLiteral("tab%1.description").arg(i), tab->text(QAccessible::Description));
        Print(QStringLiteral("tab%1").arg(i), pages->tabText(i));
        Print(QStringLiteral("tab%1.tip").arg(i), pages->tabToolTip(i));
        Print(QStringLiteral("tab%1.tip.shown").arg(i),
              ShownToolTip(pages->tabBar(), pages->tabBar()->tabRect(i).center()));
    }
    // Each page's line, read from its result label once it has been shown.
    for (std::size_t i = 0; i < DecodingPages.size(); ++i) {
        pages->setCurrentIndex(int(i));
        auto *line = FindControl<QLabel>(&form, DecodingPages[i].resultLabel);
        Print(QStringLiteral("line%1").arg(i), line->text());
        // The details, one per line in the tooltip, on one line here.
        Print(QStringLiteral("line%1.tip").arg(i),
              line->toolTip().replace(QLatin1Char('\n'), QStringLiteral(" | ")));
    }
}

} // namespace

int main(int argc, char *argv[]) {
    return tavrix::frmmain::RunProgram(argc, argv, [](tavrix::frmmain::TForm1 &form) {
        PrintTexts(form);
        return std::optional<int>(0);
    });
}
