/*
 * The Windows walk for the cstrike folder. Walker keeps one wide path and extends it by a folder
 * name while it descends. walk lists the folder at m_path and hands each visible folder to
 * visitFolder, which asks judgeFolder whether the folder matches, should be entered or should be
 * skipped. On a match the path is left naming the folder, so result returns it as UTF-8 ending in
 * a backslash.
 */
#include "core/gamedir/drive_walk.h"

#include "core/platform/text_file.h"

#include <windows.h>

namespace velmorax {

namespace {

// Walks with the current path as the only memory; each folder is listed in one pass with the
// basic information level and large fetches.
class Walker {
public:
    Walker(std::wstring root, WalkControl& control)
        : m_path(std::move(root))
        , m_control(control) {}

    bool walk(int depth) {
        WIN32_FIND_DATAW data;
        const std::wstring pattern = m_path + L'*';
        HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) {
            return false; // a folder or drive that cannot be listed is passed over
        }
        // Hidden or system entries are neither entered nor counted.
        constexpr DWORD kSkipped = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        bool found = false;
        do {
            if (m_control.stop.load(std::memory_order_relaxed)) {
                break;
            }
            const std::wstring_view name = data.cFileName;
            const DWORD attributes = data.dwFileAttributes;
            if (name != L"." && name != L".." && (attributes & kSkipped) == 0 &&
                (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                visitFolder(data.cFileName, attributes, depth)) {
                found = true;
                break;
            }
            // Progress steps for ".", ".." and every entry that is not hidden or system. That
            // includes files and folders that did not match; entries that led to the match end the
            // loop before this.
            if (name == L"." || name == L".." || (attributes & kSkipped) == 0) {
                m_control.step();
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
        return found;
    }

    std::string result() const { return pathToUtf8(std::filesystem::path(m_path)); }

private:
    bool visitFolder(const wchar_t* name, DWORD attributes, int depth) {
        // With the depth rules, "C:\cstrike" at depth 1 is entered rather than matched, while
        // "C:\Games\cstrike" at depth 2 matches. At depth 5 only a match counts.
        const FolderVerdict verdict = judgeFolder(pathToUtf8(std::filesystem::path(name)), depth);
        if (verdict == FolderVerdict::Pass) {
            return false;
        }
        const std::size_t length = m_path.size();
        m_path += name;
        m_path += L'\\';
        // Junctions and symbolic links are reparse points: never followed.
        if (verdict == FolderVerdict::Match ||
            ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 && walk(depth + 1))) {
            return true;
        }
        // The path is cut back to the parent, so the next sibling is appended to the right path.
        m_path.resize(length);
        return false;
    }

    std::wstring m_path;
    WalkControl& m_control;
};

} // namespace

std::optional<std::string> walkDrive(const std::string& root, WalkControl& control) {
    std::wstring path = pathFromUtf8(root).wstring();
    // A root such as "D:" becomes "D:\", so that the pattern and the joined names are built on a
    // backslash.
    if (path.empty() || path.back() != L'\\') {
        path += L'\\';
    }
    Walker walker(std::move(path), control);
    if (!walker.walk(1)) {
        return std::nullopt;
    }
    return walker.result();
}

} // namespace velmorax
