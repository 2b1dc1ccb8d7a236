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

// Gives a window its preferred size as far as its screen allows; content that does not fit
// then scrolls. Never below the window's minimum size.
void fitOnScreen(QWidget& window);

// Moves a window next to another one (right of it, else left of it), within the screen.
void placeBeside(QWidget& window, const QWidget& anchor);

// The width a window's caption takes in a title bar, the icon and the title bar's buttons
// included (an estimate: the window manager draws the title bar).
int captionWidth(const QWidget& window);

// Keeps a window at least as wide as its caption needs in the title bar, also when the caption
// changes later.
void keepCaptionWhole(QWidget& window);

} // namespace velmorax
