#pragma once

#include "core/gamefiles/game_writes.h"
#include "gui/common/script_windows.h"
#include "gui/common/window_style.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <typeindex>

namespace velmorax {

class KeyCapture;
class WindowSet;

// What every window of the program is given.
struct WindowServices {
    RunState& state;
    Prompts& prompts;
    Launcher& launcher;
    KeyCapture& keyCapture;
    RunningGame& runningGame;
    WindowSet& windows;

    // What a script window's flow is given: these services, the window's notice line and what
    // to do when its helper fails.
    ScriptServices scriptServices(SavedNotice saved = {},
                                  std::function<void()> helperFailed = {}) const {
        return {state, prompts, runningGame, launcher, std::move(saved), std::move(helperFailed)};
    }
};

// Keeps the one instance of each modeless window. A window that was closed (and so deleted)
// is created afresh by the next show.
class WindowSet {
public:
    WindowSet(WindowServices services, QWidget* owner)
        : m_services(services)
        , m_owner(owner) {}

    // Shows the window of the given class, creating it when none is open. The class is
    // constructed as Window(WindowServices&, QWidget* parent). A new window takes the size it
    // needs within the screen and opens beside the owner, unless it placed itself.
    template <class Window> Window* show() {
        QPointer<QWidget>& slot = m_windows[std::type_index(typeid(Window))];
        if (slot.isNull()) {
            slot = new Window(m_services, m_owner);
            fitOnScreen(*slot);
            if (m_owner != nullptr && !slot->testAttribute(Qt::WA_Moved)) {
                placeBeside(*slot, *m_owner);
            }
        }
        slot->show();
        slot->raise();
        slot->activateWindow();
        return static_cast<Window*>(slot.data());
    }

    // The open instance of a window, or null.
    template <class Window> Window* find() const {
        const auto it = m_windows.find(std::type_index(typeid(Window)));
        return it == m_windows.end() ? nullptr : static_cast<Window*>(it->second.data());
    }

    // The composition root names the window of each kind, so that a window that offers
    // scripts needs to know none of them.
    template <class Window> void addScriptWindow(ScriptWindowKind kind) {
        m_scriptWindows[kind] = [](WindowSet& set) -> KeyedScriptWindow* {
            return set.show<Window>();
        };
    }
    // Shows the script window of the kind; null when none was added for it.
    KeyedScriptWindow* showScriptWindow(ScriptWindowKind kind) {
        const auto it = m_scriptWindows.find(kind);
        return it == m_scriptWindows.end() ? nullptr : it->second(*this);
    }

    WindowServices& services() { return m_services; }

private:
    WindowServices m_services;
    QWidget* m_owner;
    std::map<std::type_index, QPointer<QWidget>> m_windows;
    std::map<ScriptWindowKind, std::function<KeyedScriptWindow*(WindowSet&)>> m_scriptWindows;
};

} // namespace velmorax
