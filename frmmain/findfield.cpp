/*
 * Moves a single panel to whichever decoding page it is opened on and runs searches from it. Enter
 * reaches Search through the event filter; Search asks the core for matches and hands one to Show,
 * which sets the boxes, presses OK and reports through Say. The member page ties these together:
 * Open sets it to the index of the page that holds the panel, Close puts it back to -1 when it
 * hides the panel, and Search and Fit do nothing while it is negative.
 */
#include "findfield.h"

#include "answers/find.h"
#include "fontscale.h"
#include "plaintext.h"
#include "resourcetext.h"
#include "resultline.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string_view>

namespace tavrix::frmmain {
namespace {

// Over the page's picture, below its bands: the bands and the line stay
// in sight while the field is open. A longer message grows the field
// upwards over the bands rather than being cut.
const QRect FieldPlace(8, 234, 180, 72);

} // namespace

FindField::FindField(QTabWidget *pageControl, std::vector<PageWidgets> widgets, ResultLines &lines,
                     std::function<void()> pressOk)
    : QObject(&lines)
    , pageControl(pageControl)
    , pages(std::move(widgets))
    , pressOk(std::move(pressOk))
    , panel(new QWidget(pageControl))
    , edit(new QLineEdit(panel))
    , status(new QLabel(panel)) {
    panel->setObjectName(QStringLiteral("FindField"));
    panel->setAutoFillBackground(true);
    panel->setAccessibleName(WithoutShortcut(Text(Rs::FindByValue)));
    panel->hide();
    edit->setObjectName(QStringLiteral("FindEdit"));
    edit->setAccessibleName(WithoutShortcut(Text(Rs::FindByValue)));
    edit->installEventFilter(this);
    status->setObjectName(QStringLiteral("FindStatus"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(status, 1);
    connect(edit, &QLineEdit::textEdited, this, [this] { Say({}); });

    auto *find = new QShortcut(QKeySequence::Find, pageControl->window());
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &FindField::Open);
    connect(pageControl, &QTabWidget::currentChanged, this, &FindField::Close);
    lines.AddMenuEntries([this](QMenu &menu, int) {
        QAction *open =
            menu.addAction(WithoutShortcut(Text(Rs::FindByValue)), this, &FindField::Open);
        open->setShortcut(QKeySequence::Find);
        open->setShortcutContext(Qt::WidgetShortcut); // shown only: the window's key opens
    });
}

void FindField::Open() {
    const int current = pageControl->currentIndex();
    if (current < 0 || std::size_t(current) >= pages.size() ||
        pages[std::size_t(current)].boxes.empty())
        return;
    // Opening again on the same page skips this block, so the typed text, the matches and the
    // position among them survive; only the focus and the text selection are renewed.
    if (page != current) {
        if (!panel->isVisible())
            focusBefore = QApplication::focusWidget();
        page = current;
        // Qt hides a widget when it gets a new parent and moves it to the parent's corner, so the
        // geometry is set after this and the panel is shown again below.
        panel->setParent(pageControl->widget(current));
        place = Scaled(FieldPlace, FontScale(pageControl->window()));
        panel->setGeometry(place);
        edit->setPlaceholderText(QString::fromStdString(answers::FindHint(codes::PageId(current))));
        Say({});
        searched.clear();
        matches.clear();
    }
    panel->show();
    panel->raise();
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
}

void FindField::Close() {
    if (!panel->isVisible())
        return;
    // Asked before hiding, because a hidden widget gives up the focus and the answer would then be
    // no.
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    page = -1;
    if (hadFocus && focusBefore && focusBefore->isVisible())
        focusBefore->setFocus(Qt::OtherFocusReason);
    else if (hadFocus)
        pageControl->window()->setFocus(Qt::OtherFocusReason);
}

// The field keeps Enter and Escape: they must reach neither OK nor Close.
// Shift+Enter steps back through the matches.
bool FindField::eventFilter(QObject *watched, QEvent *event) {
    if (watched != edit || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Search(key->modifiers() & Qt::ShiftModifier ? Step::Back : Step::Forward);
        return true;
    case Qt::Key_Escape:
        Close();
        return true;
    default:
        return false;
    }
}

void FindField::Search(Step step) {
    if (page < 0)
        return;
    const QString text = edit->text().simplified();
    // Compared after simplified(), so extra spaces do not start a new search. A text that found
    // nothing has no matches to step through and is looked up afresh.
    if (text == searched && !matches.empty()) {
        const std::size_t count = matches.size();
        // Wraps at both ends: with 3 matches and the first shown, back gives (0 + 3 - 1) % 3 = 2,
        // and forward from there gives 0. Adding count first keeps the unsigned index from passing
        // below zero.
        Show(step == Step::Back ? (shown + count - 1) % count : (shown + 1) % count);
        return;
    }
    searched.clear();
    matches.clear();
    answers::FindOutcome outcome =
        answers::FindValue(codes::Pages[std::size_t(page)], text.toStdString());
    if (outcome.error.empty())
        searched = text;
    matches = std::move(outcome.matches);
    if (matches.empty()) {
        QStringList status;
        for (const std::string &line : answers::FindStatus(outcome))
            status.append(QString::fromStdString(line));
        Say(status.join(QLatin1Char('\n')));
        return;
    }
    Show(0);
}

// Shown under the field and given to screen readers as the field's
// description, which they read while the field has the focus.
void FindField::Say(const QString &text) {
    // The text goes in before Fit, which measures the label as it stands.
    status->setText(text);
    Fit();
    edit->setAccessibleDescription(text);
    QAccessibleEvent event(edit, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The field as high as its message needs, its bottom edge where it was.
void FindField::Fit() {
    if (page < 0)
        return;
    const QMargins margins = panel->layout()->contentsMargins();
    // Measured from place, not from the panel, which may still be grown for the previous message;
    // a shorter one thus shrinks it back.
    const int width = place.width() - margins.left() - margins.right();
    const int statusHeight = status->text().isEmpty() ? 0 : status->heightForWidth(width);
    const int height =
        std::max(place.height(), margins.top() + edit->sizeHint().height() +
                                     panel->layout()->spacing() + statusHeight + margins.bottom());
    QRect grown = place;
    // QRect's bottom is top + height - 1, hence the + 1. At scale 1, place runs from 234 to 305,
    // so a height of 100 puts the top at 306 - 100 = 206 and leaves the bottom at 305. A very long
    // message stops at the page's top edge.
    grown.setTop(std::max(0, place.bottom() + 1 - height));
    panel->setGeometry(grown);
}

// Needs an open page and a match below matches.size(), which Search sees to. The boxes are set
// before pressOk, since the decoding is to use the new selection.
void FindField::Show(std::size_t match) {
    shown = match;
    const PageWidgets &widgets = pages[std::size_t(page)];
    const codes::Selection &selection = matches[match];
    for (std::size_t band = 0; band < widgets.boxes.size() && band < selection.size(); ++band)
        widgets.boxes[band]->setCurrentIndex(selection[band]);
    pressOk();
    Say(QString::fromStdString(answers::MatchText(match, matches.size())));
}

} // namespace tavrix::frmmain
