#include "tform1.h"
#include "ui_tform1.h"

#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/resistors.h"
#include "resources/pictures.h"
#include "resourcestrings.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

// One row per page, in page-index order: the key of Decode.
struct PageRow {
    std::string_view sheet;
    std::string_view tabCaption;
    std::string_view resultLabel;
    std::array<std::string_view, 6> boxes; // in band order
    std::array<Caption, 2> captions;
    const codes::PageCode *code;
};

constexpr Caption Bands(std::string_view label) {
    return {label, Rs::Bands};
}

constexpr std::array<PageRow, 14> DispatchTable{{
    {"TabSheet8",
     "R1",
     "Label36",
     {"ComboBox28", "ComboBox27", "ComboBox25"},
     {Bands("Label40")},
     &codes::R1Page},
    {"TabSheet7",
     "R2",
     "Label46",
     {"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"},
     {Bands("Label47")},
     &codes::R2Page},
    {"TabSheet1",
     "R3",
     "Label7",
     {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"},
     {Bands("Label6")},
     &codes::R3Page},
    {"TabSheet11",
     "R4",
     "Label41",
     {"ComboBox42", "ComboBox41", "ComboBox40", "ComboBox39", "ComboBox38", "ComboBox43"},
     {Bands("Label62")},
     &codes::R4Page},
    {"TabSheet12",
     "C1",
     "Label76",
     {"ComboBox47", "ComboBox46", "ComboBox45"},
     {Bands("Label70")},
     &codes::C1Page},
    {"TabSheet2",
     "C2",
     "Label10",
     {"ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"},
     {Bands("Label9")},
     &codes::C2Page},
    {"TabSheet13",
     "C3",
     "Label81",
     {"ComboBox51", "ComboBox50", "ComboBox49", "ComboBox48", "ComboBox44"},
     {Bands("Label71")},
     &codes::C3Page},
    {"TabSheet14",
     "C4",
     "Label83",
     {"ComboBox52", "ComboBox53", "ComboBox54", "ComboBox55"},
     {Bands("Label82")},
     &codes::C4Page},
    {"TabSheet6",
     "C5",
     "Label34",
     {"ComboBox24", "ComboBox22", "ComboBox23", "ComboBox20"},
     {{{"Label35", Rs::Value}, {"Label39", Rs::Tol}}},
     &codes::C5Page},
    {"TabSheet10",
     "D1",
     "Label58",
     {"ComboBox35", "ComboBox36", "ComboBox37"},
     {Bands("Label57")},
     &codes::D1Page},
    {"TabSheet9",
     "D2",
     "Label55",
     {"ComboBox34", "ComboBox33", "ComboBox32", "ComboBox29"},
     {Bands("Label56")},
     &codes::D2Page},
    {"TabSheet3",
     "D3",
     "Label13",
     {"ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15"},
     {Bands("Label12")},
     &codes::D3Page},
    {"TabSheet4",
     "L",
     "Label8",
     {"ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19"},
     {Bands("Label11")},
     &codes::LPage},
    {"TabSheet5", {}, {}, {}, {}, nullptr},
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

template <typename Widget> Widget *Find(const QWidget *parent, std::string_view name) {
    return parent->findChild<Widget *>(QLatin1StringView(name.data(), qsizetype(name.size())));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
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
        if (row.code)
            for (std::size_t band = 0; band < row.code->bands.size(); ++band)
                page.boxes.push_back(Find<QComboBox>(this, row.boxes[band]));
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

    ui->Button2->setText(Text(Rs::CloseW));

    for (std::size_t index = 0; index < DispatchTable.size(); ++index) {
        const PageRow &row = DispatchTable[index];
        if (!row.code)
            continue;
        ui->PageControl1->setTabText(int(index), QString::fromLatin1(row.tabCaption));
        for (const auto &[label, text] : row.captions)
            if (!label.empty()) {
                QLabel *caption = Find<QLabel>(this, label);
                caption->setText(Text(text));
                caption->adjustSize();
            }
        for (std::size_t band = 0; band < row.code->bands.size(); ++band) {
            const codes::BandList &list = row.code->bands[band];
            if (list.items.empty())
                continue; // the form's own items
            QStringList items;
            for (Colour colour : list.items)
                items.append(ColourNames[colour]);
            QComboBox *box = pages[index].boxes[band];
            box->addItems(items);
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
