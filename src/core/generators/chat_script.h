#pragma once

#include "core/generators/generator_flow.h"
#include "core/generators/messages.h"

#include <string>

namespace velmorax {

// The entries of the chat window.
struct ChatEntries {
    std::string text;       // the chat line
    std::string scriptName; // the script's name
    std::string keyBox;     // the key box's text
    bool toAll = true;      // all players, else the own team only
};

// The helper call for checked entries: mode (2 all, 1 team), key, text and name.
HelperCall chatScriptCall(const ChatEntries& entries);

// The chat window's OK: name, text and key checks, the question, then Chatscript.sub.
Outcome generateChatScript(const ChatEntries& entries, const ScriptServices& services);

} // namespace velmorax
