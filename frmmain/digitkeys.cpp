#include "digitkeys.h"

#include <QComboBox>
#include <QKeyEvent>

namespace tavrix::frmmain {
namespace {

// The item of the band that the digit stands for: the colour of that
// digit (2 red, 8 gray), in a multiplier list also its power of ten; in
// C5's printed lists the digit itself. -1 when the list has none.
int ItemForDigit(const codes::BandList &band, int digit) {
    for (std::size_t item = 0; item < band.items.size(); ++item)
        if (band.items[item].colour == codes::Colour(digit))
            return int(item);
    for (std::size_t item = 0; item < band.formItems.size(); ++item) {
        const codes::Meaning &meaning = band.formItems[item].meaning;
        if ((meaning.kind == codes::Meaning::Digit || meaning.kind == codes::Meaning::Multiplier) &&
            meaning.number == digit)
            return int(item);
    }
    return -1;
}

class DigitKeys final : public QObject {
public:
    DigitKeys(QComboBox *box, const codes::BandList &band)
        : QObject(box)
        , band(band) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier || key->key() < Qt::Key_0 ||
            key->key() > Qt::Key_9)
            return false;
        const int item = ItemForDigit(band, key->key() - Qt::Key_0);
        if (item < 0)
            return false; // no such colour: as the list would have it
        static_cast<QComboBox *>(watched)->setCurrentIndex(item);
        return true;
    }

private:
    const codes::BandList &band;
};

} // namespace

void PickByDigitKeys(const std::vector<PageWidgets> &pages) {
    for (const PageWidgets &page : pages)
        for (std::size_t band = 0; band < page.boxes.size(); ++band)
            new DigitKeys(page.boxes[band], page.row->page->code->bands[band]);
}

} // namespace tavrix::frmmain
