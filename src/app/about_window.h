#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace velmorax {

struct WindowServices;

// The about window "splashscreen": title, version and logo. Closes on a character key or on
// a click on the logo or the background.
class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    AboutWindow(WindowServices& services, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* m_frame;
    QLabel* m_logo;
};

// The logo, drawn in code: 251 by 147 pixels.
QPixmap drawLogo();

} // namespace velmorax
