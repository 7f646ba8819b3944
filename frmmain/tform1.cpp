#include "tform1.h"
#include "ui_tform1.h"

#include "dispatchtable.h"
#include "resources/pictures.h"
#include "resourcestrings.h"
#include "swatches.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <string_view>

namespace tavrix::frmmain {

TForm1 *Form1 = nullptr;

namespace {

using codes::Colour;

// The resource string of each ColourNames entry.
constexpr std::array<Rs, codes::ColourCount> ColourNameStrings{
    Rs::Black, Rs::Brown, Rs::Red,    Rs::Orange, Rs::Yellow,   Rs::Green,  Rs::Blue, Rs::Viola,
    Rs::Gray,  Rs::White, Rs::Silver, Rs::Gold,   Rs::NoColour, Rs::NoBand, Rs::Pink,
};

struct Picture {
    std::string_view box;
    const char *svg;
};

constexpr std::array<Picture, 13> Pictures{{
    {"Image4", ":/pictures/r1.svg"},
    {"Image5", ":/pictures/r2.svg"},
    {"Image6", ":/pictures/r3.svg"},
    {"Image7", ":/pictures/r4.svg"},
    {"Image14", ":/pictures/c1.svg"},
    {"Image8", ":/pictures/c2.svg"},
    {"Image15", ":/pictures/c3.svg"},
    {"Image16", ":/pictures/c4.svg"},
    {"Image9", ":/pictures/c5.svg"},
    {"Image10", ":/pictures/d1.svg"},
    {"Image11", ":/pictures/d2.svg"},
    {"Image12", ":/pictures/d3.svg"},
    {"Image13", ":/pictures/l.svg"},
}};

constexpr auto WindowCaption = "Tavrix v0.4";

QString Text(Rs id) {
    return QString::fromStdString(ResourceText(id));
}

// Shows the text whole: in the given font, or a smaller size of it where
// that would cut the text at the label's edge.
void ShowFitted(QLabel *label, const QString &text, QFont font) {
    constexpr qreal SmallestPointSize = 6;
    if (font.pointSizeF() > 0)
        while (font.pointSizeF() > SmallestPointSize &&
               QFontMetrics(font).horizontalAdvance(text) > label->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
    if (label->font() != font)
        label->setFont(font);
    label->setText(text);
}

// Makes a wrapping label's box the height of whole lines of its font, so that
// its last line is never cut at the bottom edge, whatever the font: the first
// line takes the font's height, each next one its line spacing.
void HoldWholeLines(QLabel *label, int lines) {
    const QFontMetrics metrics(label->font());
    label->resize(label->width(), metrics.height() + (lines - 1) * metrics.lineSpacing());
}

// Tells screen readers that the label says something new.
void Announce(QLabel *label) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Names a band box for screen readers. Some platforms name a list by its
// current item and take the name from its label instead, so the band
// number beside it carries the name too.
void Describe(QComboBox *box, const QString &name) {
    box->setAccessibleName(name);
    box->setAccessibleDescription(name);
    for (auto *label : box->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box)
            label->setAccessibleName(name);
}

// The pane's padding (2 at the top, 4 at the sides) gives each page its
// 196 x 314 client area, and the tabs are 26 high. A style of the page
// control's own, not a style sheet: a style sheet is inherited by every
// control on the pages and repolishes them all, building each list's popup.
class PageControlStyle final : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override {
        if (element == SE_TabWidgetTabContents)
            return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget)
                .adjusted(4, 2, -4, 0);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(26);
        return result;
    }
};

template <typename Widget> Widget *Find(const QWidget *parent, std::string_view name) {
    return parent->findChild<Widget *>(QLatin1StringView(name.data(), qsizetype(name.size())));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    auto *pageControlStyle = new PageControlStyle;
    pageControlStyle->setParent(ui->PageControl1);
    ui->PageControl1->setStyle(pageControlStyle);
    ui->PageControl1->tabBar()->setStyle(pageControlStyle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    setWindowIcon(resources::ApplicationIcon());
    // Tab goes from the tabs to the page, not through the tab row's arrows.
    for (auto *arrow : ui->PageControl1->tabBar()->findChildren<QToolButton *>())
        arrow->setFocusPolicy(Qt::NoFocus);
    for (const auto &[box, svg] : Pictures)
        resources::ShowPicture(Find<QLabel>(this, box), QString::fromLatin1(svg));
    resources::ShowIcon(ui->Image1);

    for (const PageRow &row : DispatchTable) {
        DecodingPage page{row.code, {}, Find<QLabel>(this, row.resultLabel)};
        if (page.resultLabel) {
            // Selectable and copyable, without becoming a stop in the Tab order.
            page.resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            page.resultLabel->setFocusPolicy(Qt::ClickFocus);
        }
        if (row.code)
            for (std::size_t band = 0; band < row.code->bands.size(); ++band)
                page.boxes.push_back(Find<QComboBox>(this, row.bands[band].box));
        pages.push_back(std::move(page));
    }

    Form1Create();

    // Connected only now, so loading the form and creating it decode nothing.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    Form1 = this;
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Form1Create() {
    setWindowTitle(QLatin1StringView(WindowCaption));
    ShowFitted(ui->Label16, QLatin1StringView(WindowCaption), ui->Label16->font());

    std::array<QString, codes::ColourCount> ColourNames;
    for (std::size_t i = 0; i < ColourNames.size(); ++i)
        ColourNames[i] = Text(ColourNameStrings[i]);
    const auto swatches = MakeSwatches();
    const QString bandName = Text(Rs::BandName);

    ui->Button2->setText(Text(Rs::CloseW));

    for (std::size_t index = 0; index < DispatchTable.size(); ++index) {
        const PageRow &row = DispatchTable[index];
        if (!row.code)
            continue;
        ui->PageControl1->setTabText(int(index), QLatin1StringView(row.tabCaption));
        for (const auto &[label, text] : row.captions)
            if (!label.empty()) {
                QLabel *caption = Find<QLabel>(this, label);
                caption->setText(Text(text));
                caption->adjustSize();
            }
        for (std::size_t band = 0; band < row.code->bands.size(); ++band) {
            QComboBox *box = pages[index].boxes[band];
            const QString meaning = Text(row.bands[band].meaning);
            Describe(box, row.numberedBands ? bandName.arg(band + 1).arg(meaning) : meaning);
            const codes::BandList &list = row.code->bands[band];
            if (list.items.empty())
                continue; // the form's own items
            for (Colour colour : list.items)
                box->addItem(swatches[colour], ColourNames[colour]);
            box->setCurrentIndex(list.initialSelection);
        }
    }

    Decode();

    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet5), Text(Rs::About));
    ShowFitted(ui->Label17, Text(Rs::WhatIs), ui->Label17->font());
    ui->Label31->setText(Text(Rs::Licence));
    HoldWholeLines(ui->Label30, 2); // the copyright line, wrapped
    HoldWholeLines(ui->Label31, 3); // the licence: text past the third line is cut
}

void TForm1::Decode() {
    codes::DecodeRun run; // Value and ResultText of this run only
    const int index = ui->PageControl1->currentIndex();
    if (index < 0 || std::size_t(index) >= pages.size())
        return;
    const DecodingPage &page = pages[std::size_t(index)];
    if (!page.code)
        return;
    std::array<int, 6> selections{};
    for (std::size_t band = 0; band < page.boxes.size(); ++band)
        selections[band] = page.boxes[band]->currentIndex();
    const std::string line =
        page.code->decode(run, codes::BandSelection(selections.data(), page.boxes.size()));
    ShowFitted(page.resultLabel, QString::fromStdString(line), font());
    Announce(page.resultLabel);
    emit decoded(index);
}

void TForm1::Button1Click() {
    Decode();
}

void TForm1::Button2Click() {
    QCoreApplication::quit();
}

void TForm1::PageControl1Change() {
    Decode();
}

// Enter and Escape act as the default and cancel buttons from anywhere in the
// window; a focused button takes Enter itself, an open list keeps both.
void TForm1::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ui->Button1->click();
        return;
    case Qt::Key_Escape:
        ui->Button2->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TForm1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!shownBefore) {
        shownBefore = true;
        ui->Button1->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tavrix::frmmain
