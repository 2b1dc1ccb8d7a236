#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmorax {

// What a bind of the key begins with: bind "KEY" (the closing quote included, so "a" does not
// find a bind of "alt").
std::string bindSearchText(std::string_view key);

// The first field of a config file that begins with the search text, in the file's code page.
// Nothing when no field does, or when the file cannot be opened or read.
std::optional<std::string> findBindField(const std::filesystem::path& configFile,
                                         std::string_view searchText);

} // namespace velmorax
