// Starts the window as the program does and prints what it shows, one
// "name=text" line per text, so a test can run it from any folder under any
// locale: captions, tab texts, every list item, and each page's line; for
// each label whether it draws its text as written, and each tooltip as the
// reader sees it.
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QAbstractButton>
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

} // namespace

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    QApplication application(argc, argv);
    tavrix::frmmain::TForm1 form;
    Print(QStringLiteral("caption"), form.windowTitle());
    for (auto *label : form.findChildren<QLabel *>())
        if (!label->text().isEmpty()) {
            Print(label->objectName(), label->text());
            Print(label->objectName() + QStringLiteral(".drawn"),
                  QString::fromLatin1(Drawn(label)));
        }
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
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        Print(QStringLiteral("tab%1").arg(i), pages->tabText(i));
        Print(QStringLiteral("tab%1.tip").arg(i), pages->tabToolTip(i));
        Print(QStringLiteral("tab%1.tip.shown").arg(i),
              ShownToolTip(pages->tabBar(), pages->tabBar()->tabRect(i).center()));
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
