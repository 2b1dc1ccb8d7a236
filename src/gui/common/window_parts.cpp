#include "gui/common/window_parts.h"

#include "gui/common/key_box.h"
#include "gui/common/window_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace velmorax {

namespace {

// The translation context of the parts that several windows share.
struct WindowParts {
    Q_DECLARE_TR_FUNCTIONS(WindowParts)
};

// QScrollArea caps its size hint at a few dozen lines; this one asks for all of its content, so
// that the window shows everything where the screen has room, and it may shrink to a few lines.
class ScrollingPane final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }

    QSize minimumSizeHint() const override {
        const int scrollBar = verticalScrollBar()->sizeHint().width();
        return {widget()->minimumSizeHint().width() + scrollBar + 2 * frameWidth(),
                4 * fontMetrics().height()};
    }
};

} // namespace

void setUpScriptWindow(QWidget& window, const char* name, UiText caption) {
    window.setObjectName(QLatin1String(name));
    window.setAttribute(Qt::WA_DeleteOnClose);
    applyWindowFrame(window, {});
    setUiText(window, "windowTitle", std::move(caption));
    keepCaptionWhole(window);
}

QPushButton* makeButton(QWidget* parent, const char* name, UiText caption, UiText tooltip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    setUiText(*button, "text", std::move(caption));
    setUiText(*button, "toolTip", std::move(tooltip));
    // Enter presses the button that has the focus, as in a dialog. Enter elsewhere in the
    // window reaches the window's default button, where it has one (ButtonRoles).
    button->setAutoDefault(true);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, UiText text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    setUiText(*label, "text", std::move(text));
    return label;
}

QScrollArea* makeScrollingPane(QWidget* parent, QWidget* content) {
    auto* pane = new ScrollingPane(parent);
    pane->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: the focus goes straight to the controls, and the area
    // scrolls to the one that takes it.
    pane->setFocusPolicy(Qt::NoFocus);
    pane->setWidgetResizable(true);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setWidget(content);
    return pane;
}

QLineEdit* makeExplainedKeyBox(QWidget* parent, const char* name) {
    QLineEdit* box = makeKeyBox(parent, name);
    setUiText(*box, "toolTip", [] { return WindowParts::tr("aktuell gewählte Taste"); });
    return box;
}

QPushButton* makeChooseKeyButton(QWidget* parent, const char* name, KeyButtonTooltip tooltip) {
    UiText shownTooltip = [] {
        return WindowParts::tr("Drücken, um Tastenauswahlfenster zu öffnen");
    };
    return makeButton(
        parent, name, [] { return WindowParts::tr("Taste wählen"); },
        tooltip == KeyButtonTooltip::Shown ? shownTooltip : UiText());
}

QMenu* extrasMenu(QMenuBar& menuBar) {
    if (auto* menu = menuBar.findChild<QMenu*>(QStringLiteral("extras"))) {
        return menu;
    }
    QMenu* menu = menuBar.addMenu(QString());
    menu->setObjectName(QStringLiteral("extras"));
    setUiText(*menu, "title", [] { return WindowParts::tr("Extras"); });
    return menu;
}

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace velmorax
