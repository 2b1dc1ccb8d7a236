#pragma once

#include "core/keymap/key_map.h"
#include "gui/common/script_windows.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace velmorax {

// Beside the key map's picture: the selected key's bind, meaning, file and line, its alias
// chain and the binds it overrode, with the actions "Bind entfernen" and
// "Script für diese Taste…".
class KeySidePanel final : public QWidget {
    Q_OBJECT
public:
    explicit KeySidePanel(QWidget* parent = nullptr);

    // Shows a key; null shows the hint to click one.
    void showKey(const KeyInfo* info);

signals:
    void removeBindClicked();
    void scriptChosen(ScriptWindowKind kind);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Shows m_shown again, in the language of the moment.
    void showShownKey();

    // The key shown, kept to show it again when the language changes. Its pointers point into
    // the window's model, which shows the key again whenever it is rebuilt.
    std::optional<KeyInfo> m_shown;
    QLabel* m_title;
    QLabel* m_details;
    QPushButton* m_remove;
    QPushButton* m_script;
};

} // namespace velmorax
