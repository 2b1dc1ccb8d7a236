#include "gamedir/path_store.h"

#include "generators/helper_call.h"
#include "platform/text_file.h"

namespace velmorax {

namespace {

std::string pathStorePath(const RunState& state) {
    return state.workingDir + std::string(kPathStoreName);
}

} // namespace

bool readPathStore(RunState& state) {
    const auto field = readFirstField(pathFromUtf8(pathStorePath(state)));
    // An empty first field names no directory; taking it would put the game's files into the
    // working directory.
    if (!field || field->empty()) {
        return false;
    }
    state.gameDir = *field;
    return true;
}

std::string pathStoreText(const std::string& gameDir) {
    const bool needsQuotes =
        gameDir.find(',') != std::string::npos || (!gameDir.empty() && gameDir.front() == ' ');
    const std::string field = needsQuotes ? '"' + gameDir + '"' : gameDir;
    return field + std::string(kCrLf);
}

bool writePathStore(const RunState& state) {
    return replaceFile(pathFromUtf8(pathStorePath(state)), pathStoreText(state.gameDir)).ok;
}

void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher) {
    launchHelperAndReport(launcher, prompts, setupCall(), state.workingDir);
}

} // namespace velmorax
