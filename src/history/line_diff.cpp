/*
 * Builds a readable line diff of the files one journal change touched. changeDiff finds the entry
 * and, for each of its files, takes the bytes before it through stateBytes and the bytes after it
 * from the next later change of that file, or from the file on disk. Both sides are decoded to
 * text and passed to lineDiff, which lets dtl compute unified hunks and prints them with +, - and
 * space marks.
 */
#include "history/line_diff.h"

#include "history/before_state.h"

#include "platform/code_page.h"
#include "platform/text_file.h"

#include <dtl/dtl.hpp>

#include <optional>
#include <vector>

namespace velmorax::history {

namespace {

// Each dtl element is a pair whose first member is the line text; the line is written after `mark`
// and ended with a newline.
void appendLines(std::string& out, char mark, const auto& elements) {
    for (const auto& element : elements) {
        out += mark;
        out += element.first;
        out += '\n';
    }
}

// The bytes of a file before the entry at `index`, or nothing when it did not exist. Before an
// append they are the later state cut to the size kept, also when its first bytes changed
// since: the closest that can be shown.
std::optional<std::string> stateBytes(const Journal& journal, const std::string& gameDir,
                                      std::size_t index, const FileRecord& file) {
    return readSource(gameDir, file.name, sourceBefore(journal, index, file));
}

} // namespace

// Returns an empty string when dtl finds no hunks, which changeDiff reports as no change to the
// lines; the four header numbers are the hunk's a, b, c and d fields as dtl fills them.
std::string lineDiff(std::string_view before, std::string_view after) {
    const std::vector<std::string> a = splitLines(before);
    const std::vector<std::string> b = splitLines(after);
    dtl::Diff<std::string, std::vector<std::string>> diff(a, b);
    diff.onHuge();
    diff.compose();
    diff.composeUnifiedHunks();
    std::string out;
    for (const auto& hunk : diff.getUniHunks()) {
        out += "@@ -" + std::to_string(hunk.a) + "," + std::to_string(hunk.b) + " +" +
               std::to_string(hunk.c) + "," + std::to_string(hunk.d) + " @@\n";
        appendLines(out, ' ', hunk.common[0]);
        for (const auto& element : hunk.change) {
            // Lines that are neither added nor deleted are context and get a space, like the
            // common lines around the change.
            const char mark = element.second.type == dtl::SES_ADD      ? '+'
                              : element.second.type == dtl::SES_DELETE ? '-'
                                                                       : ' ';
            out += mark;
            out += element.first;
            out += '\n';
        }
        appendLines(out, ' ', hunk.common[1]);
    }
    return out;
}

// An id the journal does not hold gives an empty result.
std::string changeDiff(const Journal& journal, const std::string& gameDir, std::string_view id) {
    const std::size_t index = journal.indexOf(id);
    if (index >= journal.entries.size()) {
        return {};
    }
    const Entry& entry = journal.entries[index];
    std::string out;
    for (const auto& file : entry.files) {
        const auto before = stateBytes(journal, gameDir, index, file);
        std::optional<std::string> after;
        bool found = false;
        // The state after this change is the state before the next change that touched the same
        // file, so the scan stops at the first such change.
        for (std::size_t i = index + 1; i < journal.entries.size() && !found; ++i) {
            if (const FileRecord* later = journal.entries[i].file(file.name)) {
                after = stateBytes(journal, gameDir, i, *later);
                found = true;
            }
        }
        // With no later change, the file as it is on disk now is the after state, outside edits
        // included.
        if (!found) {
            after = readFileBytes(pathFromUtf8(gameDir + file.name));
        }
        out += "=== " + file.name + " ===\n";
        if (!before) {
            out += "(vorher nicht vorhanden)\n";
        }
        if (!after) {
            out += "(danach nicht vorhanden)\n";
        }
        // A side that did not exist is diffed as empty text, so the other side's lines all show as
        // added or removed.
        const std::string diff = lineDiff(decodeText(before.value_or(std::string{})),
                                          decodeText(after.value_or(std::string{})));
        out += diff.empty() ? "(keine Änderung der Zeilen)\n" : diff;
        out += '\n';
    }
    return out;
}

} // namespace velmorax::history
