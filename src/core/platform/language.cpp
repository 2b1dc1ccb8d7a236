#include "core/platform/language.h"

namespace velmorax {

std::string_view languageCode(Language language) {
    return language == Language::English ? "en" : "de";
}

std::optional<Language> languageOfCode(std::string_view code) {
    // Only the language part counts: it ends at a region, a code set or a modifier.
    const std::string_view primary = code.substr(0, code.find_first_of("-_.@"));
    for (const Language language : {Language::German, Language::English}) {
        if (primary == languageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language chooseLanguage(std::optional<Language> chosen,
                        const std::vector<std::string>& systemLanguages) {
    if (chosen) {
        return *chosen;
    }
    for (const std::string& code : systemLanguages) {
        if (const auto language = languageOfCode(code)) {
            return *language;
        }
    }
    return Language::German;
}

} // namespace velmorax
