#include "core/platform/running_game.h"

#include "core/platform/messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#ifdef _WIN32
#include <windows.h>
// windows.h first: the Toolhelp header needs its types.
#include <tlhelp32.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmorax {

namespace {

// The last part of a path, after a slash or a backslash (Wine shows Windows paths).
std::string_view baseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

#ifdef _WIN32

bool gameProcessListed() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return false;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        // The names looked for are plain ASCII; anything else cannot match.
        std::string name;
        for (const wchar_t* c = entry.szExeFile; *c != 0; ++c) {
            name += *c < 0x80 ? static_cast<char>(*c) : '?';
        }
        found = isGameProcessName(name);
    }
    CloseHandle(snapshot);
    return found;
}

#else

// Reads up to the buffer's size from a file of /proc; the empty text when it cannot.
std::string_view readProcFile(const std::string& path, std::array<char, 256>& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    const ssize_t size = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    return size > 0 ? std::string_view(buffer.data(), static_cast<std::size_t>(size))
                    : std::string_view();
}

bool isGameProcess(const std::string& procDir) {
    std::array<char, 256> buffer{};
    // The kernel's short name: the program's file name, or what Wine sets for a Windows
    // program. It ends in a line feed.
    std::string_view comm = readProcFile(procDir + "/comm", buffer);
    if (!comm.empty() && comm.back() == '\n') {
        comm.remove_suffix(1);
    }
    if (isGameProcessName(comm)) {
        return true;
    }
    // The first argument: under Wine the Windows path of the program. The short name is cut
    // at 15 characters, so a longer path is only seen here.
    const std::string_view cmdline = readProcFile(procDir + "/cmdline", buffer);
    if (isGameProcessName(cmdline.substr(0, cmdline.find('\0')))) {
        return true;
    }
    std::array<char, 4096> target{};
    const ssize_t size = ::readlink((procDir + "/exe").c_str(), target.data(), target.size());
    return size > 0 &&
           isGameProcessName(std::string_view(target.data(), static_cast<std::size_t>(size)));
}

bool gameProcessListed() {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return false;
    }
    bool found = false;
    while (!found) {
        const dirent* entry = ::readdir(proc);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name(entry->d_name);
        const bool isPid = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        found = isPid && isGameProcess("/proc/" + std::string(name));
    }
    ::closedir(proc);
    return found;
}

#endif

} // namespace

bool isGameProcessName(std::string_view name) {
    const std::string_view base = baseName(name);
    return equalsIgnoringCase(base, "hl_linux") || equalsIgnoringCase(base, "hl.exe") ||
           equalsIgnoringCase(base, "cstrike.exe");
}

bool ProcessRunningGame::isRunning() {
    return gameProcessListed();
}

bool mayWriteGameFiles(RunningGame& runningGame, Prompts& prompts) {
    return !runningGame.isRunning() || prompts.show(messages::kGameRunning) == Answer::Yes;
}

} // namespace velmorax
