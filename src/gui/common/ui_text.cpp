#include "gui/common/ui_text.h"

#include <QEvent>
#include <QObject>
#include <QVariant>

namespace velmorax {

namespace {

// Watches its widget for LanguageChange, which Qt sends every window and, from there, each of
// its children when a translator comes or goes.
class UiTextSetter final : public QObject {
public:
    UiTextSetter(QObject& widget, const char* property, UiText text)
        : QObject(&widget)
        , m_property(property)
        , m_text(std::move(text)) {
        apply(widget);
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) {
            apply(*watched);
        }
        return false;
    }

private:
    void apply(QObject& widget) const { widget.setProperty(m_property, m_text()); }

    const char* m_property;
    UiText m_text;
};

} // namespace

void setUiText(QObject& widget, const char* property, UiText text) {
    if (text) {
        new UiTextSetter(widget, property, std::move(text));
    }
}

} // namespace velmorax
