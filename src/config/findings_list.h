#pragma once

#include "config/config_model.h"

#include <QListWidget>

namespace velmorax {

// The key map's list of findings, "FILE:LINE  message" each. An item that concerns a key
// carries the key's game name, which a click selects.
class FindingsList final : public QListWidget {
    Q_OBJECT
public:
    explicit FindingsList(QWidget* parent = nullptr);

    void showFindings(const ConfigModel& model);

signals:
    void keyChosen(const QString& gameName);
};

} // namespace velmorax
