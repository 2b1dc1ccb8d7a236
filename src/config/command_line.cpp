/*
 * Runs the command line instead of the window. It checks the option, finds the game folder from
 * the argument or from the path store in the working folder, and builds the config model. It then
 * prints the model's binds or findings as tab-separated lines with escaped fields. Errors about
 * the arguments or the folder go to err with exit code 2, and every text for the player passes
 * through the translation function the caller gives.
 */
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

// Only marked for translation here; runCommandLine translates it when it prints --help.
constexpr const char* kHelp = VELMORAX_TR_NOOP(
    "Message",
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
    "Bei falschen Angaben oder einem unbrauchbaren Ordner ist der Rückgabewert 2.\n");

constexpr const char* kTryHelp =
    VELMORAX_TR_NOOP("Message", "„velmorax --help“ zeigt die Optionen.");

// A message about the arguments or the folder, on a line of its own.
void complain(std::ostream& err, const TextTranslation& translate, const TextPiece& message) {
    err << "velmorax: " << translate(message) << '\n';
}

// Each usage error prints its message, then the hint to --help, and gives exit code 2.
int usageError(std::ostream& err, const TextTranslation& translate, const TextPiece& message) {
    complain(err, translate, message);
    err << translate({kTryHelp}) << '\n';
    return kExitUsage;
}

// The game directory to read: the argument, or the one in velmorax.cfg. Nothing (after a
// message) when there is none or it holds no config.cfg.
std::optional<std::filesystem::path> gameDirectory(const std::vector<std::string>& arguments,
                                                   const std::string& workingDir, std::ostream& err,
                                                   const TextTranslation& translate) {
    std::string dir;
    // arguments[0] is the option, so the folder, when given, is the second argument.
    if (arguments.size() > 1) {
        dir = arguments[1];
    } else {
        // A fresh run state holding only the working folder, which is all readPathStore needs to
        // find velmorax.cfg there.
        RunState state;
        state.workingDir = workingDir;
        if (!readPathStore(state)) {
            complain(err, translate,
                     {VELMORAX_TR_NOOP("Message", "Kein Spielordner angegeben, und %1 im "
                                                  "Arbeitsverzeichnis nennt keinen."),
                      {std::string(kPathStoreName)}});
            return std::nullopt;
        }
        dir = state.gameDir;
    }
    const std::filesystem::path path = pathFromUtf8(dir);
    std::error_code error;
    // The error_code overload keeps a bad path from throwing; such a path then counts as no
    // folder.
    if (!std::filesystem::is_directory(path, error)) {
        complain(err, translate,
                 {VELMORAX_TR_NOOP("Message", "Der Ordner „%1“ existiert nicht."), {dir}});
        return std::nullopt;
    }
    // The folder must hold a readable config.cfg, since building the model starts from it.
    if (!readFileBytes(path / kConfigFileName)) {
        complain(
            err, translate,
            {VELMORAX_TR_NOOP("Message", "Im Ordner „%1“ ist keine lesbare config.cfg."), {dir}});
        return std::nullopt;
    }
    return path;
}

// One line per bind, with key, command and place each escaped so that no field holds a tab or a
// line end.
void printBinds(const ConfigModel& model, std::ostream& out) {
    for (const auto& [key, bind] : model.binds) {
        out << printableField(key) << '\t' << printableField(bind.command) << '\t'
            << printableField(bind.place.text()) << '\n';
    }
}

int printFindings(const ConfigModel& model, std::ostream& out, const TextTranslation& translate) {
    for (const Finding& finding : model.findings) {
        out << printableField(finding.place.text()) << '\t'
            << printableField(translate(findingPiece(finding))) << '\n';
    }
    // 1 when any finding was printed, else 0.
    return model.findings.empty() ? kExitOk : kExitFindings;
}

} // namespace

std::string printableField(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // At the last byte next is 0, so a lone trailing 0xc2 is copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // For example ESC (0x1b) becomes \x1b: the high and the low nibble each pick a hex
            // digit.
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // U+0080 to U+009F in UTF-8: the C1 controls, which some terminals obey too
            out += {'\\', 'u', '0', '0', kHex[next >> 4], kHex[next & 0xf]};
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

bool wantsCommandLine(const std::vector<std::string>& arguments) {
    // No arguments, or a first one with a single dash such as -style, keeps the window; "--help",
    // "x" and a bare "-" go to the command line.
    return !arguments.empty() &&
           !(arguments[0].size() > 1 && arguments[0][0] == '-' && arguments[0][1] != '-');
}

// The default translation: the German template with its parts filled in.
std::string germanText(const TextPiece& piece) {
    return piece.filled();
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& workingDir,
                   std::ostream& out, std::ostream& err, const TextTranslation& translate) {
    if (arguments.empty()) {
        return usageError(err, translate, {VELMORAX_TR_NOOP("Message", "Keine Option angegeben.")});
    }
    const std::string& option = arguments[0];
    // The folder options take at most one argument after them; --help and --version take none.
    const bool takesFolder = option == "--binds" || option == "--check";
    const bool alone = option == "--help" || option == "--version";
    if (!takesFolder && !alone) {
        return usageError(err, translate,
                          {VELMORAX_TR_NOOP("Message", "Unbekannte Option „%1“."), {option}});
    }
    // For example "--check DIR extra" has three arguments and is refused.
    if (arguments.size() > (takesFolder ? 2u : 1u)) {
        return usageError(err, translate,
                          {VELMORAX_TR_NOOP("Message", "Zu viele Angaben nach „%1“."), {option}});
    }
    if (option == "--help") {
        out << translate({kHelp});
        return kExitOk;
    }
    if (option == "--version") {
        out << "velmorax " << versionNumber() << '\n';
        return kExitOk;
    }
    // gameDirectory has already printed its message when it returns nothing.
    const auto dir = gameDirectory(arguments, workingDir, err, translate);
    if (!dir) {
        return kExitUsage;
    }
    const ConfigModel model = buildConfigModel(*dir);
    if (option == "--binds") {
        printBinds(model, out);
        return kExitOk;
    }
    // Only --check reaches this point; it exits with 1 when there are findings.
    return printFindings(model, out, translate);
}

} // namespace velmorax
