#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// Every message the script windows show, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kConfirmGenerate{
    VELMORAX_TR_NOOP("Message", "Wollen sie wirklich das Skript generieren?"),
    VELMORAX_TR_NOOP("Message", "Skript fertigstellen?"), Buttons::YesNo, Icon::Question};
inline const Message kGenerationCancelled{
    VELMORAX_TR_NOOP("Message", "Generierung wurde abgebrochen!"),
    VELMORAX_TR_NOOP("Message", "Abbruch"), Buttons::Ok, Icon::Information};
inline const Message kKeyMissing{
    VELMORAX_TR_NOOP("Message",
                     "Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen"),
    VELMORAX_TR_NOOP("Message", "Tastenbelegung fehlt"), Buttons::Ok, Icon::Warning};
inline const Message kQuoteRefused{
    VELMORAX_TR_NOOP("Message", "Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!"),
    VELMORAX_TR_NOOP("Message", "Ungültige Eingabe"), Buttons::Ok, Icon::Warning};

// No title of their own: the box shows the application title.
inline const Message kBothVolumeKeysMissing{
    VELMORAX_TR_NOOP("Message", "Sie müssen erst beide Tasten belegt haben!"), "", Buttons::Ok,
    Icon::Warning};
inline const Message kAttackKeyMissing{
    VELMORAX_TR_NOOP("Message", "Sie müssen erst eine Taste belegt haben!"), "", Buttons::Ok,
    Icon::Warning};

inline const Message kNamesMissing{
    VELMORAX_TR_NOOP("Message", "Es sind noch nicht alle Namen eingetragen"),
    VELMORAX_TR_NOOP("Message", "Unvollständig..."), Buttons::Ok, Icon::Warning};
inline const Message kNameKeysMissing{
    VELMORAX_TR_NOOP("Message", "Es sind noch nicht alle Tasten belegt"),
    VELMORAX_TR_NOOP("Message", "Tastenbelegung fehlerhaft..."), Buttons::Ok, Icon::Warning};

// A file of the game directory could not be written.
inline Message writeFailedMessage(std::string_view path) {
    return withParts({VELMORAX_TR_NOOP("Message", "Konnte Datei %1 nicht schreiben!"),
                      VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {std::string(path)});
}

// A file of the game directory would have grown past the file size limit; it is as it was.
inline Message fileTooLargeMessage(std::string_view path) {
    return withParts(
        {VELMORAX_TR_NOOP("Message", "Konnte Datei %1 nicht schreiben: sie wäre zu groß, die "
                                     "Grenze für Dateigrößen ist erreicht!"),
         VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
         Icon::Error},
        {std::string(path)});
}

// "F → ducking": what a key does now.
inline std::string keyAndCommand(std::string_view key, std::string_view command) {
    std::string text(key);
    text.append(" → ").append(command);
    return text;
}

// The notice's template: the user interface shows it translated (SavedNoticeLabel).
inline constexpr const char* kSavedNoticeTemplate = VELMORAX_TR_NOOP("Message", "Gespeichert: %1");

// The short notice a window shows after it saved, for example
// "Gespeichert: F → ducking (config.cfg)"; without `what` just "Gespeichert: config.cfg".
inline std::string savedNotice(std::string_view what, std::string_view files) {
    std::string saved(files);
    if (!what.empty()) {
        saved = std::string(what).append(" (").append(files).append(")");
    }
    return fillParts(kSavedNoticeTemplate, {saved});
}

// No key name of the game is longer.
inline const Message kKeyTooLong{
    VELMORAX_TR_NOOP("Message", "Tastennamen dürfen höchstens 32 Zeichen lang sein!"),
    VELMORAX_TR_NOOP("Message", "Ungültige Eingabe"), Buttons::Ok, Icon::Warning};

} // namespace velmorax::messages
