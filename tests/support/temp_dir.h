#pragma once

#include "core/platform/paths.h"
#include "core/platform/text_file.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace velmorax::test {

// A fresh directory that is removed with everything in it when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The directory as text ending in the separator, as GameDir and the working directory are.
    std::string dirText() const { return withTrailingSeparator(pathToUtf8(m_path)); }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

    // Writes raw bytes into a file of the directory, creating folders as needed.
    void write(const std::string& name, const std::string& bytes) const;
    // Reads the raw bytes of a file of the directory; empty when it does not exist.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

    // Sets the modification time of a file or folder of the directory back by `hours`.
    void backdate(const std::string& name, std::chrono::hours hours) const;

    // The number of entries in a folder of the directory, the writers' lock files left out.
    std::size_t entryCount(const std::string& folder = ".") const;

private:
    std::filesystem::path m_path;
};

} // namespace velmorax::test
