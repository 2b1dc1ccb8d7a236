#include "ui/saved_notice_label.h"

#include "ui/qt_text.h"
#include "ui/window_set.h"

#include <QPointer>

namespace velmorax {

SavedNoticeLabel::SavedNoticeLabel(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("gespeichert"));
    setMinimumHeight(fontMetrics().height());
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &QLabel::clear);
}

void SavedNoticeLabel::showNotice(const QString& text) {
    setText(text);
    m_hideTimer.start();
}

SavedNotice SavedNoticeLabel::receiver() {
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
