#pragma once

#include "platform/prompts.h"

// Every message of the start and the end of a run, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kSetupNotice{"Führe Setup aus!", "Aktualisiere velmalias.cfg", Buttons::Ok,
                                  Icon::None};
inline const Message kQuitQuestion{"Wollen sie das Programm wirklich beenden?", "Achtung",
                                   Buttons::YesNo, Icon::Warning};

} // namespace velmorax::messages
