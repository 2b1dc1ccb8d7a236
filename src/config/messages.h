#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

namespace velmorax::config_messages {

// The texts of the findings, one line each.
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

} // namespace velmorax::config_messages
