#include "printedcode.h"

#include "accessibility.h"
#include "answers/printed.h"
#include "fontscale.h"
#include "plaintext.h"
#include "resourcetext.h"
#include "strings/colournames.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrix::frmmain {
namespace {

// The kind box's items, in codes::PrintedFamilies order.
constexpr std::array<Rs, 3> KindTexts{Rs::KindResistor, Rs::KindCapacitor, Rs::KindInductor};
static_assert(KindTexts.size() == codes::PrintedFamilies.size());

// Wide enough for its placeholder, as QLineEdit sizes itself for text: the
// text, 2 px of margin each side, the text margins and the style's frame.
int PlaceholderWidth(const QLineEdit *edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QFontMetrics metrics = edit->fontMetrics();
    const QMargins margins = edit->textMargins();
    const QSize text(metrics.horizontalAdvance(edit->placeholderText()) + 2 * 2 + margins.left() +
                         margins.right(),
                     metrics.height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

QLabel *PlainLabel(const QString &name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // not centred in the room the dialog grows
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PrintedCodeDialog::PrintedCodeDialog(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                                     std::function<void()> pressOk)
    : QDialog(pageControl->window())
    , pageControl(pageControl)
    , pages(std::move(widgets))
    , pressOk(std::move(pressOk))
    , edit(new QLineEdit(this))
    , kind(new QComboBox(this))
    , line(PlainLabel(QStringLiteral("PrintedCodeLine"), this))
    , details(PlainLabel(QStringLiteral("PrintedCodeDetails"), this))
    , show(new QPushButton(WithoutShortcut(Text(Rs::ShowOnColourPage)), this)) {
    setObjectName(QStringLiteral("PrintedCodeDialog"));
    setWindowTitle(WithoutShortcut(Text(Rs::ReadPrintedCode)).remove(QChar(0x2026)));
    edit->setObjectName(QStringLiteral("PrintedCodeEdit"));
    edit->setPlaceholderText(Text(Rs::PrintedCodeHint));
    edit->setMinimumWidth(PlaceholderWidth(edit));
    edit->setAccessibleName(Text(Rs::PrintedCode));
    kind->setObjectName(QStringLiteral("PrintedCodeKind"));
    kind->setAccessibleName(Text(Rs::PartKind));
    for (Rs text : KindTexts)
        kind->addItem(Text(text));
    show->setObjectName(QStringLiteral("PrintedCodeShow"));
    show->setDefault(true); // Enter, once there is a colour page to show
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(show, QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("PrintedCodeClose"));
    close->setText(WithoutShortcut(Text(Rs::CloseButton)));
    close->setAutoDefault(false);

    auto *form = new QFormLayout;
    auto *codeLabel = new QLabel(Text(Rs::PrintedCode), this);
    codeLabel->setTextFormat(Qt::PlainText);
    codeLabel->setBuddy(edit);
    form->addRow(codeLabel, edit);
    auto *kindLabel = new QLabel(Text(Rs::PartKind), this);
    kindLabel->setTextFormat(Qt::PlainText);
    kindLabel->setBuddy(kind);
    form->addRow(kindLabel, kind);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(line);
    layout->addWidget(details, 1);
    layout->addWidget(buttons);
    // An explicit minimum stands in for the layout's: it must hold the
    // field's placeholder and the labels beside it too.
    setMinimumWidth(std::max(Scaled(360, FontScale(pageControl->window())),
                             layout->totalMinimumSize().width()));

    connect(edit, &QLineEdit::textEdited, this, &PrintedCodeDialog::Update);
    connect(kind, &QComboBox::currentIndexChanged, this, &PrintedCodeDialog::Update);
    connect(show, &QPushButton::clicked, this, &PrintedCodeDialog::ShowOnColourPage);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    Update();
}

void PrintedCodeDialog::Present() {
    const int current = pageControl->currentIndex();
    if (current >= 0 && std::size_t(current) < codes::Pages.size()) {
        const int place = codes::PrintedPlace(codes::Pages[std::size_t(current)].family);
        const QSignalBlocker quiet(kind);
        if (place >= 0)
            kind->setCurrentIndex(place);
    }
    Update();
    show->setEnabled(match.has_value());
    QDialog::open();
    FitText();
    edit->selectAll();
    edit->setFocus(Qt::ShortcutFocusReason);
}

// The kind box follows the code where the code settles it.
void PrintedCodeDialog::Update() {
    const std::string code = edit->text().toStdString();
    const answers::PrintedOutcome outcome = answers::ReadFollowingCode(
        codes::PrintedFamilies[std::size_t(kind->currentIndex())], code, ColourNameTexts());
    if (outcome.reading) {
        const QSignalBlocker quiet(kind);
        kind->setCurrentIndex(codes::PrintedPlace(outcome.kind));
    }
    const QString oldLine = line->text();
    line->setText(QString::fromStdString(answers::ShownLine(outcome, code)));
    QStringList lines;
    for (const std::string &text : outcome.details)
        lines.append(QString::fromStdString(text));
    match.reset();
    if (!outcome.pages.empty())
        match = outcome.pages.front();
    details->setText(lines.join(QLatin1Char('\n')));
    show->setEnabled(match.has_value());
    // Read while the field has the focus, and said as the window's results are.
    edit->setAccessibleDescription(line->text());
    QAccessibleEvent described(edit, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (line->text() != oldLine && !line->text().isEmpty() && isVisible())
        access::Announce(pageControl->window(), line->text());
    if (isVisible())
        FitText();
}

// A window's layout keeps it no lower than its minimum, which leaves out
// the lines its wrapped labels need at its width: it grows to hold them
// all, and keeps that height while open, so that it does not jump as a
// code is typed.
void PrintedCodeDialog::FitText() {
    for (QLabel *label : {line, details})
        label->setMinimumHeight(
            label->fontMetrics()
                .boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                              int(label->alignment()) | Qt::TextWordWrap, label->text())
                .height() +
            label->height() - label->contentsRect().height());
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void PrintedCodeDialog::ShowOnColourPage() {
    if (!match)
        return;
    accept();
    ShowOnPage(pageControl, pages, codes::PageIndex(*match->page), match->selection, pressOk);
}

void ShowOnPage(QTabWidget *pageControl, const std::vector<PageWidgets> &pages, std::size_t index,
                std::span<const int> selection, const std::function<void()> &pressOk) {
    pageControl->setCurrentIndex(int(index));
    const PageWidgets &widgets = pages[index];
    for (std::size_t band = 0; band < widgets.boxes.size() && band < selection.size(); ++band)
        widgets.boxes[band]->setCurrentIndex(selection[band]);
    pressOk();
    // On the page's tab, which says which page it turned to; the band lists
    // are a Tab away.
    pageControl->window()->activateWindow();
    pageControl->tabBar()->setFocus(Qt::OtherFocusReason);
}

void InstallPrintedCode(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                        std::function<void()> pressOk) {
    QWidget *window = pageControl->window();
    auto *action = new QAction(WithoutShortcut(Text(Rs::ReadPrintedCode)), window);
    action->setObjectName(QStringLiteral("ReadPrintedCode"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // Made when first asked for: nothing of it at start-up.
    QObject::connect(action, &QAction::triggered, window,
                     [pageControl, widgets = std::move(widgets), pressOk = std::move(pressOk),
                      dialog = QPointer<PrintedCodeDialog>()]() mutable {
                         if (!dialog)
                             dialog = new PrintedCodeDialog(pageControl, widgets, pressOk);
                         dialog->Present();
                     });
}

} // namespace tavrix::frmmain
