/*
 * Creates key boxes that start at "nichts", wires a button to fill a box from the key capture,
 * reads a box's text, and puts boxes back to "nichts".
 */
#include "ui/key_box.h"

#include "platform/key_capture.h"
#include "platform/run_state.h"
#include "ui/qt_text.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace velmorax {

QLineEdit* makeKeyBox(QWidget* parent, const char* objectName) {
    auto* box = new QLineEdit(toQString(kNothing), parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

void connectKeyButton(QAbstractButton& button, QLineEdit& keyBox, KeyCapture& keyCapture) {
    // The lambda holds references, so keyCapture must outlive the key box. The box as context
    // object ends the connection when the box is destroyed.
    QObject::connect(&button, &QAbstractButton::clicked, &keyBox, [&keyBox, &keyCapture] {
        keyBox.setText(toQString(keyCapture.captureKey()));
    });
}

std::string keyBoxText(const QLineEdit& keyBox) {
    return toStdString(keyBox.text());
}

void resetKeyBoxes(std::initializer_list<QLineEdit*> keyBoxes) {
    for (QLineEdit* box : keyBoxes) {
        box->setText(toQString(kNothing));
    }
}

} // namespace velmorax
