/*
 * Implements the checks every script window makes before writing. Each shows its own notice when a
 * check fails and returns false, so callers chain them with && or || and stop at the first notice
 * shown.
 */
#include "core/scripts/script_conventions.h"

#include "core/console/game_text.h"
#include "core/scripts/messages.h"

namespace velmorax {

bool confirmGenerate(Prompts& prompts) {
    // Any answer other than Yes leads to the cancel notice.
    if (prompts.show(messages::kConfirmGenerate) == Answer::Yes) {
        return true;
    }
    prompts.show(messages::kGenerationCancelled);
    return false;
}

bool requireKey(Prompts& prompts, std::string_view keyBox) {
    if (hasKey(keyBox)) {
        return true;
    }
    prompts.show(messages::kKeyMissing);
    return false;
}

bool refuseQuotes(Prompts& prompts, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (text.find('"') != std::string_view::npos) {
            prompts.show(messages::kQuoteRefused);
            return false;
        }
    }
    return true;
}

bool refuseBadKeys(Prompts& prompts, std::initializer_list<std::string_view> keys) {
    // Quotes are checked across all keys first, so a quote in a later key is reported before a
    // too-long earlier key.
    if (!refuseQuotes(prompts, keys)) {
        return false;
    }
    for (const std::string_view key : keys) {
        // The length is counted in characters, not bytes, so a key of exactly kMaxKeyName
        // characters still passes.
        if (characterCount(key) > kMaxKeyName) {
            prompts.show(messages::kKeyTooLong);
            return false;
        }
    }
    return true;
}

} // namespace velmorax
