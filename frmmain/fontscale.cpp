#include "fontscale.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tavrix::frmmain {
namespace {

constexpr qreal LaidOutForPointSize = 9;

// Each edge is scaled on its own, so that controls that meet still meet;
// the far edges round up, so that no box ends up smaller than its share.
QRect ScaledEdges(const QRect &place, double scale) {
    const auto near = [scale](int at) { return int(std::lround(at * scale)); };
    const auto far = [scale](int at) { return int(std::ceil(at * scale - 0.01)); };
    const int left = near(place.left());
    const int top = near(place.top());
    return {left, top, far(place.left() + place.width()) - left,
            far(place.top() + place.height()) - top};
}

// A one-line label of the form, a narrow band number above all, is at
// least as wide as its text: glyphs of a larger size may grow faster than
// the size.
void ScaleChildren(QWidget *parent, double scale) {
    if (parent->layout())
        return; // placed by the layout
    for (auto *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QRect place = ScaledEdges(child->geometry(), scale);
        if (const auto *label = qobject_cast<const QLabel *>(child);
            label && !label->wordWrap() && !label->text().isEmpty())
            place.setWidth(
                std::max(place.width(), label->fontMetrics().horizontalAdvance(label->text())));
        child->setGeometry(place);
    }
}

} // namespace

double FontScale(const QWidget *window) {
    const QFont &font = window->font();
    if (font.pointSizeF() <= LaidOutForPointSize)
        return 1;
    QFont laidOutFor = font;
    laidOutFor.setPointSizeF(LaidOutForPointSize);
    // Measured on text, where hinting may widen glyphs more than the size.
    const QString sample = QStringLiteral("The quick brown fox jumps over a lazy dog 0123456789");
    const QFontMetricsF now(font);
    const QFontMetricsF then(laidOutFor);
    return std::max({1.0, now.height() / then.height(),
                     now.horizontalAdvance(sample) / then.horizontalAdvance(sample)});
}

QRect Scaled(const QRect &place, double scale) {
    return scale == 1 ? place : ScaledEdges(place, scale);
}

int Scaled(int length, double scale) {
    return int(std::lround(length * scale));
}

void ScaleToFont(QWidget *window, const QWidget *pageControl) {
    const double scale = FontScale(window);
    if (scale == 1)
        return;
    window->setFixedSize(Scaled(window->width(), scale), Scaled(window->height(), scale));
    ScaleChildren(window, scale);
    if (const auto *pages = qobject_cast<const QTabWidget *>(pageControl))
        for (int index = 0; index < pages->count(); ++index)
            ScaleChildren(pages->widget(index), scale);
}

} // namespace tavrix::frmmain
