/*
 * Serves a fixed table of band items to Qt's views: a row gives a colour, and the colour picks the
 * name or swatch. The items are only a span, so their storage must outlive the model.
 */
#include "bandmodel.h"

namespace tavrix::frmmain {

BandListModel::BandListModel(std::span<const codes::BandItem> items,
                             const std::array<QString, codes::ColourCount> &names,
                             const std::array<QIcon, codes::ColourCount> &swatches, QObject *parent)
    : QAbstractListModel(parent)
    , items(items)
    , names(names)
    , swatches(swatches) {}

int BandListModel::rowCount(const QModelIndex &parent) const {
    // The list is flat, so an item has no rows below it.
    return parent.isValid() ? 0 : int(items.size());
}

QVariant BandListModel::data(const QModelIndex &index, int role) const {
    // Keeps an invalid index from reaching the table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const codes::Colour colour = items[std::size_t(index.row())].colour;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return names[colour];
    case Qt::DecorationRole:
        return swatches[colour];
    default:
        return {};
    }
}

} // namespace tavrix::frmmain
