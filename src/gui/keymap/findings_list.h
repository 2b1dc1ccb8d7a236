#pragma once

#include "core/keymap/config_model.h"

#include <QListWidget>

namespace velmorax {

// The key map's list of findings, "FILE:LINE  message" each. An item that concerns a key
// carries the key's game name, which a click selects.
class FindingsList final : public QListWidget {
    Q_OBJECT
public:
    explicit FindingsList(QWidget* parent = nullptr);

    // Shows the model's findings; the model has to outlive the list or the next call, since
    // a change of language shows them again.
    void showFindings(const ConfigModel& model);

signals:
    void keyChosen(const QString& gameName);

protected:
    void changeEvent(QEvent* event) override;

private:
    const ConfigModel* m_model = nullptr;
};

} // namespace velmorax
