// Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom the window by steps: it is built
// anew at the desktop font times the zoom, so it and everything in it grow
// as with a larger font, showing the same page and choices. The zoom is
// remembered between runs: the one setting the program writes, and only
// when a zoom key changes it.
#pragma once

#include <QFont>
#include <QObject>

#include <array>
#include <memory>

namespace tavrix::frmmain {

class TForm1;

// In percent of the desktop font; the first is the window as laid out.
inline constexpr std::array<int, 6> ZoomSteps{100, 110, 125, 150, 175, 200};

// The zoom remembered, or 100 where none is or it is not a step.
int RememberedZoom();

class Zoom final : public QObject {
    Q_OBJECT

public:
    // Sets the application font to the remembered zoom and builds the window.
    Zoom();
    ~Zoom() override;

    TForm1 &Window() const { return *window; }
    int Percent() const { return percent; }

    // To the next step up or down, or back to 100; nothing past the ends,
    // nor a step the screen cannot hold.
    void In();
    void Out();
    void Reset();

signals:
    // The window shown now, in place of the one before, already deleted later.
    void windowReplaced(TForm1 *window);

private:
    void Build();
    void ZoomTo(int newPercent);

    QFont desktopFont;
    int percent;
    std::unique_ptr<TForm1> window;
};

} // namespace tavrix::frmmain
