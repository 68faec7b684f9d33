/*
 * Pins down the StringTools helpers by passing literal input and comparing the answer. Version
 * comparison runs as a parameterised table in which one VersionCase row makes one test; the other
 * tests are plain and grouped by topic. They share no state, so their order does not matter. A
 * recurring rule is that std::nullopt means there is no answer, while an empty string is a real
 * one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/StringTools.h"
#include "platform/Regex.h"
#include "tests/support/CaseName.h"

namespace {

using framework::StringTools;
using Texts = std::vector<std::string>;

// One row of the table: newer is the expected answer to whether version is greater than other.
// Both texts must be non-null, because PrintTo dereferences other to see if it is empty.
struct VersionCase {
    const char* version;
    const char* other;
    bool newer;
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the same
// namespace as VersionCase. An empty text is spelled out as a word to keep the printed row
// readable.
void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.version << " against " << (*c.other ? c.other : "empty");
}

class VersionComparison : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparison, ComparesPartsAsIntegers) {
    const auto& c = GetParam();
    EXPECT_EQ(StringTools::isNeedUpdata(c.version, c.other), c.newer) << c.version << " vs " << c.other;
}

// 1.10 is newer than 1.9 because 10 > 9 as integers, where comparing text would say the opposite.
// A trailing 0 adds nothing, so 2.0 is not newer than 2, and leading zeros drop out, so 0010
// counts as 10. Equal versions answer false.
INSTANTIATE_TEST_SUITE_P(Table, VersionComparison,
                         ::testing::Values(VersionCase{"1.10", "1.9", true},
                                           VersionCase{"1.9", "1.10", false}, VersionCase{"2.0", "2", false},
                                           VersionCase{"1.0", "", true}, VersionCase{"1.2", "1.2.0", false},
                                           VersionCase{"1.2.1", "1.2", true},
                                           VersionCase{"1.2", "1.2.1", false}, VersionCase{"3", "3", false},
                                           VersionCase{"-1", "0", false}, VersionCase{"0010", "9", true}),
                         testing_support::PrintedCaseName());

TEST(StringToolsVersion, PartThatIsNotAnIntegerIsAnError) {
    EXPECT_THROW(StringTools::isNeedUpdata("1.a", "1.0"), std::invalid_argument);
    // Two dots in a row leave an empty part, which is an error and not a 0.
    EXPECT_THROW(StringTools::isNeedUpdata("1..2", "1.0"), std::invalid_argument);
    // Eleven digits exceed a 32-bit int; the overflow is reported as the same exception type as a
    // malformed part.
    EXPECT_THROW(StringTools::isNeedUpdata("99999999999", "1"), std::invalid_argument);
}

TEST(StringToolsFormat, ReplacesOnlyPlaceholdersBelowTheirCount) {
    EXPECT_EQ(StringTools::Format("{1}-{0}", "a", "b"), "b-a");
    EXPECT_EQ(StringTools::Format("{5}", "a"), "{5}");
    EXPECT_EQ(StringTools::Format("{0}{0}", "a"), "aa");
    EXPECT_EQ(StringTools::Format("{0} {2}", "x", "y", "z"),
              "x {2}");  // two placeholders: only 0 and 1 count
    // Surplus arguments are ignored.
    EXPECT_EQ(StringTools::Format("{0}", 1.5f, true), "1.5");
    EXPECT_EQ(StringTools::Format("{0}", "{0}"), "{0}");  // an argument's own text is not formatted again
}

TEST(StringToolsSubstring, CutsBeforeTheNthOccurrence) {
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 0), "a");
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 1), "a.b");
    // Fewer occurrences than asked for: the cut falls at the last one. A negative index or an
    // absent separator leaves the text whole.
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 5), "a.b");
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', -1), "a.b.c");
    EXPECT_EQ(StringTools::SubstringIndexOf("abc", '.', 0), "abc");
}

TEST(StringToolsNames, ExtensionsAndPaths) {
    EXPECT_EQ(StringTools::RemoveExName("a.b.c"), "a.b");
    EXPECT_EQ(StringTools::RemoveExName("abc"), "abc");
    EXPECT_EQ(StringTools::GetExName("a.b.c"), "c");
    EXPECT_EQ(StringTools::GetExName("abc"), std::nullopt);
    EXPECT_EQ(StringTools::ChangePathFormat("C:\\a\\b/c"), "C:/a/b/c");
    EXPECT_EQ(StringTools::RemoveReturn("a\r\nb\rc\nd"), "abcd");
    EXPECT_EQ(StringTools::RemoveReturn(""), std::nullopt);
}

TEST(StringToolsMatches, AbsentDiffersFromEmpty) {
    EXPECT_EQ(StringTools::GetFirstMatch("", "a"), std::nullopt);
    EXPECT_EQ(StringTools::GetFirstMatch("abc", ""), std::nullopt);
    EXPECT_EQ(StringTools::GetFirstMatch("abc", "x"), std::nullopt);
    // The leftmost match wins: b* already matches zero characters in front of the a, so the answer
    // is empty and not "b".
    EXPECT_EQ(StringTools::GetFirstMatch("abc", "b*"), "");  // an empty hit is a hit
    EXPECT_EQ(StringTools::GetFirstMatch("x12y34", "[0-9]+"), "12");
    EXPECT_EQ(StringTools::GetAllMatchs("x12y34", "[0-9]+"), (Texts{"12", "34"}));
    EXPECT_EQ(StringTools::GetAllMatchs2("xy", "[0-9]+"), std::nullopt);
    // The pattern uses a lookbehind, which std::regex does not support, so the engine behind these
    // helpers has to offer it.
    EXPECT_EQ(StringTools::GetFirstMatch("name.json", R"((?<=\.)[^\.]+$)"), "json");
}

TEST(StringToolsSplit, KeepsEmptyPieces) {
    EXPECT_EQ(StringTools::Split("a,,b,", ","), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(StringTools::Split2("a1b22c", "[0-9]+"), (Texts{"a", "b", "c"}));
    EXPECT_EQ(StringTools::Split("", ","), std::nullopt);
    EXPECT_EQ(StringTools::SplitStr("|a||", '|'), (Texts{"", "a", "", ""}));
    EXPECT_EQ(StringTools::SplitStr("", '|'), std::nullopt);
}

TEST(StringToolsReplace, AbsentReplacementAnswersAbsent) {
    EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", std::string("#")), "a#b#");
    EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", std::string()), "ab");
    EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", std::nullopt), std::nullopt);
    // $1 and $2 in the replacement stand for the captured groups, so swapping them swaps the
    // letters.
    EXPECT_EQ(StringTools::Replace("ab", "(a)(b)", std::string("$2$1")), "ba");
}

TEST(StringToolsReplace, PatternThatDoesNotCompileIsAnError) {
    EXPECT_THROW(StringTools::GetFirstMatch("abc", "(a"), platform::RegexError);
}

// A dot needs a digit before it but none after it: "3." passes and ".5" does not. A leading minus
// is accepted, a plus, a blank or an exponent is not.
TEST(StringToolsNumbers, IsNumberTable) {
    for (const char* yes : {"0", "-12", "3.", "3.25", "-0.5"}) EXPECT_TRUE(StringTools::IsNumber(yes)) << yes;
    for (const char* no : {"", "-", ".5", "1e5", "1.2.3", " 1", "+1"})
        EXPECT_FALSE(StringTools::IsNumber(no)) << no;
}

TEST(StringToolsUnicode, CodeUnitsLittleEndian) {
    EXPECT_EQ(StringTools::String2Unicode("A"), 65u);
    EXPECT_EQ(StringTools::String2Unicode("中"), 0x4E2Du);
    // Two UTF-16 code units share one number, the first in the low 16 bits: 65 + 66 * 65536 =
    // 4325441.
    EXPECT_EQ(StringTools::String2Unicode("AB"), 65u | (66u << 16));
    EXPECT_EQ(StringTools::String2Unicodes("A中"), (std::vector<std::uint64_t>{65, 0x4E2D}));
    // A character beyond U+FFFF yields its two surrogates: U+1F600 less 0x10000 is 0xF600, whose
    // upper ten bits give 0xD83D and lower ten 0xDE00.
    EXPECT_EQ(StringTools::String2Unicodes("😀"), (std::vector<std::uint64_t>{0xD83D, 0xDE00}));
}

}  // namespace
