#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// The texts of the key map: its message boxes and the findings, one line each.
namespace velmorax::messages {

// The findings, one line each: a German template per kind, in which %1, %2 … stand for the
// key, the file or the alias. The core fills them in; the user interface translates the
// template (findingTemplate) and fills in the same parts (Finding::parts).
inline constexpr const char* kKeyBoundTwice =
    VELMORAX_TR_NOOP("Message", "Taste „%1“ ist in %2 anders belegt; die spätere Belegung gilt");
inline constexpr const char* kUndefinedAlias =
    VELMORAX_TR_NOOP("Message", "Taste „%1“ ruft „%2“ auf, das nirgends definiert ist");
inline constexpr const char* kMissingExec = VELMORAX_TR_NOOP("Message", "Die Datei „%1“ fehlt");
inline constexpr const char* kUnreadableExec =
    VELMORAX_TR_NOOP("Message", "Die Datei „%1“ kann nicht gelesen werden");
inline constexpr const char* kExecRefused =
    VELMORAX_TR_NOOP("Message", "exec „%1“ wird vom Spiel abgelehnt");
inline constexpr const char* kExecCycle =
    VELMORAX_TR_NOOP("Message", "exec „%1“ ruft eine Datei auf, die gerade läuft (Schleife)");
inline constexpr const char* kExecTooDeep =
    VELMORAX_TR_NOOP("Message", "exec „%1“ ist zu tief verschachtelt");
inline constexpr const char* kTooMuchExec =
    VELMORAX_TR_NOOP("Message", "Zu viele exec-Aufrufe; die Auswertung endet hier");
inline constexpr const char* kLongLineFinding =
    VELMORAX_TR_NOOP("Message", "Zeile länger als 1023 Zeichen; das Spiel schneidet sie ab");
inline constexpr const char* kSelfAlias =
    VELMORAX_TR_NOOP("Message", "Alias „%1“ ruft sich selbst auf");
inline constexpr const char* kUnknownKey =
    VELMORAX_TR_NOOP("Message", "Eine Taste „%1“ kennt das Spiel nicht");
inline constexpr const char* kCapitalKey = VELMORAX_TR_NOOP(
    "Message", "„%1“ ist ein Großbuchstabe und löst nie aus; die Taste heißt „%2“");

// "Bind entfernen".
inline Message removeBindQuestion(std::string_view key) {
    return withParts(
        {VELMORAX_TR_NOOP("Message", "Die Belegung der Taste „%1“ aus config.cfg entfernen?"),
         VELMORAX_TR_NOOP("Message", "Bind entfernen"), Buttons::YesNo, Icon::Question},
        {std::string(key)});
}
// A file that runs after config.cfg binds the key too, so it would keep a bind.
inline Message removeBindQuestion(std::string_view key, std::string_view laterFile, int line) {
    return withParts(
        {VELMORAX_TR_NOOP("Message", "Die Taste „%1“ wird auch in %2 belegt (Zeile %3), und diese "
                                     "Belegung gilt weiter.\rTrotzdem die Zeilen aus config.cfg "
                                     "entfernen?"),
         VELMORAX_TR_NOOP("Message", "Bind entfernen"), Buttons::YesNo, Icon::Question},
        {std::string(key), std::string(laterFile), std::to_string(line)});
}
inline Message noBindToRemove(std::string_view key) {
    return withParts(
        {VELMORAX_TR_NOOP("Message", "In config.cfg steht keine Belegung der Taste „%1“."),
         VELMORAX_TR_NOOP("Message", "Bind entfernen"), Buttons::Ok, Icon::Information},
        {std::string(key)});
}

} // namespace velmorax::messages
