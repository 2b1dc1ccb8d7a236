#pragma once

class QWidget;

namespace velmorax {

// Sizes in the window descriptions are given in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Pixels from twips, rounded to the nearest pixel.
constexpr int twips(int value) {
    return (value + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Twips from pixels.
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

struct WindowFrame {
    bool closeButton = true;
    bool minimiseButton = false;
    bool maximiseButton = false;
    bool inTaskbar = false;
    bool titleBar = true;
};

// Makes a widget a top-level window with the given frame. Windows that stay out of the
// taskbar are made dialogs of their parent.
void applyWindowFrame(QWidget& window, const WindowFrame& frame);

// Moves a window to the centre of its screen.
void centreOnScreen(QWidget& window);

} // namespace velmorax
