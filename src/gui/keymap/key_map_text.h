#pragma once

#include "core/keymap/config_model.h"
#include "core/keymap/key_map.h"

#include <QString>

namespace velmorax {

// The key map's texts that the core makes in German, in the user interface's language.

// A finding's message.
QString findingMessage(const Finding& finding);
// What a key's bind means: the known meaning translated, a command as it is.
QString meaningText(const KeyInfo& info);
// The hover text of a key.
QString keySummaryText(const KeyInfo& info);

} // namespace velmorax
