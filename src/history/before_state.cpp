/*
 * Finds and reads the bytes a file had before a journal entry changed it. sourceBefore decides
 * where those bytes live. For a change with a full snapshot that is the entry's own snapshot. For
 * an append that kept only a hashed prefix it is the next later change that snapshotted the whole
 * file, or the file as it is now. readSource reads that source, checks it against the prefix hash
 * when asked, and cuts it to the prefix size.
 */
#include "history/before_state.h"

#include "platform/text_file.h"

#include <algorithm>

namespace velmorax::history {

BeforeSource sourceBefore(const Journal& journal, std::size_t index, const FileRecord& file) {
    BeforeSource source;
    source.existed = file.existedBefore;
    // No prefix means the entry itself kept a whole snapshot under its own id.
    if (!file.prefix) {
        source.snapshotId = journal.entries[index].id;
        return source;
    }
    source.prefix = file.prefix;
    // The bytes after an append are the bytes before the next change of the file; a later
    // append keeps no copy either, so the search goes on to a change that kept one.
    for (std::size_t i = index + 1; i < journal.entries.size(); ++i) {
        const Entry& later = journal.entries[i];
        const FileRecord* record = later.isChange() ? later.file(file.name) : nullptr;
        // Skips entries that are not changes, do not touch this file, or are appends that kept
        // only a prefix.
        if (record == nullptr || record->prefix) {
            continue;
        }
        // If the file did not exist before that later change, the appended state was removed in
        // between and cannot be recovered.
        source.lost = !record->existedBefore;
        source.snapshotId = later.id;
        return source;
    }
    // No later whole copy was found, so snapshotId stays empty and the file as it is now is the
    // source.
    return source;
}

bool startsWithKept(std::string_view bytes, const KeptPrefix& prefix) {
    // Bytes shorter than the kept prefix never match.
    return bytes.size() >= prefix.size &&
           contentHash(bytes.substr(0, static_cast<std::size_t>(prefix.size))) == prefix.hash;
}

std::optional<std::string> readSource(const std::string& gameDir, std::string_view name,
                                      const BeforeSource& source, bool* checked) {
    if (checked != nullptr) {
        *checked = !source.lost;
    }
    if (!source.existed || source.lost) {
        return std::nullopt;
    }
    auto bytes =
        readFileBytes(source.snapshotId.empty() ? pathFromUtf8(gameDir + std::string(name))
                                                : snapshotPath(gameDir, source.snapshotId, name));
    // Reports false when the read failed or the bytes do not start with the kept prefix.
    if (checked != nullptr && source.prefix) {
        *checked = bytes && startsWithKept(*bytes, *source.prefix);
    }
    if (bytes && source.prefix) {
        // With a prefix of 100 bytes and a 150-byte file, the first 100 bytes are kept; a shorter
        // file is kept whole.
        bytes->resize(std::min<std::size_t>(bytes->size(), source.prefix->size));
    }
    return bytes;
}

} // namespace velmorax::history
