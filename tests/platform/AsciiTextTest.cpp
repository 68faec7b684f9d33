/*
 * Checks that lowering and trimming act on ASCII characters alone and leave other scripts as they
 * are.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/AsciiText.h"

namespace {

using platform::LowerAscii;
using platform::TrimAscii;

// In UTF-8 the bytes of non-ASCII characters are 0x80 or higher, so none can be mistaken for A to
// Z.
TEST(AsciiText, LowerChangesOnlyAsciiLetters) {
    EXPECT_EQ(LowerAscii("Scene/Quellmoor_Scene.ENGINE"), "scene/quellmoor_scene.engine");
    EXPECT_EQ(LowerAscii("ÄÖ 关卡 A"), "ÄÖ 关卡 a") << "other scripts pass unchanged";
    EXPECT_EQ(LowerAscii(""), "");
}

TEST(AsciiText, TrimTakesTheGivenCharactersFromBothEndsOnly) {
    struct Case {
        std::string_view text;
        std::string_view characters;
        std::string_view trimmed;
    };
    // Only the listed characters go, and only at the ends: trimming " " keeps the tab of "1.5\t",
    // and trimming "{" leaves the closing braces.
    const Case cases[] = {
        {" \t a b \r\n\v\f", platform::kAsciiBlanks, "a b"},
        {"\n\n", platform::kAsciiBlanks, ""},
        {"", platform::kAsciiBlanks, ""},
        {"  1.5\t", " ", "1.5\t"},
        {"{{a=1}}", "{", "a=1}}"},
        {"\u3000x\u3000", platform::kAsciiBlanks, "\u3000x\u3000"},  // a wide space is no ASCII blank
    };
    for (const Case& c : cases) EXPECT_EQ(TrimAscii(c.text, c.characters), c.trimmed) << "'" << c.text << "'";
    EXPECT_EQ(TrimAscii("  x  "), "x") << "the ASCII blanks by default";
}

}  // namespace
