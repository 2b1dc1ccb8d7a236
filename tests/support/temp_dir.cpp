/*
 * Gives each test a folder of its own under the system's temporary directory and removes that
 * folder, with everything in it, when the object goes away. Files are named relative to the folder
 * and resolved through file(). write and read move raw bytes, backdate sets a file's modification
 * time a number of hours into the past, and entryCount counts the entries of a folder, leaving out
 * those that isLockFile matches.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmorax::test {

TempDir::TempDir() {
    std::random_device random;
    for (;;) {
        m_path = std::filesystem::temp_directory_path() /
                 ("velmorax-test-" + std::to_string(random()) + std::to_string(random()));
        // create_directory returns false when the name already exists, so a clash only draws two
        // new random numbers.
        if (std::filesystem::create_directory(m_path)) {
            break;
        }
    }
}

TempDir::~TempDir() {
    // Every error goes into ec and is dropped, so the destructor never throws.
    std::error_code ec;
    // Tests may leave read-only files or folders behind; make them removable first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, ec)) {
        // Adds the owner's read, write and search rights, so that remove_all can get into and
        // empty folders a test made read-only.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    const auto target = file(name);
    // Creates any missing parent folders, so a name such as cfg/a.cfg works.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDir::read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TempDir::backdate(const std::string& name, std::chrono::hours hours) const {
#ifdef _WIN32
    // The library sets the time through a call that opens no folder on Windows; the system's
    // own call does, given backup semantics.
    const HANDLE handle = CreateFileW(file(name).c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << name;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{};
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    // One hour is 3600 × 10,000,000 = 36,000,000,000 of these steps, so two hours take
    // 72,000,000,000 off the current time.
    time.QuadPart -= static_cast<ULONGLONG>(hours.count()) * 3600 * 10000000; // 100 ns steps
    const FILETIME then{time.LowPart, time.HighPart};
    EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &then)) << name;
    CloseHandle(handle);
#else
    std::filesystem::last_write_time(file(name),
                                     std::filesystem::file_time_type::clock::now() - hours);
#endif
}

std::size_t TempDir::entryCount(const std::string& folder) const {
    std::size_t count = 0;
    // Without an error code, a missing folder makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(file(folder))) {
        count += isLockFile(entry.path()) ? 0 : 1;
    }
    return count;
}

} // namespace velmorax::test
