/*
 * Sets a window's frame flags, gives it a size and place within its screen, and keeps its minimum
 * width no narrower than its estimated caption. fitOnScreen and placeBeside work from the screen's
 * available area and from the window's outer size, which is estimated by frameAllowance until the
 * window is shown, so both can run before the first show. keepCaptionWhole attaches a
 * CaptionWidthKeeper that recomputes the minimum width whenever the title, font, polish or show of
 * the window changes it.
 */
#include "gui/common/window_style.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmorax {

namespace {

// Room for the frame a window manager adds around a window that is not yet shown: the borders
// and the title bar.
QSize frameAllowance(const QWidget& window) {
    const int line = window.fontMetrics().height();
    // With a 16-pixel line this allows 8 pixels of width and 40 pixels of height.
    return {2 * 4, 2 * line + 8};
}

const QScreen* screenOf(const QWidget& window) {
    // The primary screen can still be null when no screen exists, so callers check the result.
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

// The outer size of a window, its frame included or estimated.
QSize outerSize(const QWidget& window) {
    // Once shown, the frame drawn by the window manager is known and is used instead of the
    // estimate.
    if (window.isVisible()) {
        return window.frameGeometry().size();
    }
    return window.size() + frameAllowance(window);
}

// Parented to the window, so it is deleted with it and needs no other owner.
class CaptionWidthKeeper final : public QObject {
public:
    explicit CaptionWidthKeeper(QWidget& window)
        : QObject(&window)
        , m_window(window)
        , m_ownMinimum(window.minimumWidth()) {
        window.installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window &&
            (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange ||
             event->type() == QEvent::Polish || event->type() == QEvent::Show)) {
            apply();
        }
        // Returning false lets every event still reach the window.
        return false;
    }

private:
    // A minimum set by hand takes the place of the layout's, so it includes the layout's. A
    // layout of fixed size sets the window's size by itself.
    void apply() {
        int width = std::max(m_ownMinimum, captionWidth(m_window));
        if (QLayout* layout = m_window.layout()) {
            if (layout->sizeConstraint() == QLayout::SetFixedSize) {
                return;
            }
            width = std::max(width, layout->totalMinimumSize().width());
        }
        m_window.setMinimumWidth(width);
    }

    QWidget& m_window;
    int m_ownMinimum;
};

} // namespace

void applyWindowFrame(QWidget& window, const WindowFrame& frame) {
    Qt::WindowFlags flags = frame.inTaskbar ? Qt::Window : Qt::Dialog;
    if (!frame.titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint drops the default title bar buttons, so only those the frame asks
        // for appear.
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
    if (screen == nullptr) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

int captionWidth(const QWidget& window) {
    // Title bars mostly use a bold font of about the size of the window's own.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Eight lines are allowed for the icon and buttons: a 200-pixel title with a 16-pixel line
    // gives 328.
    return metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height();
}

void fitOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    // The minimum is applied before and after the screen cap, so it wins on a small screen. Hint
    // 900x1200 on an area of 1920x1040, less 8x40, gives 900x1000.
    QSize size = window.sizeHint().expandedTo(window.minimumSize());
    if (screen != nullptr) {
        size = size.boundedTo(screen->availableGeometry().size() - frameAllowance(window));
    }
    window.resize(size.expandedTo(window.minimumSize()));
}

void placeBeside(QWidget& window, const QWidget& anchor) {
    const QScreen* screen = screenOf(anchor);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect beside = anchor.frameGeometry();
    const QSize outer = outerSize(window);
    constexpr int kGap = 8;
    int x = beside.right() + 1 + kGap;
    // Anchor right at 1500, window 500 wide, area ending at 1919: x is 1509, 2009 passes 1920, so
    // it goes left of the anchor.
    if (x + outer.width() > area.right() + 1) {
        x = beside.left() - kGap - outer.width();
    }
    // The max keeps the upper bound at or beyond the left edge, so a window wider than the area
    // sits at the left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(beside.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - outer.height()));
    window.move(x, y);
}

void keepCaptionWhole(QWidget& window) {
    new CaptionWidthKeeper(window);
}

} // namespace velmorax
