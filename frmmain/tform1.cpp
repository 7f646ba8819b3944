#include "tform1.h"
#include "ui_tform1.h"

#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/resistors.h"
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

// A caption that Form1Create sets from a resource string.
struct Caption {
    std::string_view label;
    Rs text;
};

// A band box and what its band means, for its accessible name.
struct Band {
    std::string_view box;
    Rs meaning;
};

// One row per page, in page-index order: the key of Decode.
struct PageRow {
    std::string_view tabCaption;
    std::string_view resultLabel;
    std::array<Band, 6> bands; // in band order
    std::array<Caption, 2> captions;
    const codes::PageCode *code;
    bool numberedBands; // C5's boxes are printed digits, not bands
};

constexpr Caption Bands(std::string_view label) {
    return {label, Rs::Bands};
}

constexpr std::array<PageRow, 14> DispatchTable{{
    {"R1",
     "Label36",
     {{{"ComboBox28", Rs::FirstDigit},
       {"ComboBox27", Rs::SecondDigit},
       {"ComboBox25", Rs::Multiplier}}},
     {Bands("Label40")},
     &codes::R1Page,
     true},
    {"R2",
     "Label46",
     {{{"ComboBox31", Rs::FirstDigit},
       {"ComboBox30", Rs::SecondDigit},
       {"ComboBox26", Rs::Multiplier},
       {"ComboBox21", Rs::Tol}}},
     {Bands("Label47")},
     &codes::R2Page,
     true},
    {"R3",
     "Label7",
     {{{"ComboBox1", Rs::FirstDigit},
       {"ComboBox2", Rs::SecondDigit},
       {"ComboBox3", Rs::ThirdDigit},
       {"ComboBox4", Rs::Multiplier},
       {"ComboBox5", Rs::Tol}}},
     {Bands("Label6")},
     &codes::R3Page,
     true},
    {"R4",
     "Label41",
     {{{"ComboBox42", Rs::FirstDigit},
       {"ComboBox41", Rs::SecondDigit},
       {"ComboBox40", Rs::ThirdDigit},
       {"ComboBox39", Rs::Multiplier},
       {"ComboBox38", Rs::Tol},
       {"ComboBox43", Rs::TempCoefficient}}},
     {Bands("Label62")},
     &codes::R4Page,
     true},
    {"C1",
     "Label76",
     {{{"ComboBox47", Rs::Multiplier},
       {"ComboBox46", Rs::FirstDigit},
       {"ComboBox45", Rs::SecondDigit}}},
     {Bands("Label70")},
     &codes::C1Page,
     true},
    {"C2",
     "Label10",
     {{{"ComboBox6", Rs::TempCoefficient},
       {"ComboBox7", Rs::FirstDigit},
       {"ComboBox8", Rs::SecondDigit},
       {"ComboBox9", Rs::Multiplier},
       {"ComboBox10", Rs::Tol}}},
     {Bands("Label9")},
     &codes::C2Page,
     true},
    {"C3",
     "Label81",
     {{{"ComboBox51", Rs::FirstDigit},
       {"ComboBox50", Rs::SecondDigit},
       {"ComboBox49", Rs::Multiplier},
       {"ComboBox48", Rs::Tol},
       {"ComboBox44", Rs::WorkingVoltage}}},
     {Bands("Label71")},
     &codes::C3Page,
     true},
    {"C4",
     "Label83",
     {{{"ComboBox52", Rs::FirstDigit},
       {"ComboBox53", Rs::SecondDigit},
       {"ComboBox54", Rs::Multiplier},
       {"ComboBox55", Rs::WorkingVoltage}}},
     {Bands("Label82")},
     &codes::C4Page,
     true},
    {"C5",
     "Label34",
     {{{"ComboBox24", Rs::FirstDigit},
       {"ComboBox22", Rs::SecondDigit},
       {"ComboBox23", Rs::PowerOfTen},
       {"ComboBox20", Rs::ToleranceLetter}}},
     {{{"Label35", Rs::Value}, {"Label39", Rs::Tol}}},
     &codes::C5Page,
     false},
    {"D1",
     "Label58",
     {{{"ComboBox35", Rs::FirstDigit},
       {"ComboBox36", Rs::SecondDigit},
       {"ComboBox37", Rs::SuffixLetter}}},
     {Bands("Label57")},
     &codes::D1Page,
     true},
    {"D2",
     "Label55",
     {{{"ComboBox34", Rs::FirstDigit},
       {"ComboBox33", Rs::SecondDigit},
       {"ComboBox32", Rs::ThirdDigit},
       {"ComboBox29", Rs::SuffixLetter}}},
     {Bands("Label56")},
     &codes::D2Page,
     true},
    {"D3",
     "Label13",
     {{{"ComboBox11", Rs::FirstDigit},
       {"ComboBox12", Rs::SecondDigit},
       {"ComboBox13", Rs::ThirdDigit},
       {"ComboBox14", Rs::FourthDigit},
       {"ComboBox15", Rs::SuffixLetter}}},
     {Bands("Label12")},
     &codes::D3Page,
     true},
    {"L",
     "Label8",
     {{{"ComboBox16", Rs::FirstDigit},
       {"ComboBox17", Rs::SecondDigit},
       {"ComboBox18", Rs::Multiplier},
       {"ComboBox19", Rs::Tol}}},
     {Bands("Label11")},
     &codes::LPage,
     true},
    {{}, {}, {}, {}, nullptr, false}, // About
}};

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
