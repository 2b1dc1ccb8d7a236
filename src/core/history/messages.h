#pragma once

#include "core/platform/prompts.h"

#include <string>
#include <string_view>

// Every message the history shows, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kUndoFailed{
    VELMORAX_TR_NOOP("Message", "Der alte Stand konnte nicht wiederhergestellt werden."),
    VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error};

// A snapshot an undo needs is gone.
inline Message snapshotMissingMessage(std::string_view file) {
    return withParts({VELMORAX_TR_NOOP("Message", "Die Sicherung von %1 fehlt im Ordner "
                                                  "velmorax-backup. Es wurde nichts verändert."),
                      VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error},
                     {std::string(file)});
}

} // namespace velmorax::messages
