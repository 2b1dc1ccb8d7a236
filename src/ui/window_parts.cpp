/*
 * Builds the pieces that script windows share: frame and title setup, buttons without the
 * auto-default role, labels, key boxes with a tooltip, and the choose-key button. Texts are set
 * through setUiText as UiText values. The shared texts here are lambdas calling WindowParts::tr,
 * so they are translated in the WindowParts context.
 */
#include "ui/window_parts.h"

#include "ui/key_box.h"
#include "ui/window_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmorax {

namespace {

// The translation context of the parts that several windows share.
struct WindowParts {
    // This gives the struct a tr that looks texts up in the WindowParts context.
    Q_DECLARE_TR_FUNCTIONS(WindowParts)
};

} // namespace

void setUpScriptWindow(QWidget& window, const char* name, UiText caption) {
    window.setObjectName(QLatin1String(name));
    // The window is deleted when closed, so each opening builds a new one.
    window.setAttribute(Qt::WA_DeleteOnClose);
    // A default WindowFrame gives a dialog with a title bar and a close button, and no minimise or
    // maximise button.
    applyWindowFrame(window, {});
    setUiText(window, "windowTitle", std::move(caption));
}

QPushButton* makeButton(QWidget* parent, const char* name, UiText caption, UiText tooltip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    setUiText(*button, "text", std::move(caption));
    setUiText(*button, "toolTip", std::move(tooltip));
    // Enter presses a button only where a window gives it the default role.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, UiText text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    setUiText(*label, "text", std::move(text));
    return label;
}

QLineEdit* makeExplainedKeyBox(QWidget* parent, const char* name) {
    QLineEdit* box = makeKeyBox(parent, name);
    // The tooltip is passed as a lambda, so WindowParts::tr runs when setUiText produces the text.
    setUiText(*box, "toolTip", [] { return WindowParts::tr("aktuell gewählte Taste"); });
    return box;
}

QPushButton* makeChooseKeyButton(QWidget* parent, const char* name, KeyButtonTooltip tooltip) {
    UiText shownTooltip = [] {
        return WindowParts::tr("Drücken, um Tastenauswahlfenster zu öffnen");
    };
    return makeButton(
        parent, name, [] { return WindowParts::tr("Taste wählen"); },
        tooltip == KeyButtonTooltip::Shown ? shownTooltip : UiText());
}

} // namespace velmorax
