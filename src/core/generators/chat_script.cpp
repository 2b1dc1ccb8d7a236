#include "core/generators/chat_script.h"

#include "core/gamefiles/game_writes.h"
#include "core/scripts/script_conventions.h"

namespace velmorax {

HelperCall chatScriptCall(const ChatEntries& entries) {
    const int mode = entries.toAll ? 2 : 1;
    return chatCall(mode, entries.keyBox, entries.text, entries.scriptName);
}

GeneratorOutcome generateChatScript(const ChatEntries& entries, const GeneratorServices& services) {
    Prompts& prompts = services.prompts;
    // Only an empty entry is missing: blanks count as content.
    if (entries.scriptName.empty()) {
        prompts.show(messages::kChatNameMissing);
        return GeneratorOutcome::Stopped;
    }
    if (entries.text.empty()) {
        prompts.show(messages::kChatTextMissing);
        return GeneratorOutcome::Stopped;
    }
    if (!checkKeyBox(prompts, entries.keyBox) || !confirmGenerate(prompts)) {
        return GeneratorOutcome::Stopped;
    }
    return launchGenerator(services, chatScriptCall(entries),
                           {entries.keyBox, entries.scriptName, "config.cfg, velmscripts.cfg"});
}

} // namespace velmorax
