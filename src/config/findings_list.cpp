/*
 * Fills the key map's list with one row per finding of a ConfigModel, keeping each finding's key
 * in the row's user role so that a click can emit keyChosen; a model without findings shows one
 * inert placeholder row instead.
 */
#include "config/findings_list.h"

#include "ui/qt_text.h"

namespace velmorax {

FindingsList::FindingsList(QWidget* parent)
    : QListWidget(parent) {
    setObjectName(QStringLiteral("befunde"));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString key = item->data(Qt::UserRole).toString();
        // Findings that concern no key carry an empty key, so clicking them emits nothing.
        if (!key.isEmpty()) {
            emit keyChosen(key);
        }
    });
}

void FindingsList::showFindings(const ConfigModel& model) {
    clear();
    for (const Finding& finding : model.findings) {
        auto* item =
            new QListWidgetItem(toQString(finding.place.text() + "  " + finding.message), this);
        item->setData(Qt::UserRole, toQString(finding.key));
    }
    if (model.findings.empty()) {
        auto* item = new QListWidgetItem(QStringLiteral("Keine Auffälligkeiten."), this);
        item->setFlags(Qt::NoItemFlags);
    }
}

} // namespace velmorax
