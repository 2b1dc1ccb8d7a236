#pragma once

#include "platform/prompts.h"

namespace velmorax::messages {

inline const Message kLanguageNotStored{
    VELMORAX_TR_NOOP("Message", "Die Sprache konnte nicht gespeichert werden. Sie gilt nur, bis "
                                "das Programm beendet wird."),
    VELMORAX_TR_NOOP("Message", "Sprache"), Buttons::Ok, Icon::Warning};

} // namespace velmorax::messages
