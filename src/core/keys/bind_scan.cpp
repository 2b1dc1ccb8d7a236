/*
 * Finds a key's existing bind by scanning a config file's fields for the first one starting with
 * bind "KEY". The comparison is case-sensitive and stops at the first hit.
 */
#include "core/keys/bind_scan.h"

#include "core/platform/field_reader.h"

namespace velmorax {

std::string bindSearchText(std::string_view key) {
    std::string text = "bind \"";
    text.append(key).append("\"");
    return text;
}

std::optional<std::string> findBindField(const std::filesystem::path& configFile,
                                         std::string_view searchText) {
    FieldFileReader reader(configFile);
    while (const auto field = reader.next()) {
        if (field->starts_with(searchText)) {
            return std::string(*field);
        }
    }
    return std::nullopt;
}

} // namespace velmorax
