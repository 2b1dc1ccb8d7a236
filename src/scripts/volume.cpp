/*
 * Generates the volume-key pair and the quiet-attack bind. Both build their bind lines up front
 * and share one flow: confirm first, then check the keys, then append.
 */
#include "scripts/volume.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmorax {

namespace {

// Both sections ask first; after Yes every key must be set and free of quotes.
Outcome askThenAppend(const RunState& state, Prompts& prompts,
                      std::initializer_list<std::string_view> keys, const Message& keyMissing,
                      const std::vector<std::string>& bindLines) {
    // The question comes before the key checks here, so a missing key is reported only after Yes.
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    for (const std::string_view key : keys) {
        // The first unset key stops the flow with the caller's own message. Quotes are checked
        // only once all keys are set.
        if (!hasKey(key)) {
            prompts.show(keyMissing);
            return Outcome::Refused;
        }
    }
    if (!refuseQuotes(prompts, keys)) {
        return Outcome::Refused;
    }
    if (!appendBindLinesOrReport(state, prompts, bindLines)) {
        return Outcome::WriteFailed;
    }
    return Outcome::Generated;
}

} // namespace

Outcome generateVolumePair(const RunState& state, Prompts& prompts, const VolumePair& keys) {
    // The louder key gets volup and the quieter key gets voldown, in that order in config.cfg.
    return askThenAppend(state, prompts, {keys.louder, keys.quieter},
                         messages::kBothVolumeKeysMissing,
                         {bindLine(keys.louder, "volup"), bindLine(keys.quieter, "voldown")});
}

Outcome generateQuietAttack(const RunState& state, Prompts& prompts, const std::string& key) {
    return askThenAppend(state, prompts, {key}, messages::kAttackKeyMissing,
                         {bindLine(key, "+schuss")});
}

} // namespace velmorax
