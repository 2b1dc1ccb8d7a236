#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// The texts of the key map: its message boxes and the findings, one line each.
namespace velmorax::messages {

// The findings.
inline std::string keyBoundTwice(std::string_view key, std::string_view winner) {
    return "Taste „" + std::string(key) + "“ ist in " + std::string(winner) +
           " anders belegt; die spätere Belegung gilt";
}
inline std::string undefinedAlias(std::string_view key, std::string_view name) {
    return "Taste „" + std::string(key) + "“ ruft „" + std::string(name) +
           "“ auf, das nirgends definiert ist";
}
inline std::string missingExec(std::string_view file) {
    return "Die Datei „" + std::string(file) + "“ fehlt";
}
inline std::string execRefused(std::string_view file) {
    return "exec „" + std::string(file) + "“ wird vom Spiel abgelehnt";
}
inline std::string execCycle(std::string_view file) {
    return "exec „" + std::string(file) + "“ ruft eine Datei auf, die gerade läuft (Schleife)";
}
inline std::string execTooDeep(std::string_view file) {
    return "exec „" + std::string(file) + "“ ist zu tief verschachtelt";
}
inline const std::string kLongLine = "Zeile länger als 1023 Zeichen; das Spiel schneidet sie ab";
inline std::string selfAlias(std::string_view name) {
    return "Alias „" + std::string(name) + "“ ruft sich selbst auf";
}
inline std::string unknownKey(std::string_view key) {
    return "Eine Taste „" + std::string(key) + "“ kennt das Spiel nicht";
}
inline std::string capitalKey(std::string_view key, std::string_view lower) {
    return "„" + std::string(key) + "“ ist ein Großbuchstabe und löst nie aus; die Taste heißt „" +
           std::string(lower) + "“";
}

// "Bind entfernen".
inline Message removeBindQuestion(std::string_view key) {
    return {"Die Belegung der Taste „" + std::string(key) + "“ aus config.cfg entfernen?",
            "Bind entfernen", Buttons::YesNo, Icon::Question};
}
// A file that runs after config.cfg binds the key too, so it would keep a bind.
inline Message removeBindQuestion(std::string_view key, std::string_view laterFile, int line) {
    return {"Die Taste „" + std::string(key) + "“ wird auch in " + std::string(laterFile) +
                " belegt (Zeile " + std::to_string(line) +
                "), und diese Belegung gilt weiter.\rTrotzdem die Zeilen aus config.cfg entfernen?",
            "Bind entfernen", Buttons::YesNo, Icon::Question};
}
inline Message noBindToRemove(std::string_view key) {
    return {"In config.cfg steht keine Belegung der Taste „" + std::string(key) + "“.",
            "Bind entfernen", Buttons::Ok, Icon::Information};
}

} // namespace velmorax::messages
