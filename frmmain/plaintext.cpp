#include "plaintext.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>

namespace tavrix::frmmain {
namespace {

// Far beyond any honest tooltip (a line and its details); a longer one is
// cut rather than laid out.
constexpr qsizetype MaxToolTipCharacters = 2000;

// A tooltip has no plain-text format of its own: one that looks like markup
// is shown escaped, one too long cut, the rest are left to Qt as they are.
class ToolTipsAsWritten final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *help = static_cast<QHelpEvent *>(event);
        QString tip = widget->toolTip();
        QRect area;
        if (const auto *tabs = qobject_cast<QTabBar *>(widget)) {
            const int tab = tabs->tabAt(help->pos());
            if (tab < 0 || tabs->tabToolTip(tab).isEmpty())
                return false;
            tip = tabs->tabToolTip(tab);
            area = tabs->tabRect(tab);
        }
        const bool tooLong = tip.size() > MaxToolTipCharacters;
        if (tooLong)
            tip = tip.left(MaxToolTipCharacters) + QChar(0x2026);
        if (!tooLong && !Qt::mightBeRichText(tip))
            return false;
        QToolTip::showText(
            help->globalPos(),
            Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap) : tip,
            widget, area);
        return true;
    }
};

} // namespace

void ShowTextsAsWritten(QWidget *window) {
    for (auto *label : window->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    QCoreApplication::instance()->installEventFilter(new ToolTipsAsWritten(window));
}

QString WithoutShortcut(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1StringView("&&"));
}

} // namespace tavrix::frmmain
