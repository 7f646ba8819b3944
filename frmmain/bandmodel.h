// The items of one band list, shared by every box that shows that list.
#pragma once

#include "codes/codes.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QString>

#include <array>
#include <span>

namespace tavrix::frmmain {

// A band's table as list items: each row's colour name and sample. Every box
// showing the list keeps its own current index.
class BandListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    BandListModel(std::span<const codes::BandItem> items,
                  const std::array<QString, codes::ColourCount> &names,
                  const std::array<QIcon, codes::ColourCount> &swatches, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::span<const codes::BandItem> items;
    std::array<QString, codes::ColourCount> names; // as translated at creation
    std::array<QIcon, codes::ColourCount> swatches;
};

} // namespace tavrix::frmmain
