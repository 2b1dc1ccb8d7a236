#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// Every message the script windows show, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kConfirmGenerate{"Wollen sie wirklich das Skript generieren?",
                                      "Skript fertigstellen?", Buttons::YesNo, Icon::Question};
inline const Message kGenerationCancelled{"Generierung wurde abgebrochen!", "Abbruch", Buttons::Ok,
                                          Icon::Information};
inline const Message kKeyMissing{
    "Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen",
    "Tastenbelegung fehlt", Buttons::Ok, Icon::Warning};
inline const Message kQuoteRefused{
    "Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!", "Ungültige Eingabe",
    Buttons::Ok, Icon::Warning};

// No title of their own: the box shows the application title.
inline const Message kBothVolumeKeysMissing{"Sie müssen erst beide Tasten belegt haben!", "",
                                            Buttons::Ok, Icon::Warning};
inline const Message kAttackKeyMissing{"Sie müssen erst eine Taste belegt haben!", "", Buttons::Ok,
                                       Icon::Warning};

inline const Message kNamesMissing{"Es sind noch nicht alle Namen eingetragen", "Unvollständig...",
                                   Buttons::Ok, Icon::Warning};
inline const Message kNameKeysMissing{"Es sind noch nicht alle Tasten belegt",
                                      "Tastenbelegung fehlerhaft...", Buttons::Ok, Icon::Warning};

// A file of the game directory could not be written.
inline Message writeFailedMessage(std::string_view path) {
    std::string text = "Konnte Datei ";
    text.append(path).append(" nicht schreiben!");
    return {text, "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error};
}

// "F → ducking": what a key does now.
inline std::string keyAndCommand(std::string_view key, std::string_view command) {
    std::string text(key);
    text.append(" → ").append(command);
    return text;
}

// The short notice a window shows after it saved, for example
// "Gespeichert: F → ducking (config.cfg)"; without `what` just "Gespeichert: config.cfg".
inline std::string savedNotice(std::string_view what, std::string_view files) {
    std::string text = "Gespeichert: ";
    if (what.empty()) {
        return text.append(files);
    }
    text.append(what).append(" (").append(files).append(")");
    return text;
}

// No key name of the game is longer.
inline const Message kKeyTooLong{"Tastennamen dürfen höchstens 32 Zeichen lang sein!",
                                 "Ungültige Eingabe", Buttons::Ok, Icon::Warning};

} // namespace velmorax::messages
