#pragma once

#include "core/keys/key_names.h"

#include <functional>
#include <string>

namespace velmorax {

class Prompts;
struct RunState;

// What the key window does, without the window: CapturedKey is reset at every show, set by an
// accepted outcome and checked against config.cfg at every close.

// At every show of the key window: no key yet.
void beginKeyWindow(RunState& state);

// Carries out one translated event: stores a captured name and shows its notices, or shows
// the warning for a code without a name. True when the window closes.
bool applyKeyOutcome(const KeyOutcome& outcome, RunState& state, Prompts& prompts);

// At every close of the key window: when config.cfg already binds the captured key, asks
// whether that bind may be overwritten; No takes the key back. A config.cfg that is missing or
// cannot be read has no bind to offer, and the key is kept.
void checkBindConflict(RunState& state, Prompts& prompts);

// Shows the key window (modally, through showKeyWindow) until it closes with a key, and
// returns that key's name.
std::string captureKey(RunState& state, const std::function<void()>& showKeyWindow);

} // namespace velmorax
