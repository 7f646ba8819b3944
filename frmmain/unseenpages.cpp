#include "unseenpages.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <map>
#include <vector>

namespace tavrix::frmmain {
namespace {

// Qt polishes a window's every descendant when the window is first shown,
// the hidden pages' controls too. While the window is being polished, this
// holds back the polish of each widget on a page that is not in front, and
// gives it when that page is first shown, before it is painted, in the
// order Qt would have.
class PolishOnFirstShow final : public QObject {
public:
    explicit PolishOnFirstShow(QTabWidget *pageControl)
        : QObject(pageControl)
        , pageControl(pageControl) {
        pageControl->window()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        QWidget *window = pageControl->window();
        if (watched == window) {
            // The window is polished before its children and shown after them.
            if (event->type() == QEvent::Polish)
                qApp->installEventFilter(this);
            else if (event->type() == QEvent::Show)
                Stop();
            return false;
        }
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            if (QWidget *page = UnseenPageOf(static_cast<QWidget *>(watched))) {
                auto &widgets = heldBack[page];
                if (widgets.empty())
                    page->installEventFilter(this);
                widgets.emplace_back(static_cast<QWidget *>(watched));
                return true;
            }
        // Installed on the page after the form's own filters, this one runs
        // first, so the page's other first-show work finds it polished.
        if (event->type() == QEvent::Show) {
            const auto held = heldBack.find(watched); // windows are shown too
            if (held != heldBack.end()) {
                watched->removeEventFilter(this);
                for (const QPointer<QWidget> &widget : held->second)
                    if (widget) {
                        QEvent polish(QEvent::Polish);
                        QCoreApplication::sendEvent(widget, &polish);
                    }
                heldBack.erase(held);
            }
        }
        return false;
    }

private:
    // The page the widget is on, if it is a page that is not in front.
    QWidget *UnseenPageOf(QWidget *widget) const {
        const QWidget *front = pageControl->currentWidget();
        if (!front)
            return nullptr;
        for (; widget && widget != pageControl; widget = widget->parentWidget())
            if (widget->parentWidget() == front->parentWidget())
                return widget == front ? nullptr : widget;
        return nullptr;
    }

    void Stop() {
        qApp->removeEventFilter(this);
        pageControl->window()->removeEventFilter(this);
    }

    QTabWidget *pageControl;
    std::map<const QObject *, std::vector<QPointer<QWidget>>> heldBack; // by page
};

} // namespace

void PolishPagesWhenFirstShown(QTabWidget *pageControl) {
    new PolishOnFirstShow(pageControl);
}

} // namespace tavrix::frmmain
