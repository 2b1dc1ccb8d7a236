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

// Every file of an undo was appended to and changed outside Velmorax before the end of what
// was appended, so no bytes of before are left to cut back to.
inline Message unrestorableMessage(std::string_view file) {
    return withParts({VELMORAX_TR_NOOP("Message", "Der alte Stand von %1 lässt sich nicht "
                                                  "wiederherstellen: die Datei wurde seitdem "
                                                  "außerhalb von Velmorax geändert. Es wurde "
                                                  "nichts verändert."),
                      VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error},
                     {std::string(file)});
}

} // namespace velmorax::messages
