// Texts from a catalogue are data: the window shows them exactly as they
// are written, never as markup, an image to load or a keyboard shortcut.
#pragma once

#include <QString>

class QWidget;

namespace tavrix::frmmain {

// Every label of window takes its text as plain text, and every tooltip of
// the application that Qt would take as markup is shown as written.
void ShowTextsAsWritten(QWidget *window);

// text for a button, tab or menu entry, where an ampersand marks the next
// letter as a shortcut: doubled, each shows as itself.
QString WithoutShortcut(QString text);

} // namespace tavrix::frmmain
