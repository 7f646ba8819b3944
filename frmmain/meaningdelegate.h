// The open drop-down list of a band box shows beside each item, in a
// quieter colour, what it means ("×100", "±2%"). The item itself is drawn
// by the list's own delegate, unchanged; the meanings come from the band's
// table, not from the box's model.
#pragma once

#include "codes/codes.h"

#include <QAbstractItemDelegate>
#include <QPointer>

#include <vector>

namespace tavrix::frmmain {

struct PageWidgets;

class MeaningDelegate final : public QAbstractItemDelegate {
    Q_OBJECT

public:
    // inner draws the items; it stays owned by whoever owned it.
    MeaningDelegate(const codes::BandList &band, QAbstractItemDelegate *inner, QObject *parent);

    // What the item at that row means, as drawn; empty for none.
    QString Meaning(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The width the meaning needs beside its item; 0 for none.
    int MeaningWidth(const QFont &font, const QModelIndex &index) const;

private:
    const codes::BandList &band;
    QPointer<QAbstractItemDelegate> inner;
};

// Gives every band box its meanings, each when its list is first opened,
// so that no list is built before it is needed.
void ShowMeaningsInLists(const std::vector<PageWidgets> &pages);

} // namespace tavrix::frmmain
