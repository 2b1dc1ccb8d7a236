#pragma once

#include "core/gamefiles/game_writes.h"

#include <QLabel>
#include <QTimer>

namespace velmorax {

// A status line at the foot of a writing window: shows what was saved, for a few seconds,
// without a click. It keeps its size whatever it shows, so the window does not jump; a text
// too long for it is shortened in the middle and shown whole in its tooltip.
class SavedNoticeLabel final : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShownMs = 5000;

    explicit SavedNoticeLabel(QWidget* parent);

    // Shows a notice that the flows wrote in German, in the language of the user interface.
    void showNotice(const QString& germanText);

    // A receiver for the flows. It may be called after the window has gone (a helper that ends
    // late); then it does nothing.
    SavedNotice receiver();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_hideTimer;
};

} // namespace velmorax
