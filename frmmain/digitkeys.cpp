/*
 * Gives each band box an event filter of its own, a child of the box, that turns a digit press
 * into a new index for that box. A handled press stops at the filter and does not reach the box.
 */
#include "digitkeys.h"

#include <QComboBox>
#include <QKeyEvent>

namespace tavrix::frmmain {
namespace {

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
        // The keypad flag is masked out so that keypad digits count too; a digit with Shift, Ctrl
        // or Alt is left to the box.
        if (key->modifiers() & ~Qt::KeypadModifier || key->key() < Qt::Key_0 ||
            key->key() > Qt::Key_9)
            return false;
        const int item = codes::ItemForDigit(band, key->key() - Qt::Key_0);
        if (item < 0)
            return false; // no such colour: as the list would have it
        static_cast<QComboBox *>(watched)->setCurrentIndex(item);
        return true;
    }

private:
    // A reference, not a copy: the page's code must outlive the box.
    const codes::BandList &band;
};

} // namespace

void PickByDigitKeys(const std::vector<PageWidgets> &pages) {
    for (const PageWidgets &page : pages)
        for (std::size_t band = 0; band < page.boxes.size(); ++band)
            new DigitKeys(page.boxes[band], page.info->code->bands[band]);
}

} // namespace tavrix::frmmain
