/*
 * A label that shows a saved notice for kShownMs milliseconds and then clears itself.
 * scriptServices hands a callback to it as the saved member of ScriptServices.
 */
#include "ui/saved_notice_label.h"

#include "ui/qt_text.h"
#include "ui/window_set.h"

#include <QPainter>
#include <QPointer>

namespace velmorax {

SavedNoticeLabel::SavedNoticeLabel(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("gespeichert"));
    // The label is one text line high. Its Ignored horizontal policy lets the layout make it
    // narrower than the text, and paintEvent then elides.
    setMinimumHeight(fontMetrics().height());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        clear();
        setToolTip({});
    });
}

void SavedNoticeLabel::showNotice(const QString& text) {
    setText(text);
    setToolTip(text);
    // Restarting the single-shot timer gives the newest notice the full interval, even if an older
    // one was still showing.
    m_hideTimer.start();
}

void SavedNoticeLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = contentsRect();
    // Eliding in the middle keeps both ends of a long notice, such as the keys and the file name.
    // The tooltip still holds the full text.
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

SavedNotice SavedNoticeLabel::receiver() {
    // The QPointer turns the callback into a no-op once the label has been deleted, for example
    // after its window closed.
    return [label = QPointer<SavedNoticeLabel>(this)](const std::string& text) {
        if (label) {
            label->showNotice(toQString(text));
        }
    };
}

ScriptServices scriptServices(WindowServices& services, SavedNoticeLabel& notice) {
    return {services.state, services.prompts, services.runningGame, notice.receiver()};
}

} // namespace velmorax
