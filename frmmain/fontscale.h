// A larger desktop font grows the window and every box on it in proportion,
// as a form scales with its font; at the size the form was laid out for
// (9 pt, the default GUI font's size on Linux and Windows) nothing changes.
#pragma once

class QRect;
class QWidget;

namespace tavrix::frmmain {

// How much larger the window's font draws its text than the same family at
// the form's size: its line height or the width of a sample text, whichever
// grew more; 1 for that size or a smaller one.
double FontScale(const QWidget *window);

// Grows the window, its own controls and those of each page of the page
// control by the window's font scale. Before anything sizes itself to
// its text.
void ScaleToFont(QWidget *window, const QWidget *pageControl);

// A place given at the form's size, at the window's font.
QRect Scaled(const QRect &place, double scale);
int Scaled(int length, double scale);

} // namespace tavrix::frmmain
