#pragma once

#include "gui/common/script_window.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;

namespace velmorax {

// The window "kaufscripte": one purchase bound to a key through Kaufscript.sub. Each item shows
// its price, and a line above the key row the purchase's total.
class BuyScriptWindow final : public ScriptWindow {
    Q_OBJECT
public:
    BuyScriptWindow(WindowServices& services, QWidget* parent);

protected:
    // The total and its notice are made of the choice; they follow a language switch too.
    void changeEvent(QEvent* event) override;

private:
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);
    QBoxLayout* totalRow();
    std::vector<std::string> chosen() const;
    void showTotal();

    QList<QAbstractButton*> m_controls; // every option and tick box of the three frames
    QComboBox* m_flashbangs = nullptr;
    QCheckBox* m_bothTeams = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_notice = nullptr;
};

} // namespace velmorax
