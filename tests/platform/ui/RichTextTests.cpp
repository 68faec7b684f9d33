/*
 * Checks that markup is split into runs of text with their bold, italic, size and colour, and that
 * Strip drops the valid tags. The table test parses each markup string and compares the runs one
 * by one with the expected ones. Tags that are unknown, malformed or unmatched are expected back
 * as plain text.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace {

using namespace platform;

struct Expected {
    // The defaults describe unstyled text: size 0 and an empty colour mean that no tag set them,
    // so a table row names only what differs.
    Expected(std::string t, bool b = false, bool i = false, int s = 0,
             std::optional<Color32> c = std::nullopt)
        : text(std::move(t)), bold(b), italic(i), size(s), color(c) {}
    std::string text;
    bool bold;
    bool italic;
    int size;
    std::optional<Color32> color;
};

struct ParseCase {
    const char* name;
    std::string markup;
    std::vector<Expected> runs;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRunsWithTheirStyles) {
    const ParseCase& c = GetParam();
    const auto runs = RichText::Parse(c.markup);
    // Stops here on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        EXPECT_EQ(runs[i].italic, c.runs[i].italic);
        EXPECT_EQ(runs[i].size, c.runs[i].size);
        EXPECT_EQ(runs[i].color, c.runs[i].color);
    }
}

const Color32 kRed{255, 0, 0, 255};

// In the crossed case the italic pair matches and keeps the bold close inside it as text, which
// leaves the bold open tag unmatched too. Neighbouring text of equal style stays in one run, so an
// unclosed tag is not split from the word after it. A colour without alpha digits is opaque; hex
// 80 gives 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        ParseCase{"Plain", "plain text", {{"plain text"}}},
        ParseCase{"Bold", "<b>bold</b> rest", {{"bold", true}, {" rest"}}},
        ParseCase{"Italic", "x<i>y</i>", {{"x"}, {"y", false, true}}},
        ParseCase{"Size", "<size=20>big</size>", {{"big", false, false, 20}}},
        ParseCase{"HexColour", "<color=#ff0000>red</color>", {{"red", false, false, 0, kRed}}},
        ParseCase{"HexColourWithAlpha",
                  "<color=#00FF0080>g</color>",
                  {{"g", false, false, 0, Color32{0, 255, 0, 128}}}},
        ParseCase{"NamedColour", "<color=red>r</color>", {{"r", false, false, 0, kRed}}},
        ParseCase{"Nested",
                  "<b>a<i>b<size=9>c</size></i></b>d",
                  {{"a", true}, {"b", true, true}, {"c", true, true, 9}, {"d"}}},
        ParseCase{"InnerColourWins",
                  "<color=red>a<color=#0000ff>b</color>c</color>",
                  {{"a", false, false, 0, kRed},
                   {"b", false, false, 0, Color32{0, 0, 255, 255}},
                   {"c", false, false, 0, kRed}}},
        ParseCase{"UnclosedIsText", "<b>open", {{"<b>open"}}},
        ParseCase{"StrayCloseIsText", "x</b>y", {{"x</b>y"}}},
        ParseCase{"CrossedTagsLeaveTheOuterAsText", "<b><i>x</b></i>", {{"<b>"}, {"x</b>", false, true}}},
        ParseCase{"UnknownTagIsText", "<u>x</u>", {{"<u>x</u>"}}},
        ParseCase{"BadSizeIsText", "<size=big>x</size>", {{"<size=big>x</size>"}}},
        ParseCase{"BadColourIsText", "<color=#12>x</color>", {{"<color=#12>x</color>"}}},
        ParseCase{"AngleBracketsInProse", "a < b > c", {{"a < b > c"}}}, ParseCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(RichText, WithoutRichTextTheMarkupIsText) {
    const auto runs = RichText::Parse("<b>x</b>", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
}

// The italic tag is never closed, so it counts as text and stays.
TEST(RichText, StripLeavesTheShownText) {
    EXPECT_EQ(RichText::Strip("<color=#ffffff><b>Gold</b></color> x<i>2"), "Gold x<i>2");
}

}  // namespace
