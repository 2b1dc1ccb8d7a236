/*
 * Sets a widget's window flags from a WindowFrame, and centres a window on its screen or on the
 * primary screen.
 */
#include "ui/window_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmorax {

void applyWindowFrame(QWidget& window, const WindowFrame& frame) {
    Qt::WindowFlags flags = frame.inTaskbar ? Qt::Window : Qt::Dialog;
    if (!frame.titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint drops the default title-bar buttons, so only the buttons requested
        // below appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.closeButton) {
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        }
        if (frame.minimiseButton) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (frame.maximiseButton) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    window.setWindowFlags(flags);
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // With neither a screen of its own nor a primary screen, the window stays where it is.
    if (screen == nullptr) {
        return;
    }
    QRect frame = window.frameGeometry();
    // The frame geometry includes the window frame, so the whole window is centred within the
    // screen's available area.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace velmorax
