/*
 * Drives the key window through RunState.capturedKey. beginKeyWindow clears it, applyKeyOutcome
 * fills it from a translated event, and checkBindConflict may clear it again at close. captureKey
 * repeats the window until a key survives all three steps.
 */
#include "core/keys/capture_key.h"

#include "core/keys/bind_scan.h"
#include "core/platform/code_page.h"
#include "core/platform/game_files.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/text_file.h"

namespace velmorax {

void beginKeyWindow(RunState& state) {
    state.capturedKey = kNothing;
}

bool applyKeyOutcome(const KeyOutcome& outcome, RunState& state, Prompts& prompts) {
    switch (outcome.kind) {
    case KeyOutcome::Kind::Captured:
        state.capturedKey = outcome.name;
        for (const Message& notice : outcome.notices) {
            prompts.show(notice);
        }
        return true;
    case KeyOutcome::Kind::UnlistedCode:
        // The window closes without storing a name, so capturedKey stays kNothing and captureKey
        // shows the window again.
        prompts.show(messages::unlistedCodeWarning(outcome.code));
        return true;
    case KeyOutcome::Kind::Ignored:
        break;
    }
    return false;
}

void checkBindConflict(RunState& state, Prompts& prompts) {
    const auto field = findBindField(pathFromUtf8(state.gameFile(kConfigFileName)),
                                     bindSearchText(state.capturedKey));
    if (!field) {
        return;
    }
    if (prompts.show(messages::bindOverwriteQuestion(decodeText(*field))) == Answer::No) {
        // Clearing the key here makes captureKey loop and show the window once more.
        state.capturedKey = kNothing;
    }
}

std::string captureKey(RunState& state, const std::function<void()>& showKeyWindow) {
    do {
        beginKeyWindow(state);
        showKeyWindow();
    } while (state.capturedKey == kNothing);
    return state.capturedKey;
}

} // namespace velmorax
