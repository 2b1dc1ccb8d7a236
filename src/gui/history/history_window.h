#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace velmorax {

struct WindowServices;

// A change's text as the journal keeps it (German), in the language of the user interface:
// the texts Velmorax writes are known; any other stays as it is.
QString changeText(const std::string& text);

// The window "Verlauf": the changes Velmorax made to the game directory, newest first, what
// the selected one did as a line diff, and the way back to the state before it.
class HistoryWindow final : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(WindowServices& services, QWidget* parent);

    // Reads the journal again and lists it.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHeaderTexts();
    void showDiff();
    void undoSelected();
    QString selectedId() const;

    WindowServices& m_services;
    QTreeWidget* m_list;
    QPushButton* m_back;
    QPlainTextEdit* m_diff;
    QLabel* m_note;
};

} // namespace velmorax
