#pragma once

// The pages' pictures drawn from the SVG texts the drawing library gives,
// and the program's icon, compiled in.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;

namespace tavrix::resources {

// Makes ":/icon.svg" and its pixels drawn at build time available; needs no
// application object.
void RegisterResources();

// The SVG at path drawn into logicalSize at the device pixel ratio dpr, on a
// transparent ground; a null pixmap if the SVG cannot be read.
QPixmap RenderSvg(const QString &path, QSize logicalSize, qreal dpr);

// Gives an SVG's text when it is to be drawn.
using SvgSource = std::function<QByteArray()>;

// Shows the SVG that source gives, read each time it is drawn, at its own
// size times scale (the window's font scale), sharp at the box's device
// pixel ratio, and draws it anew when that ratio changes.
void ShowDrawing(QLabel *box, SvgSource source, qreal scale = 1);

// Draws the box's SVG anew: now if the box is on screen, else at its next
// paint.
void Redraw(QLabel *box);

// The program's icon, sharp at any size.
QIcon ApplicationIcon();

// Shows the icon filling the box, which stretches its contents.
void ShowIcon(QLabel *box);

} // namespace tavrix::resources
