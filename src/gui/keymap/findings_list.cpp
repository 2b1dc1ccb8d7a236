/*
 * Lists a ConfigModel's findings, one item each showing its place and translated message, and
 * emits keyChosen with the key stored under Qt::UserRole when an item with a key is clicked. The
 * model pointer is kept so that a change of language can rebuild the items and restore the current
 * row.
 */
#include "gui/keymap/findings_list.h"

#include "gui/common/qt_text.h"
#include "gui/keymap/key_map_text.h"

#include <QEvent>

namespace velmorax {

FindingsList::FindingsList(QWidget* parent)
    : QListWidget(parent) {
    setObjectName(QStringLiteral("befunde"));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString key = item->data(Qt::UserRole).toString();
        // A finding without a key stores an empty string, and the placeholder stores nothing.
        // Neither emits keyChosen.
        if (!key.isEmpty()) {
            emit keyChosen(key);
        }
    });
}

void FindingsList::showFindings(const ConfigModel& model) {
    m_model = &model;
    clear();
    for (const Finding& finding : model.findings) {
        auto* item = new QListWidgetItem(
            toQString(finding.place.text()) + QStringLiteral("  ") + findingMessage(finding), this);
        item->setData(Qt::UserRole, toQString(finding.key));
    }
    if (model.findings.empty()) {
        auto* item = new QListWidgetItem(tr("Keine Auffälligkeiten."), this);
        // With no flags, the placeholder cannot be selected or clicked.
        item->setFlags(Qt::NoItemFlags);
    }
}

void FindingsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && m_model != nullptr) {
        const int row = currentRow();
        showFindings(*m_model);
        // The row is restored by number, which holds because rebuilding from the same model gives
        // the same order.
        setCurrentRow(row);
    }
    QListWidget::changeEvent(event);
}

} // namespace velmorax
