#pragma once

#include "core/platform/prompts.h"

// Every message of the start and the end of a run, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kSetupNotice{VELMORAX_TR_NOOP("Message", "Führe Setup aus!"),
                                  VELMORAX_TR_NOOP("Message", "Aktualisiere velmalias.cfg"),
                                  Buttons::Ok, Icon::None};
inline const Message kQuitQuestion{
    VELMORAX_TR_NOOP("Message", "Wollen sie das Programm wirklich beenden?"),
    VELMORAX_TR_NOOP("Message", "Achtung"), Buttons::YesNo, Icon::Warning};
inline const Message kLanguageNotStored{
    VELMORAX_TR_NOOP("Message", "Die Sprache konnte nicht gespeichert werden. Sie gilt nur, bis "
                                "das Programm beendet wird."),
    VELMORAX_TR_NOOP("Message", "Sprache"), Buttons::Ok, Icon::Warning};

} // namespace velmorax::messages
