// What screen readers get beyond Qt's own accessible interfaces. Qt 6.4 gives
// a read-only combo box no current item a screen reader can read, a label no
// text and no text events, the tabs no selected state, the window the filler
// role, and has no way to announce anything (that came with Qt 6.8). The
// interfaces of this file fill those gaps for the main window's widgets.
#pragma once

class QComboBox;
class QLabel;
class QString;
class QTabWidget;
class QWidget;

namespace tavrix::frmmain::access {

// Installs the window's own interfaces; before its widgets are created, since
// Qt keeps the first interface it made for an object.
void InstallInterfaces();

// Names the pictures, pages and scroll arrows, and tells screen readers of
// every change of a band box's item from now on. Runs once the window is built.
void Describe(QWidget *window, QTabWidget *pageControl);

// The label now shows a new result line in place of the old one.
void ResultChanged(QLabel *resultLabel, const QString &oldLine);

// Has screen readers say the text now, whatever has the focus.
void Announce(QWidget *window, const QString &text);

} // namespace tavrix::frmmain::access
