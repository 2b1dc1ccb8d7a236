#pragma once

#include "core/platform/text_file.h"

#include <filesystem>
#include <string_view>

namespace velmorax {

// Copies a file's bytes into a new file that takes the source's permissions, with the kernel's
// own copy where there is one. A failed copy leaves no target behind; a disk without room for
// it fails with the detail kDiskFull, the file-size limit with kFileTooLarge.
IoResult copyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Writes a file that no other writer touches straight, without a lock or a temporary file; a
// failed write removes it again. Fails with the same details as copyToNewFile().
IoResult writeFileDirectly(const std::filesystem::path& path, std::string_view bytes);

} // namespace velmorax
