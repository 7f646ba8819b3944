#include "meaningdelegate.h"

#include "pagewidgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QTabWidget>

namespace tavrix::frmmain {
namespace {

// Between an item's text and its meaning, and after the meaning.
constexpr int Gap = 12;
constexpr int Margin = 6;

// Halfway between the text and its ground: present, but quieter than the item.
QColor Quieter(const QStyleOptionViewItem &option) {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor ground = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    return QColor::fromRgbF((text.redF() * 3 + ground.redF() * 2) / 5,
                            (text.greenF() * 3 + ground.greenF() * 2) / 5,
                            (text.blueF() * 3 + ground.blueF() * 2) / 5);
}

// Installs the delegate at the first press on the box, before the box
// opens its list: building the list earlier would cost every start.
class Installer final : public QObject {
public:
    Installer(QComboBox *box, const codes::BandList &band)
        : QObject(box)
        , band(band) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel) {
            auto *box = static_cast<QComboBox *>(watched);
            box->removeEventFilter(this);
            Install(box);
            deleteLater();
        }
        return false;
    }

private:
    void Install(QComboBox *box) const {
        QAbstractItemView *view = box->view();
        auto *delegate = new MeaningDelegate(band, view->itemDelegate(), box);
        view->setItemDelegate(delegate);
        // The box sizes its list by the item texts alone: room for the meanings.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.rect = {}; // the list's own delegate widens its hint to the rectangle
        const QFontMetrics metrics(option.font);
        int width = 0;
        for (int row = 0; row < box->count(); ++row) {
            const QModelIndex index = box->model()->index(row, 0);
            // The list's own padding, as it draws a row of no width.
            const int padding = delegate->sizeHint(option, index).width();
            const int item =
                box->iconSize().width() + 4 + metrics.horizontalAdvance(box->itemText(row));
            width = std::max(width, padding + item + delegate->MeaningWidth(option.font, index));
        }
        view->setMinimumWidth(width + view->frameWidth() * 2);
    }

    const codes::BandList &band;
};

} // namespace

MeaningDelegate::MeaningDelegate(const codes::BandList &band, QAbstractItemDelegate *inner,
                                 QObject *parent)
    : QAbstractItemDelegate(parent)
    , band(band)
    , inner(inner) {}

QString MeaningDelegate::Meaning(const QModelIndex &index) const {
    if (!index.isValid() || std::size_t(index.row()) >= codes::ItemCount(band))
        return {};
    return QString::fromStdString(codes::MeaningText(band, std::size_t(index.row())));
}

void MeaningDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
    if (inner)
        inner->paint(painter, option, index);
    const QString meaning = Meaning(index);
    if (meaning.isEmpty())
        return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(Quieter(option));
    // Items may be laid out wider than the list shows them: keep to what shows.
    QRect room = option.rect.adjusted(0, 0, -Margin, 0);
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        room.setRight(std::min(room.right(), view->viewport()->width() - 1 - Margin));
    painter->drawText(room, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, meaning);
    painter->restore();
}

// The list's own delegate fills the width the list gives it; the room for
// the meaning comes from the list's minimum width (see Installer).
QSize MeaningDelegate::sizeHint(const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    return inner ? inner->sizeHint(option, index) : QSize();
}

int MeaningDelegate::MeaningWidth(const QFont &font, const QModelIndex &index) const {
    const QString meaning = Meaning(index);
    return meaning.isEmpty() ? 0 : Gap + QFontMetrics(font).horizontalAdvance(meaning) + Margin;
}

void ShowMeaningsInLists(const std::vector<PageWidgets> &pages) {
    for (const PageWidgets &page : pages)
        for (std::size_t band = 0; band < page.boxes.size(); ++band)
            new Installer(page.boxes[band], page.info->code->bands[band]);
}

} // namespace tavrix::frmmain
