/*
 * A label that shows a translated save notice for kShownMs and then clears it, together with its
 * tooltip, through a single-shot timer. It paints its own text, shortened in the middle.
 * receiver() hands the flows a callback that guards the label with a QPointer.
 */
#include "gui/common/saved_notice_label.h"

#include "core/gamefiles/messages.h"
#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"

#include <QPainter>
#include <QPointer>

namespace velmorax {

SavedNoticeLabel::SavedNoticeLabel(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("gespeichert"));
    setMinimumHeight(fontMetrics().height());
    // An ignored width lets the layout give the label any width, so a long notice cannot widen the
    // window. The fixed height of one line stops the window jumping when text comes and goes.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        clear();
        setToolTip({});
    });
}

void SavedNoticeLabel::showNotice(const QString& germanText) {
    // The flows write the notice in German from one template; it is shown translated.
    const QString text =
        translatedByTemplate(toStdString(germanText), messages::kSavedNoticeTemplate);
    setText(text);
    setToolTip(text);
    // start() on a running timer restarts it, so each new notice stays for the full 5000 ms.
    m_hideTimer.start();
}

void SavedNoticeLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Replaces QLabel's painting so that text wider than contentsRect loses characters in the
    // middle rather than growing the label.
    const QRect area = contentsRect();
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

SavedNotice SavedNoticeLabel::receiver() {
    // The QPointer becomes null when the label is destroyed, so a call that comes late does
    // nothing.
    return [label = QPointer<SavedNoticeLabel>(this)](const std::string& text) {
        if (label) {
            label->showNotice(toQString(text));
        }
    };
}

} // namespace velmorax
