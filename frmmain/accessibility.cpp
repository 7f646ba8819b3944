/*
 * Gives Qt the accessible interfaces of the main window's controls and sends out the events that
 * go with them. Qt asks Factory for an interface by class name; Factory picks one by the control's
 * name, through the table built from DecodingPages, or by its place in the main window, and
 * returns null to leave the widget to Qt. Describe runs after the controls have their names: it
 * sets spoken names, drops box interfaces that were made too early and puts an ItemWatch on each
 * combo box. Item changes then flow from ItemWatch through Announce to Window, whose Notification
 * child carries the words.
 */
#include "accessibility.h"

#include "dispatchtable.h"
#include "findcontrol.h"
#include "resourcetext.h"
#include "strings/pagetexts.h"
#include "tform1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <string_view>

namespace tavrix::frmmain::access {
namespace {

// The view shares the bytes of the name and takes its length from it, so no terminating null is
// needed, but the result must not outlive those bytes.
QLatin1StringView Name(std::string_view name) {
    return {name.data(), qsizetype(name.size())};
}

// The About page's picture of the program's icon.
constexpr std::string_view IconBox = "Image1";

// Boxes without band numbers (C5's printed digits and letter) are labelled
// by the captions of their groups beside them. Empty for a numbered band.
std::string_view CaptionOf(const QString &boxName) {
    // Groups are half-open ranges of box positions. With groups 0 to 2 and 2 to 3, the box at
    // position 2 fails the first range and gets the second caption.
    for (const PageRow &row : DecodingPages) {
        // Boxes on these pages fall through to the empty result, so BandBox::relations adds no
        // label for them.
        if (NumberedBands(codes::PageOf(row.page)))
            continue;
        const std::vector<GroupBands> groups = GroupsOf(row.page);
        for (std::size_t group = 0; group < groups.size(); ++group)
            for (std::size_t band = groups[group].first; band < groups[group].end; ++band)
                if (boxName == Name(row.boxes[band]))
                    return row.captions[group];
    }
    return {};
}

// What a control of the form is to a screen reader, by its name.
enum class Kind { Other, BandBox, ResultLine, Picture };

struct NamedKind {
    std::string_view name;
    Kind kind;
};

// Both the count and the table come from this one walk, so the array size cannot drift from what
// is stored. Empty box names are left out because KindOf would otherwise match them to any widget
// that has no object name.
template <typename Visit> constexpr void ForEachNamedKind(Visit visit) {
    for (const PageRow &row : DecodingPages) {
        visit(NamedKind{row.resultLabel, Kind::ResultLine});
        for (const std::string_view &box : row.boxes)
            if (!box.empty())
                visit(NamedKind{box, Kind::BandBox});
        visit(NamedKind{row.picture, Kind::Picture});
    }
    visit(NamedKind{IconBox, Kind::Picture});
}

// The array needs its size as a constant before it can be filled, hence a first walk that only
// counts.
constexpr std::size_t NamedKindCount = [] {
    std::size_t count = 0;
    ForEachNamedKind([&count](NamedKind) { ++count; });
    return count;
}();

constexpr auto NamedKinds = [] {
    std::array<NamedKind, NamedKindCount> kinds{};
    std::size_t next = 0;
    ForEachNamedKind([&](NamedKind kind) { kinds[next++] = kind; });
    return kinds;
}();

// KindOf stops at the first match, so a name listed twice would hide its second kind. Comparing
// each entry with those after it at compile time turns such a clash into a build error.
constexpr bool EachNameOnce() {
    for (std::size_t i = 0; i < NamedKinds.size(); ++i)
        for (std::size_t j = i + 1; j < NamedKinds.size(); ++j)
            if (NamedKinds[i].name == NamedKinds[j].name)
                return false;
    return true;
}
static_assert(EachNameOnce(), "each control has one kind");

// The key only points into the bytes held by the local array, which therefore has to stay alive
// through the search. Names not in the table, the empty one included, give Other.
Kind KindOf(const QObject *object) {
    const QByteArray name = object->objectName().toLatin1();
    const std::string_view key(name.constData(), std::size_t(name.size()));
    for (const NamedKind &kind : NamedKinds)
        if (kind.name == key)
            return kind.kind;
    return Kind::Other;
}

// A plain frame only draws a line or a box (the bevels): nothing to read.
bool IsDrawingOnly(const QObject *object) {
    // The exact class is compared, not the inheritance: QLabel and QStackedWidget derive from
    // QFrame too, and a cast would drop them from the tree along with the bevels.
    return object->metaObject() == &QFrame::staticMetaObject;
}

// The text interface of a text that the user reads but cannot edit or select.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive: from 2 to 5 gives mid(2, 3), the characters 2, 3 and 4.
    QString text(int startOffset, int endOffset) const override {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // An empty run at the offset asked for, with no attributes.
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    // Both implementations read the widget at each call, so the text is current without any copy
    // to keep in step.
    virtual QString content() const = 0;
};

// A widget whose children are read, less the drawn lines and boxes.
class Container : public QAccessibleWidget {
public:
    Container(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    // The count, child and indexOfChild all work on the list from readChildren, so an index from
    // one is valid in the others as long as the widget's children stay the same.
    int childCount() const override { return int(readChildren().size()); }

    QAccessibleInterface *child(int index) const override {
        const QWidgetList children = readChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        // An interface without a widget casts to null, which the list does not hold, so the answer
        // is -1.
        return int(readChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // Hidden children are kept, so showing or hiding one does not shift the indexes. Child windows
    // are left out, being top-level windows of their own.
    QWidgetList readChildren() const {
        QWidgetList children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !IsDrawingOnly(child))
                children.append(child);
        }
        return children;
    }
};

// An interface of no object of its own, in the window's tree.
class Detached : public QAccessibleInterface {
public:
    // With no object, Qt cannot find such an interface through a widget; Window registers it and
    // keeps the id to reach and delete it.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }
};

// What the window has to say: screen readers read a notification out when it
// is shown, and without naming its role when it sits in a status bar.
class Notification final : public Detached {
public:
    explicit Notification(QAccessibleInterface *statusBar)
        : statusBar(statusBar) {}

