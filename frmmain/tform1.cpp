#include "tform1.h"
#include "ui_tform1.h"

#include "accessibility.h"
#include "darkdesktop.h"
#include "digitkeys.h"
#include "dispatchtable.h"
#include "findcontrol.h"
#include "findfield.h"
#include "fontscale.h"
#include "linedetails.h"
#include "livedrawings.h"
#include "meaningdelegate.h"
#include "meanings.h"
#include "pagenavigation.h"
#include "pagewidgets.h"
#include "photoreader.h"
#include "plaintext.h"
#include "printedcode.h"
#include "resources/pictures.h"
#include "resourcetext.h"
#include "resultline.h"
#include "staleline.h"
#include "strings/colournames.h"
#include "swatches.h"
#include "tavrix/version.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix::frmmain {

namespace {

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
// its last line is never cut at the bottom edge, whatever the font: measured
// as text is laid out, whose lines may be taller than the font's height.
void HoldWholeLines(QLabel *label, int lines) {
    const QString sample = QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n'));
    label->resize(
        label->width(),
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, 1000, 100000), 0, sample).height());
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
// With a larger font, all three grow with it.
class PageControlStyle final : public QProxyStyle {
public:
    explicit PageControlStyle(double scale)
        : side(Scaled(4, scale))
        , top(Scaled(2, scale))
        , tabHeight(Scaled(26, scale)) {}

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override {
        if (element == SE_TabWidgetTabContents)
            return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget)
                .adjusted(side, top, -side, 0);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(tabHeight);
        return result;
    }

private:
    int side;
    int top;
    int tabHeight;
};

// Sizes a page's captions to their texts when the page is first shown, so
// that pages nobody turns to cost no text layout.
class CaptionSizer final : public QObject {
public:
    CaptionSizer(QWidget *page, std::vector<QLabel *> captions)
        : QObject(page)
        , captions(std::move(captions)) {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            for (QLabel *caption : captions)
                caption->adjustSize();
            deleteLater(); // once is enough
        }
        return false;
    }

private:
    std::vector<QLabel *> captions;
};

// Adds the band's items to the box in one insertion, so the box and its
// model handle one inserted range rather than one per item.
void AddItems(QComboBox *box, std::span<const codes::BandItem> items,
              const std::array<QString, codes::ColourCount> &names,
              const std::array<QIcon, codes::ColourCount> &swatches) {
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (!model)
        qFatal("%s has no item model of its own", qPrintable(box->objectName()));
    QList<QStandardItem *> rows;
    rows.reserve(qsizetype(items.size()));
    for (const codes::BandItem &item : items)
        rows.append(new QStandardItem(swatches[item.colour], names[item.colour]));
    model->invisibleRootItem()->appendRows(rows);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>()) {
    access::InstallInterfaces(); // before the form's widgets exist
    ui->setupUi(this);
    ShowTextsAsWritten(this); // before any text from outside is set
    ScaleToFont(this, ui->PageControl1);
    const double scale = FontScale(this);
    auto *pageControlStyle = new PageControlStyle(scale);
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
    std::vector<QLabel *> pictureBoxes;
    pictureBoxes.reserve(DecodingPages.size());
    for (const PageRow &row : DecodingPages)
        pictureBoxes.push_back(FindControl<QLabel>(this, row.picture));
    resources::ShowIcon(ui->Image1);
    new DesktopPalette(this, std::move(pictureBoxes), {ui->Label32, ui->Label33});

    pages = FindPageWidgets(ui->PageControl1);
    for (const PageWidgets &page : pages) {
        if (page.resultLabel) {
            // Selectable and copyable, without becoming a stop in the Tab order.
            page.resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            page.resultLabel->setFocusPolicy(Qt::ClickFocus);
        }
        if (scale != 1) // the colour samples grow with the text beside them
            for (QComboBox *box : page.boxes)
                box->setIconSize((QSizeF(box->iconSize()) * scale).toSize());
    }

    Form1Create();
    InstallPageNavigation(ui->PageControl1, pages);
    auto *staleLines = new StaleLines(ui->PageControl1, pages);
    connect(this, &TForm1::decoded, staleLines, &StaleLines::Decoded);
    auto *resultLines = new ResultLines(ui->PageControl1, pages, *staleLines);
    connect(this, &TForm1::decoded, new LineDetails(pages, *resultLines), &LineDetails::Decoded);
    new FindField(ui->PageControl1, pages, *resultLines, [this] { ui->Button1->click(); });
    InstallPrintedCode(ui->PageControl1, pages, [this] { ui->Button1->click(); });
    InstallPhotoReader(ui->PageControl1, pages, [this] { ui->Button1->click(); });
    ShowMeaningsInLists(pages);
    ShowLiveDrawings(ui->PageControl1, pages, scale);
    PickByDigitKeys(pages);
    access::Describe(this, ui->PageControl1);

    // Connected only now, so loading the form and creating it decode nothing.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

TForm1::~TForm1() = default;

void TForm1::Form1Create() {
    setWindowTitle(QLatin1StringView(WindowCaption));
    ShowFitted(ui->Label16, QLatin1StringView(WindowCaption), ui->Label16->font());

    std::array<QString, codes::ColourCount> ColourNames;
    for (std::size_t i = 0; i < ColourNames.size(); ++i)
        ColourNames[i] = Text(ColourNameStrings[i].text);
    const auto swatches = MakeSwatches();

    ui->Button2->setText(WithoutShortcut(Text(Rs::CloseButton)));

    for (const PageRow &row : DecodingPages) {
        const codes::PageInfo &page = codes::PageOf(row.page);
        const auto index = std::size_t(row.page);
        ui->PageControl1->setTabText(int(index), QLatin1StringView(page.caption));
        std::vector<QLabel *> captions;
        const std::vector<GroupBands> groups = GroupsOf(row.page);
        for (std::size_t group = 0; group < groups.size(); ++group) {
            captions.push_back(FindControl<QLabel>(this, row.captions[group]));
            captions.back()->setText(Text(groups[group].caption));
        }
        new CaptionSizer(ui->PageControl1->widget(int(index)), std::move(captions));
        for (std::size_t band = 0; band < codes::BandCount(page); ++band) {
            QComboBox *box = pages[index].boxes[band];
            Describe(box, BandName(row, band));
            const codes::BandList &list = page.code->bands[band];
            if (list.items.empty())
                continue; // the form's own items
            AddItems(box, list.items, ColourNames, swatches);
            box->setCurrentIndex(list.initialSelection);
        }
    }

    Decode();

    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet5),
                                 WithoutShortcut(Text(Rs::About)));
    ShowFitted(ui->Label17, Text(Rs::Description), ui->Label17->font());
    ui->Label31->setText(Text(Rs::Licence));
    ShowMeanings(ui->PageControl1, pages);
    HoldWholeLines(ui->Label30, 2); // the copyright line, wrapped
    HoldWholeLines(ui->Label31, 3); // the licence: text past the third line is cut
}

