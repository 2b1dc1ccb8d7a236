#include "ui/window_parts.h"

#include "ui/key_box.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmorax {

void setUpScriptWindow(QWidget& window, const char* name, const QString& caption) {
    window.setObjectName(QLatin1String(name));
    window.setAttribute(Qt::WA_DeleteOnClose);
    applyWindowFrame(window, {});
    window.setWindowTitle(caption);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tooltip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tooltip);
    // Enter presses a button only where a window gives it the default role.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* makeExplainedKeyBox(QWidget* parent, const char* name) {
    QLineEdit* box = makeKeyBox(parent, name);
    box->setToolTip(QStringLiteral("aktuell gewählte Taste"));
    return box;
}

QPushButton* makeChooseKeyButton(QWidget* parent, const char* name, KeyButtonTooltip tooltip) {
    return makeButton(parent, name, QStringLiteral("Taste wählen"),
                      tooltip == KeyButtonTooltip::Shown
                          ? QStringLiteral("Drücken, um Tastenauswahlfenster zu öffnen")
                          : QString());
}

} // namespace velmorax