    // The bar is held by a plain pointer and must outlive this interface. Window sees to that by
    // the order of its deletions.
    bool isValid() const override { return statusBar->isValid(); }
    QAccessibleInterface *parent() const override { return statusBar; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? said : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    // Set by Window::announce before the event goes out, and read back through text as the name.
    QString said;

private:
    QAccessibleInterface *statusBar;
};

class StatusBar final : public Detached {
public:
    explicit StatusBar(QWidget *window)
        : window(window) {}

    // The guarded pointer turns null when the window is destroyed, which makes the bar, and the
    // notification that asks it, invalid.
    bool isValid() const override { return !window.isNull(); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(window);
    }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? notification : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child == notification ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

    // Filled in by Window after construction, because the notification needs the bar first.
    QAccessibleInterface *notification = nullptr;

private:
    QPointer<QWidget> window;
};

// The main window: a frame, not a filler, with the announcer after its controls.
class Window final : public Container {
public:
    explicit Window(QWidget *window)
        : Container(window, QAccessible::Window) {
        // The two interfaces refer to each other, so the bar is made first, then the notification
        // with the bar as parent, and then the link back is set. Registering hands them to Qt's
        // cache, and the ids are kept for the destructor.
        auto *bar = new StatusBar(window);
        statusBarId = QAccessible::registerAccessibleInterface(bar);
        notification = new Notification(bar);
        bar->notification = notification;
        notificationId = QAccessible::registerAccessibleInterface(notification);
    }

    // The notification goes first, since it holds a plain pointer to the bar.
    ~Window() override {
        QAccessible::deleteAccessibleInterface(notificationId);
        QAccessible::deleteAccessibleInterface(statusBarId);
    }

    // The status bar takes the index after the last read child. With three such children, 0 to 2
    // are theirs, 3 is the bar and the count is 4; child and indexOfChild must keep to the same
    // place.
    int childCount() const override { return Container::childCount() + 1; }
    QAccessibleInterface *child(int index) const override {
        if (index == Container::childCount())
            return QAccessible::accessibleInterface(statusBarId);
        return Container::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == QAccessible::accessibleInterface(statusBarId))
            return Container::childCount();
        return Container::indexOfChild(child);
    }

