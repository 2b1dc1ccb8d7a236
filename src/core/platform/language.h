#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The languages the program speaks. German is its own language, the one its texts are written
// in; every other language is a translation.
enum class Language { German, English };

// "de" or "en": the code in the settings and in the names of the translation files.
std::string_view languageCode(Language language);

// The language of a code such as "en", "en-US", "en_GB.UTF-8" or "de-AT"; none for a language
// without a translation.
std::optional<Language> languageOfCode(std::string_view code);

// The language to speak: the one the player chose, else the first of the system's user
// interface languages (most wanted first) that has a translation, else German.
Language chooseLanguage(std::optional<Language> chosen,
                        const std::vector<std::string>& systemLanguages);

// The environment variable through which the program tells its helper programs the language.
// Unset or unknown means German, so a helper started by hand speaks German.
inline constexpr const char* kLanguageVariable = "VELMORAX_LANGUAGE";

} // namespace velmorax
