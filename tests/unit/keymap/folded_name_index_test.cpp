#include "core/console/console_text.h"
#include "core/keymap/folded_name_index.h"

#include <gtest/gtest.h>

#include <string>

namespace velmorax {
namespace {

// Enough names for the table to grow several times; each is found in any case under the
// number it was added with, and a name never added is not found.
TEST(FoldedNameIndex, FindsEveryNameInAnyCaseAfterGrowing) {
    FoldedNameIndex<upperChar> index;
    constexpr int kNames = 300;
    for (int n = 0; n < kNames; ++n) {
        ASSERT_EQ(index.add("aux_" + std::to_string(n)), static_cast<std::size_t>(n));
    }
    for (int n = 0; n < kNames; ++n) {
        const std::string number = std::to_string(n);
        EXPECT_EQ(index.find("AUX_" + number), static_cast<std::size_t>(n));
        EXPECT_EQ(index.find("Aux_" + number), static_cast<std::size_t>(n));
        EXPECT_EQ(index.name(static_cast<std::size_t>(n)), "AUX_" + number);
    }
    for (const char* unknown : {"AUX_300", "AUX_", "AUX_01", "aux 1", "", "AUX_1 "}) {
        EXPECT_EQ(index.find(unknown), index.npos) << unknown;
    }
    EXPECT_EQ(index.size(), static_cast<std::size_t>(kNames));
}

TEST(FoldedNameIndex, FoldsOnlyLetters) {
    FoldedNameIndex<lowerChar> index;
    index.add("Chat_Gruss");
    index.add("@x");
    EXPECT_EQ(index.find("CHAT_GRUSS"), 0u);
    EXPECT_EQ(index.find("`x"), index.npos); // shares its hash with "@x", not its name
    EXPECT_EQ(index.find("@X"), 1u);
}

} // namespace
} // namespace velmorax
