#include "config/command_line.h"

#include "config/config_model.h"
#include "gamedir/path_store.h"
#include "platform/app_identity.h"
#include "platform/game_files.h"
#include "platform/text_file.h"

#include <filesystem>
#include <system_error>

namespace velmorax {

namespace {

constexpr std::string_view kHelp =
    "Aufruf: velmorax [OPTION]\n"
    "Schreibt Tastenbelegungs-Scripte für Counter-Strike 1.x. Ohne Option öffnet sich das\n"
    "Hauptfenster.\n"
    "\n"
    "  --binds [SPIELORDNER]  die Tastenbelegungen, die nach dem Start des Spiels gelten:\n"
    "                         Taste, Befehl und Datei:Zeile, durch Tabulatoren getrennt\n"
    "  --check [SPIELORDNER]  die Auffälligkeiten der Konfiguration, eine je Zeile;\n"
    "                         Rückgabewert 1, wenn es welche gibt, sonst 0\n"
    "  --help                 diese Hilfe\n"
    "  --version              die Version\n"
    "\n"
    "Ohne SPIELORDNER gilt der Ordner, den velmorax.cfg im Arbeitsverzeichnis nennt.\n"
    "Bei falschen Angaben oder einem unbrauchbaren Ordner ist der Rückgabewert 2.\n";

constexpr std::string_view kTryHelp = "„velmorax --help“ zeigt die Optionen.\n";

int usageError(std::ostream& err, const std::string& message) {
    err << "velmorax: " << message << '\n' << kTryHelp;
    return kExitUsage;
}

// The game directory to read: the argument, or the one in velmorax.cfg. Nothing (after a
// message) when there is none or it holds no config.cfg.
std::optional<std::filesystem::path> gameDirectory(const std::vector<std::string>& arguments,
                                                   const std::string& workingDir,
                                                   std::ostream& err) {
    std::string dir;
    if (arguments.size() > 1) {
        dir = arguments[1];
    } else {
        RunState state;
        state.workingDir = workingDir;
        if (!readPathStore(state)) {
            err << "velmorax: Kein Spielordner angegeben, und " << kPathStoreName
                << " im Arbeitsverzeichnis nennt keinen.\n";
            return std::nullopt;
        }
        dir = state.gameDir;
    }
    const std::filesystem::path path = pathFromUtf8(dir);
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        err << "velmorax: Der Ordner „" << dir << "“ existiert nicht.\n";
        return std::nullopt;
    }
    if (!readFileBytes(path / kConfigFileName)) {
        err << "velmorax: Im Ordner „" << dir << "“ ist keine lesbare config.cfg.\n";
        return std::nullopt;
    }
    return path;
}

void printBinds(const ConfigModel& model, std::ostream& out) {
    for (const auto& [key, bind] : model.binds) {
        out << key << '\t' << bind.command << '\t' << bind.place.text() << '\n';
    }
}

int printFindings(const ConfigModel& model, std::ostream& out) {
    for (const Finding& finding : model.findings) {
        out << finding.place.text() << '\t' << finding.message << '\n';
    }
    return model.findings.empty() ? kExitOk : kExitFindings;
}

} // namespace

bool wantsCommandLine(const std::vector<std::string>& arguments) {
    return !arguments.empty() &&
           !(arguments[0].size() > 1 && arguments[0][0] == '-' && arguments[0][1] != '-');
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& workingDir,
                   std::ostream& out, std::ostream& err) {
    if (arguments.empty()) {
        return usageError(err, "Keine Option angegeben.");
    }
    const std::string& option = arguments[0];
    const bool takesFolder = option == "--binds" || option == "--check";
    const bool alone = option == "--help" || option == "--version";
    if (!takesFolder && !alone) {
        return usageError(err, "Unbekannte Option „" + option + "“.");
    }
    if (arguments.size() > (takesFolder ? 2u : 1u)) {
        return usageError(err, "Zu viele Angaben nach „" + option + "“.");
    }
    if (option == "--help") {
        out << kHelp;
        return kExitOk;
    }
    if (option == "--version") {
        out << "velmorax " << versionNumber() << '\n';
        return kExitOk;
    }
    const auto dir = gameDirectory(arguments, workingDir, err);
    if (!dir) {
        return kExitUsage;
    }
    const ConfigModel model = buildConfigModel(*dir);
    if (option == "--binds") {
        printBinds(model, out);
        return kExitOk;
    }
    return printFindings(model, out);
}

} // namespace velmorax
