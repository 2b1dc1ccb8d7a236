#pragma once

#include "platform/text_file.h"

#include <filesystem>
#include <string_view>

namespace velmorax {

// Copies a file's bytes into a new file that takes the source's permissions, with the kernel's
// own copy where there is one. A failed copy leaves no target behind; a disk without room for
// it fails with the detail kDiskFull.
IoResult copyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Writes a small file that no other writer touches, without a lock or a temporary file; a
// failed write removes it again. A full disk fails with kDiskFull.
IoResult writeSmallFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace velmorax
