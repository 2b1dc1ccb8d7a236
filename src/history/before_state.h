#pragma once

#include "history/journal.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmorax::history {

// Where the bytes of a file before a change are to be had.
struct BeforeSource {
    bool existed = true;              // false: the file did not exist; there are no bytes
    std::string snapshotId;           // the change whose snapshot holds them; empty: the file now
    std::optional<KeptPrefix> prefix; // only the first bytes of those, checked by their hash
    bool lost = false; // an append's later state is gone: the bytes are not to be had
};

// The source of the file's bytes before the journal's entry at `index`, whose record `file` is:
// the entry's snapshot or, for an append, the next later state kept whole (the snapshot of a
// later change that rewrote the file, or the file as it is now), cut to the size kept.
BeforeSource sourceBefore(const Journal& journal, std::size_t index, const FileRecord& file);

// True when the bytes begin with the ones kept.
bool startsWithKept(std::string_view bytes, const KeptPrefix& prefix);

// The source's bytes, cut to the size kept when it has a prefix; nothing when the file did not
// exist or cannot be read. `checked` tells whether a cut source began with the bytes kept.
std::optional<std::string> readSource(const std::string& gameDir, std::string_view name,
                                      const BeforeSource& source, bool* checked = nullptr);

} // namespace velmorax::history
