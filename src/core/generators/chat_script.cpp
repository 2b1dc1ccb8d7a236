/*
 * Turns the chat window's entries into a start of Chatscript.sub. generateChatScript checks the
 * name, then the text, then the key, asks its question, and hands the call built by chatScriptCall
 * to launchGenerator.
 */
#include "core/generators/chat_script.h"

#include "core/gamefiles/game_writes.h"
#include "core/scripts/script_conventions.h"

namespace velmorax {

HelperCall chatScriptCall(const ChatEntries& entries) {
    // For example, toAll true gives mode 2 (all players) and false gives mode 1 (the own team).
    const int mode = entries.toAll ? 2 : 1;
    return chatCall(mode, entries.keyBox, entries.text, entries.scriptName);
}

Outcome generateChatScript(const ChatEntries& entries, const ScriptServices& services) {
    Prompts& prompts = services.prompts;
    // Only an empty entry is missing: blanks count as content.
    if (entries.scriptName.empty()) {
        prompts.show(messages::kChatNameMissing);
        return Outcome::Refused;
    }
    if (entries.text.empty()) {
        prompts.show(messages::kChatTextMissing);
        return Outcome::Refused;
    }
    if (!checkKeyBox(prompts, entries.keyBox)) {
        return Outcome::Refused;
    }
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    // The notice after success names the key, the script name and both files the chat bind
    // touches.
    return launchGenerator(services, chatScriptCall(entries),
                           {entries.keyBox, entries.scriptName, "config.cfg, velmscripts.cfg"});
}

} // namespace velmorax