void TForm1::Decode() {
    const int index = ui->PageControl1->currentIndex();
    if (index < 0 || std::size_t(index) >= pages.size())
        return;
    const PageWidgets &page = pages[std::size_t(index)];
    if (!page.info)
        return;
    const answers::Answer answer =
        answers::AnswerFor(*page.info, Selections(page), ColourNameTexts());
    const QString oldLine = page.resultLabel->text();
    ShowFitted(page.resultLabel, QString::fromStdString(answer.facts.line), font());
    access::ResultChanged(page.resultLabel, oldLine);
    emit decoded(index, answer);
}

void TForm1::ShowAsIn(const TForm1 &other) {
    for (std::size_t index = 0; index < pages.size() && index < other.pages.size(); ++index)
        for (std::size_t band = 0;
             band < pages[index].boxes.size() && band < other.pages[index].boxes.size(); ++band)
            pages[index].boxes[band]->setCurrentIndex(
                other.pages[index].boxes[band]->currentIndex());
    // A turn to a page decodes it.
    ui->PageControl1->setCurrentIndex(other.ui->PageControl1->currentIndex());
    // Centred where the other was, on the screen.
    const QRect screen = other.screen()->availableGeometry();
    QRect place(QPoint(), size());
    place.moveCenter(other.geometry().center());
    place.moveLeft(std::clamp(place.left(), screen.left(),
                              std::max(screen.left(), screen.right() - place.width())));
    place.moveTop(std::clamp(place.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() - place.height())));
    setGeometry(place);
    if (const QWidget *focused = other.focusWidget(); focused && !focused->objectName().isEmpty())
        if (auto *same = findChild<QWidget *>(focused->objectName())) {
            shownBefore = true; // not to OK, then
            same->setFocus(Qt::OtherFocusReason);
        }
}

void TForm1::Button1Click() {
    Decode();
    const int index = ui->PageControl1->currentIndex();
    if (index >= 0 && std::size_t(index) < pages.size() && pages[std::size_t(index)].info)
        access::Announce(this, pages[std::size_t(index)].resultLabel->text());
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
