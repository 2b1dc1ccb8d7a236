#pragma once

#include <QWidget>

class QLineEdit;

namespace velmorax {

class SavedNoticeLabel;
struct WindowServices;

// The window "vol": a key pair for louder and quieter, and an attack key that lowers the
// volume while shooting. Each section has its own OK; either Abbruch closes the whole window.
class VolumeWindow final : public QWidget {
    Q_OBJECT
public:
    VolumeWindow(WindowServices& services, QWidget* parent);

private:
    void generatePair();
    void generateAttack();

    WindowServices& m_services;
    QLineEdit* m_louder;
    QLineEdit* m_quieter;
    QLineEdit* m_attack;
    SavedNoticeLabel* m_notice;
};

} // namespace velmorax
