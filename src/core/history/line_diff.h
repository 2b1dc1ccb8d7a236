#pragma once

#include "core/gamefiles/journal.h"

#include <string>
#include <string_view>

namespace velmorax::history {

// A line diff of two texts in the unified form: hunks with "@@ -a,b +c,d @@", then the lines
// with ' ' (kept), '-' (removed) or '+' (added) in front, three lines of context.
std::string lineDiff(std::string_view before, std::string_view after);

// What a change did, file by file: the bytes before it against the bytes after it (the next
// change's snapshot of the file, or the file as it is now), decoded for showing.
std::string changeDiff(const Journal& journal, const std::string& gameDir, std::string_view id);

} // namespace velmorax::history
