#pragma once

// The compiled-in pictures of the pages and the program's icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace tavrix::resources {

// Makes ":/pictures/..." and ":/icon.svg" available; needs no application object.
void RegisterResources();

// The SVG at path drawn into logicalSize at the device pixel ratio dpr, on a
// transparent ground; a null pixmap if the SVG cannot be read.
QPixmap RenderSvg(const QString &path, QSize logicalSize, qreal dpr);

// Shows the SVG at its own size, sharp at the box's device pixel ratio, and
// draws it anew when that ratio changes.
void ShowPicture(QLabel *box, const QString &svgPath);

// The program's icon, sharp at any size.
QIcon ApplicationIcon();

// Shows the icon filling the box, which stretches its contents.
void ShowIcon(QLabel *box);

} // namespace tavrix::resources
