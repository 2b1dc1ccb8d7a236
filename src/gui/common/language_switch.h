#pragma once

#include "core/platform/language.h"

#include <string>
#include <vector>

namespace velmorax {

// The system's user interface languages as Qt reports them, most wanted first.
std::vector<std::string> systemLanguages();

// Makes the program speak the language: installs its translation and Qt's own (qtbase) for the
// language in place of the ones installed before, which sends every open window a
// LanguageChange event, and hands the language on to the helper programs it starts.
void useLanguage(Language language);

} // namespace velmorax
