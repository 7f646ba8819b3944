/*
 * Each zoom key's action leads through In, Out or Reset to ZoomTo, which stores the percentage,
 * sets the application font and has Build make a second window. The new window takes over the old
 * one's state before it replaces it on screen. The font must be set before Build, since widgets
 * take the application font as they are created.
 */
#include "zoom.h"

#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace tavrix::frmmain {
namespace {

const QString ZoomKey = QStringLiteral("window/zoom");

QSettings Settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Tavrix"), QStringLiteral("Tavrix"));
}

// A font is sized in points or in pixels, and the unit not in use reads as -1. Points keep
// fractions, 9 at 125 giving 11.25; pixels round down, 13 at 125 giving 16.
QFont Zoomed(QFont font, int percent) {
    if (percent == 100)
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * percent / 100);
    return font;
}

// The index of the step, or of 100 for a value that is none.
std::size_t StepOf(int percent) {
    const auto step = std::find(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return step == ZoomSteps.end() ? 0 : std::size_t(step - ZoomSteps.begin());
}

} // namespace

int RememberedZoom() {
    const QSettings settings = Settings();
    return ZoomSteps[StepOf(settings.value(ZoomKey, 100).toInt())];
}

// desktopFont is taken before the application font changes, so every zoom scales the original size
// and steps never compound.
Zoom::Zoom()
    : desktopFont(QApplication::font())
    , percent(RememberedZoom()) {
    if (percent != 100)
        QApplication::setFont(Zoomed(desktopFont, percent));
    Build();
}

Zoom::~Zoom() = default;

void Zoom::Build() {
    window = std::make_unique<TForm1>();
    const auto add = [this](const char *name, const QList<QKeySequence> &keys,
                            void (Zoom::*step)()) {
        // The window owns its actions, so they go with it and each Build must add them again.
        auto *action = new QAction(window.get());
        action->setObjectName(QLatin1StringView(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, this, step);
    };
    // Ctrl with = as well: plus is shifted on many keyboards.
    add("ZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &Zoom::In);
    add("ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Zoom::Out);
    add("ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &Zoom::Reset);
}

void Zoom::In() {
    const std::size_t step = StepOf(percent);
    if (step + 1 >= ZoomSteps.size())
        return;
    // The screen must hold the window, which grows about as its font.
    const int next = ZoomSteps[step + 1];
    // A window 800 high at 125 would need 800 * 150 / 125 = 960 at 150.
    if (const QScreen *screen = window->screen();
        screen && window->height() * next / percent > screen->availableGeometry().height())
        return;
    ZoomTo(next);
}

void Zoom::Out() {
    const std::size_t step = StepOf(percent);
    if (step > 0)
        ZoomTo(ZoomSteps[step - 1]);
}

void Zoom::Reset() {
    ZoomTo(100);
}

void Zoom::ZoomTo(int newPercent) {
    if (newPercent == percent)
        return;
    percent = newPercent;
    {
        // The block ends the settings object, which writes the value out, before the rebuild.
        QSettings settings = Settings();
        settings.setValue(ZoomKey, percent);
    }
    QApplication::setFont(Zoomed(desktopFont, percent));
    std::unique_ptr<TForm1> old = std::exchange(window, nullptr);
    Build();
    window->ShowAsIn(*old);
    if (old->isVisible()) {
        // Shown before the old one is hidden, so that one window stays visible throughout.
        window->show();
        old->hide();
    }
    old.release()->deleteLater(); // its own key press may still be on the stack
    emit windowReplaced(window.get());
}

} // namespace tavrix::frmmain
