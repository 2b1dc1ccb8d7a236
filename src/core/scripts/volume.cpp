/*
 * Gives both volume sections one shared path: ask first, check that every key is set, check each
 * key for quotes and length, make sure the game files may be written, then append all binds under
 * one history change. Each section only supplies its binds and its missing-key message.
 */
#include "core/scripts/volume.h"
#include "core/scripts/messages.h"
#include "core/scripts/script_conventions.h"

#include "core/gamefiles/messages.h"

#include <vector>

namespace velmorax {

namespace {

// Both sections ask first; after Yes every key must be set and free of quotes.
Outcome askThenAppend(const ScriptServices& services, const Message& keyMissing,
                      const std::vector<KeyCommand>& binds) {
    Prompts& prompts = services.prompts;
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    // Every key is checked for being set before any is checked for quotes or length. A missing key
    // is therefore reported with the section's own message first.
    for (const KeyCommand& bind : binds) {
        if (!hasKey(bind.key)) {
            prompts.show(keyMissing);
            return Outcome::Refused;
        }
    }
    for (const KeyCommand& bind : binds) {
        // One key per call, so each key gets its quote check and then its length check before the
        // next key is looked at.
        if (!refuseBadKeys(prompts, {bind.key})) {
            return Outcome::Refused;
        }
    }
    if (!mayWriteGameFiles(services.runningGame, prompts)) {
        return Outcome::Cancelled;
    }
    history::Change change(services.state.gameDir, history::kVolumeChange);
    return appendBindsAndTell(services.prompts, services.saved, change, binds);
}

} // namespace

Outcome generateVolumePair(const ScriptServices& services, const VolumePair& keys) {
    return askThenAppend(services, messages::kBothVolumeKeysMissing,
                         {{keys.louder, "volup"}, {keys.quieter, "voldown"}});
}

Outcome generateQuietAttack(const ScriptServices& services, const std::string& key) {
    return askThenAppend(services, messages::kAttackKeyMissing, {{key, "+schuss"}});
}

} // namespace velmorax
