/*
 * Pins down how paths are split into extension, file name and related parts, including results
 * that look odd but that callers depend on. A table covers chosen paths, and a random comparison
 * checks the extension rule against a slow but literal evaluation of its pattern. Separate tests
 * cover name helpers and the check that decides whether a name may serve as a single path
 * component.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "framework/FilePathHelper.h"
#include "platform/Regex.h"
#include "tests/support/CaseName.h"

namespace {

using framework::FilePathHelper;

// A path with the expected results; nullopt means that the pattern finds nothing, which differs
// from an empty match.
struct PathCase {
    const char* path;
    std::optional<std::string> exName;
    std::optional<std::string> fileName;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// PathCase. The empty path gets a visible word.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << (*c.path ? c.path : "empty");
}

class PathParts : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathParts, ExtensionAndFileName) {
    const auto& c = GetParam();
    EXPECT_EQ(FilePathHelper::GetExName(c.path), c.exName) << c.path;
    EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.fileName) << c.path;
}

// The look-behind takes a slash, at least one character and one more of any kind. In "/name" that
// uses up "/na" and leaves "me"; in "/d/name" it is "/d/", which leaves "name".
INSTANTIATE_TEST_SUITE_P(
    Table, PathParts,
    ::testing::Values(
        PathCase{"/d/name.json", "json", "name.json"}, PathCase{"C:\\d\\a.b.txt", "txt", "a.b.txt"},
        PathCase{"/d/x.tar.gz", "gz", "x.tar.gz"}, PathCase{"name.json", std::nullopt, std::nullopt},
        PathCase{"", std::nullopt, std::nullopt}, PathCase{"/d/", std::nullopt, std::nullopt},
        // The patterns also find "extensions" in names without a dot; listings rely on them as they are.
        PathCase{"/d/name", "name", "name"}, PathCase{"/name", "me", "name"}),
    testing_support::PrintedCaseName());

TEST(FilePathHelperNames, PackTableAndRemoveExName) {
    EXPECT_EQ(FilePathHelper::GetPackName("a\\b\\pack"), "pack");
    EXPECT_EQ(FilePathHelper::GetPackName("a\\b\\pack.x"), std::nullopt);
    EXPECT_EQ(FilePathHelper::GetTableName("Data\\Config\\Level.txt"), "Level");
    EXPECT_EQ(FilePathHelper::RemoveExName("name.json"), "name");
    EXPECT_EQ(FilePathHelper::RemoveExName("name"), "name");
    // Cuts at the first dot, whereas GetExName takes what follows the last one.
    EXPECT_EQ(FilePathHelper::RemoveExName("a.b.c"), "a");
}

TEST(FilePathHelperComponents, OnlyPlainComponentsPass) {
    // Three dots are an ordinary name; only "." and ".." are special.
    for (const char* ok : {"Quellmoor", "user_42", "a.b", "...", "名字"})
        EXPECT_TRUE(FilePathHelper::IsPlainPathComponent(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "/abs"})
        EXPECT_FALSE(FilePathHelper::IsPlainPathComponent(bad)) << bad;
    // The length is given because the literal would otherwise stop at the zero byte and become
    // "a", which passes.
    EXPECT_FALSE(FilePathHelper::IsPlainPathComponent(std::string("a\0b", 3)));
}

// GetExName's pattern "(?<=\\[^\\]+.)[^\\.]+$|(?<=/[^/]+.)[^/.]+$" has a variable-length look-behind; this
// reference evaluates it by brute force: the first position where the tail matches and some earlier start
// makes the look-behind text match in full.
std::optional<std::string> ReferenceExName(const std::string& text) {
    // Entry i here belongs to entry i of behinds. \A and \z force a match over the whole piece.
    const platform::Regex tails[] = {platform::Regex(R"(\A[^\\.]+\z)"), platform::Regex(R"(\A[^/.]+\z)")};
    const platform::Regex behinds[] = {platform::Regex(R"(\A\\[^\\]+.\z)"),
                                       platform::Regex(R"(\A/[^/]+.\z)")};
    // Going from left to right returns the leftmost match, as a regex search does.
    for (std::size_t p = 0; p < text.size(); ++p) {
        for (int alt = 0; alt < 2; ++alt) {
            if (!tails[alt].Match(std::string_view(text).substr(p))) continue;
            // Every earlier start is tried with the text ending exactly at p, which stands in for
            // the variable length.
            for (std::size_t q = 0; q < p; ++q)
                if (behinds[alt].Match(std::string_view(text).substr(q, p - q))) return text.substr(p);
        }
    }
    return std::nullopt;
}

TEST(FilePathHelperExName, AgreesWithTheBruteForcePattern) {
    // A fixed seed gives the same strings on every run, so a failure can be repeated. Lengths run
    // from 0 to 8, and three of the five letters are the characters the pattern treats specially.
    std::mt19937 random(7);
    const char alphabet[] = {'a', 'b', '.', '/', '\\'};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 9);
        for (int k = 0; k < length; ++k) text.push_back(alphabet[random() % sizeof alphabet]);
        EXPECT_EQ(FilePathHelper::GetExName(text), ReferenceExName(text)) << "'" << text << "'";
    }
}

}  // namespace
