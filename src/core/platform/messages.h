#pragma once

#include "core/platform/prompts.h"

// The messages of the platform seams; the tests import them.
namespace velmorax::messages {

// Asked before anything is written into the game directory while the game runs.
inline const Message kGameRunning{
    VELMORAX_TR_NOOP(
        "Message",
        "Counter-Strike läuft gerade. Das Spiel überschreibt die config.cfg beim Beenden, neue "
        "Einträge gingen dann verloren.\rBitte beenden Sie zuerst das Spiel.\r\rTrotzdem "
        "speichern?"),
    VELMORAX_TR_NOOP("Message", "Spiel läuft"), Buttons::YesNo, Icon::Warning, DefaultButton::No};

} // namespace velmorax::messages
