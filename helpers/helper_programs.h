#pragma once

#include "core/generators/helper_call.h"
#include "helper_kit.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmorax::helpers {

// The alias file: the marker line, then the commands the windows bind keys to.
std::vector<std::string> aliasFileLines();

// The alias a chat script defines: "chat_" and the script name, with every character but
// letters, digits, '_' and '-' turned into '_', at most 31 characters. Empty for an empty name.
std::string chatAliasName(std::string_view scriptName);
// The radio command of a menu (1 to 3) and item.
std::string_view radioCommand(int menu, int item);
// The command an other-script action (1 to 6) binds.
std::string_view otherCommand(int action);

// The five programs.
void setupProgram(const Arguments& arguments, const std::string& workingDir);
void chatProgram(const Arguments& arguments, const std::string& workingDir);
void radioProgram(const Arguments& arguments, const std::string& workingDir);
void buyProgram(const Arguments& arguments, const std::string& workingDir);
void otherProgram(const Arguments& arguments, const std::string& workingDir);

} // namespace velmorax::helpers
