/*
 * Holds the Yes/No warning shown before saving while the game runs, with No as the button Enter
 * presses.
 */
#pragma once

#include "platform/prompts.h"

namespace velmorax::messages {

inline const Message kGameRunning{
    "Counter-Strike läuft gerade. Das Spiel überschreibt die config.cfg beim Beenden, neue "
    "Einträge gingen dann verloren.\rBitte beenden Sie zuerst das Spiel.\r\rTrotzdem speichern?",
    "Spiel läuft", Buttons::YesNo, Icon::Warning, DefaultButton::No};

} // namespace velmorax::messages