    // The words are stored before the event is sent, because a screen reader asks for the name in
    // answer to it. The event names the interface itself, as there is no object to send it for. It
    // goes out even if the text equals the last one.
    void announce(const QString &text) {
        notification->said = text;
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QAccessible::Id statusBarId = 0;
    QAccessible::Id notificationId = 0;
    Notification *notification = nullptr;
};

// A band box: Qt 6.4 reports the current item of a list only as a name that
// screen readers drop for the label; as text it is read after the label.
class BandBox final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit BandBox(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The text interface is a second base class, so its address differs from that of the whole
    // object. The result is an untyped pointer, and without the cast the caller would use the
    // wrong base.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // This overload hides the one that takes offsets, which the using declaration below brings
    // back.
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(type);
    }
    using ReadOnlyText::text;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the list's visibility at each call, the same test that doAction uses to choose
        // between opening and closing.
        state.expanded = box()->view()->isVisible();
        state.hasPopup = true;
        return state;
    }

    // Keeps the relations Qt finds and adds the group's caption as a label where CaptionOf knows
    // one. The caption is sought under the box's own parent, which works even while the page is
    // not yet in the window.
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        // A caller that asks for other relations gets no label, and the caption search is spared.
        if (!(match & QAccessible::Label))
            return relations;
        const std::string_view caption = CaptionOf(widget()->objectName());
        if (!caption.empty())
            relations.append({QAccessible::queryAccessibleInterface(
                                  FindControl<QLabel>(widget()->parentWidget(), caption)),
                              QAccessible::Label});
        return relations;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    // Show menu works as a toggle: it closes an open list and opens a closed one. Other actions go
    // on to Qt's own handling.
    void doAction(const QString &action) override {
        if (action != showMenuAction())
            return QAccessibleWidget::doAction(action);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    // The cast holds because Factory makes a BandBox only when asked for the class QComboBox,
    // which Qt does for that class and those derived from it.
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QString content() const override { return box()->currentText(); }
};

// A result label: its line as text, so that its changes are text events.
class ResultLine final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ResultLine(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A name set on the label takes precedence; otherwise the line itself is the name, so that
    // name and text agree.
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return content();
        return QAccessibleWidget::text(type);
    }
    using ReadOnlyText::text;

private:
    QString content() const override { return static_cast<QLabel *>(widget())->text(); }
};

// The tab row's scroll arrows, left first, as Qt makes them.
QList<QToolButton *> ScrollArrows(const QTabBar *bar) {
    // The arrow type tells the scroll buttons from any other tool button placed directly on the
    // bar.
    QList<QToolButton *> arrows;
    for (auto *button : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (button->arrowType() == Qt::LeftArrow || button->arrowType() == Qt::RightArrow)
            arrows.append(button);
    return arrows;
}

// One tab: Qt 6.4's tabs never say which one is selected.
class PageTab final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The tab is known by its position, not its content: if tabs move, this interface describes
    // whichever tab now stands at the index.
    PageTab(QTabBar *bar, int index)
        : bar(bar)
        , index(index) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QObject *object() const override { return nullptr; }
    // With four tabs, index 3 is valid and 4 is not. The methods that read or change the tab check
    // this first, because a client can hold the interface after the tab or the whole bar has gone.
    bool isValid() const override { return bar && index < bar->count(); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starts from the row's state, so that what holds for the whole bar, such as being
        // disabled or hidden, holds for the tab; the selection and focus are then set for this
        // tab.
        state = parent()->state();
        const bool current = index == bar->currentIndex();
        state.selectable = true;
        state.selected = current;
        // The keyboard focus belongs to the bar's widget, so the current tab reports it on the
        // bar's behalf and the others clear what they took from the row's state.
        state.focused = current && bar->hasFocus();
        return state;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        // The tab's rectangle is relative to the bar, while clients expect screen coordinates. A
        // tab at x 60 in a bar at x 100 on the screen is reported at 160.
        return bar->tabRect(index).translated(bar->mapToGlobal(QPoint(0, 0)));
    }

    // The name is the caption; the description says what the page decodes
    // and where it stands among the pages.
    QString text(QAccessible::Text type) const override {
        if (!isValid())
            return {};
        switch (type) {
        case QAccessible::Name:
            return bar->tabText(index);
        case QAccessible::Description: {
            // Positions are spoken from 1: index 0 of five tabs gives the numbers 1 and 5. The
            // tab's tool tip, if it has one, goes before them.
            const QString position =
                Text(Rs::PagePosition, {QString::number(index + 1), QString::number(bar->count())});
            const QString meaning = bar->tabToolTip(index);
            return meaning.isEmpty() ? position : meaning + QStringLiteral(", ") + position;
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override {
        if (isValid() && action == pressAction())
            bar->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int tabIndex() const { return index; }

private:
    QPointer<QTabBar> bar;
    int index;
};

// The tab row: the tabs, then its two scroll arrows, as in Qt's own.
class TabRow final : public QAccessibleWidget {
public:
    explicit TabRow(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    // The tabs have no object whose end would remove them from Qt's cache, so the row deletes
    // those it registered.
    ~TabRow() override {
        for (QAccessible::Id id : std::as_const(tabIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabBar()->count() + int(arrows().size()); }

    // A tab's interface is made when first asked for and then reused, so a tab keeps one id and is
    // registered once. Indexes past the tabs belong to the arrows: with five tabs, 5 and 6 are the
    // two arrows and 7 gives null.
    QAccessibleInterface *child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index < tabBar()->count()) {
            if (QAccessible::Id id = tabIds.value(index))
                return QAccessible::accessibleInterface(id);
            auto *tab = new PageTab(tabBar(), index);
            tabIds.insert(index, QAccessible::registerAccessibleInterface(tab));
            return tab;
        }
        const QList<QToolButton *> buttons = arrows();
        const int arrow = index - tabBar()->count();
        return arrow < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(arrow))
                                      : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        // The role and the parent together show that the interface is one of this row's own tabs,
        // which makes the static cast valid. Anything else is looked for among the arrows.
        if (child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const PageTab *>(child)->tabIndex();
        const int arrow = int(arrows().indexOf(qobject_cast<QToolButton *>(child->object())));
        return arrow < 0 ? -1 : tabBar()->count() + arrow;
    }

    // With no current tab the index is -1, for which child returns null.
    QAccessibleInterface *focusChild() const override {
        return tabBar()->hasFocus() ? child(tabBar()->currentIndex()) : nullptr;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name)
            return tabBar()->tabText(tabBar()->currentIndex());
        return QAccessibleWidget::text(type);
    }

private:
    QTabBar *tabBar() const { return static_cast<QTabBar *>(widget()); }
    QList<QToolButton *> arrows() const { return ScrollArrows(tabBar()); }

    // Ids by tab index, filled by child, which is const. A missing entry reads as 0, meaning not
    // made yet.
    mutable QHash<int, QAccessible::Id> tabIds;
};

// A widget without a parent is its own window, so it does not count as part of the form until it
// is placed there.
bool InMainWindow(const QWidget *widget) {
    return qobject_cast<const TForm1 *>(widget->window()) != nullptr;
}

// The form fills C5's boxes while their page has no parent yet, so the boxes
// and labels are known by their names, the rest by their window.
QAccessibleInterface *Factory(const QString &className, QObject *object) {
    // Qt calls this with the object's class name and, if nobody answers, with those of its base
    // classes in turn. Returning null is therefore how a widget is passed on, not a failure.
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1StringView("QComboBox") && KindOf(widget) == Kind::BandBox)
        return new BandBox(static_cast<QComboBox *>(widget));
    if (className == QLatin1StringView("QLabel")) {
        switch (KindOf(widget)) {
        case Kind::ResultLine:
            return new ResultLine(static_cast<QLabel *>(widget));
        case Kind::Picture:
            return new QAccessibleWidget(widget, QAccessible::Graphic);
        default:
            return nullptr;
        }
    }
    // From here on the widget's window decides, so the tests by name must stay above this line.
    if (!InMainWindow(widget))
        return nullptr;
    if (className == QLatin1StringView(TForm1::staticMetaObject.className()))
        return new Window(widget);
    if (className == QLatin1StringView("QTabBar"))
        return new TabRow(static_cast<QTabBar *>(widget));
    // The page control's stack and its pages: named by their tabs, no bevels.
    if (className == QLatin1StringView("QStackedWidget") &&
        qobject_cast<QTabWidget *>(widget->parentWidget()))
        return new Container(widget, QAccessible::Client);
    // Reached for pages of a derived class too, once no interface was found under their own class
    // name.
    if (className == QLatin1StringView("QWidget") &&
        qobject_cast<QStackedWidget *>(widget->parentWidget()))
        return new Container(widget, QAccessible::Client);
    return nullptr;
}

// Tells screen readers of each new item of a band box. An item found by
// typing Qt 6.4 presents itself (its hidden list moves its focus there), so
// only the other changes are said, lest a screen reader say them twice.
class ItemWatch final : public QObject {
public:
    // The box is the parent and so deletes the watch with itself, which keeps the plain pointer
    // valid. The item shown now is recorded so that the first change can report the right old
    // text.
    explicit ItemWatch(QComboBox *box)
        : QObject(box)
        , box(box)
        , shown(box->currentText()) {
        box->installEventFilter(this);
        connect(box, &QComboBox::currentIndexChanged, this, &ItemWatch::changed);
    }

protected:
    // The filter sees a key before the box acts on it, so the flag is already set when the index
    // changes. Arrow keys carry no text and Enter no printable one, so neither counts as typing.
    // Returning false lets the box handle the key as usual.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            typing = !text.isEmpty() && text.front().isPrint();
        } else if (event->type() == QEvent::KeyRelease) {
            typing = false;
        }
        return false;
    }

private:
    void changed() {
        const QString now = box->currentText();
        // The exchange hands over the old text and stores the new one in a single step. Going from
        // red to brown, the event says red was replaced by brown, and brown is the old text next
        // time.
        QAccessibleTextUpdateEvent replaced(box, 0, std::exchange(shown, now), now);
        QAccessible::updateAccessibility(&replaced);
        // Without the focus, the change was not made by the user at this box, so the text event
        // goes out but nothing is announced.
        if (box->hasFocus() && !typing)
            Announce(box->window(), now);
    }

    QComboBox *box;
    QString shown;
    bool typing = false;
};

} // namespace

void InstallInterfaces() {
    // A static is initialised once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

// Call it once per window: a second call would add a second ItemWatch to each box, and each change
// would be announced twice. The tabs must have their captions and tool tips by then, since the
// pages copy them here.
void Describe(QWidget *window, QTabWidget *pageControl) {
    // The two tables run in parallel: the same index means the same page in both.
    for (std::size_t page = 0; page < DecodingPages.size(); ++page)
        FindControl<QLabel>(window, DecodingPages[page].picture)
            ->setAccessibleName(Text(PageTextTable[page].drawing));
    FindControl<QLabel>(window, IconBox)->setAccessibleName(Text(Rs::ProgramIcon));
    for (int index = 0; index < pageControl->count(); ++index) {
        QWidget *page = pageControl->widget(index);
        page->setAccessibleName(pageControl->tabText(index));
        page->setAccessibleDescription(pageControl->tabToolTip(index));
    }
    for (auto *arrow : ScrollArrows(pageControl->tabBar()))
        arrow->setAccessibleName(
            Text(arrow->arrowType() == Qt::LeftArrow ? Rs::ScrollLeft : Rs::ScrollRight));
    for (auto *box : window->findChildren<QComboBox *>()) {
        // The form adds C5's items before it names the boxes, and where a
        // screen reader is already running Qt then makes and keeps its own.
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
        // An interface of another type was made before the box had its name. Deleting it from the
        // cache makes Qt ask Factory again at the next query, when the name is known.
        if (made && !dynamic_cast<BandBox *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        new ItemWatch(box);
    }
}

// The label must show the new line already, because the new text is read from it; the caller has
// to save the old one before changing it.
void ResultChanged(QLabel *resultLabel, const QString &oldLine) {
    QAccessibleTextUpdateEvent changed(resultLabel, 0, oldLine, resultLabel->text());
    QAccessible::updateAccessibility(&changed);
}

void Announce(QWidget *window, const QString &text) {
    // If the widget's interface is not a Window, the text is dropped silently.
    if (auto *main = dynamic_cast<Window *>(QAccessible::queryAccessibleInterface(window)))
        main->announce(text);
}

} // namespace tavrix::frmmain::access
