/*
 * Feeds small manifest texts to PatchManifest and to the classes that use the same line format,
 * and checks what they keep, refuse and answer. A text is a header line with a version and version
 * data, then one line per package with name, file name, digest, size and an optional version, all
 * split by bars. Tables of cases drive the parsing tests. Later tests use a parsed list to compare
 * versions, build package paths and write entries back as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/AppSetting.h"
#include "resources/ABResInfo.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/KeywordEncryption.h"
#include "resources/PatchManifest.h"
#include "resources/StreamingPatchHelper.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using resources::PatchElement;
using resources::PatchManifest;
using resources::PatchManifestError;
using testing::HasSubstr;

constexpr const char* kDigest = "d41d8cd98f00b204e9800998ecf8427e";

struct HeaderCase {
    const char* text;
    int version;
    const char* versionData;
    bool enciphered;
};

TEST(PatchManifest, HeaderFormsGiveVersionDataAndTheEncipheredMark) {
    // The mark follows the number of header fields and not their content: "7|x|a" has three and
    // leaves it off, "7|x|a|b" has four and turns it on. Spaces and a sign around the version are
    // accepted, the line end is dropped from the last field, and the version data may be empty.
    const HeaderCase cases[] = {
        {"7|x", 7, "x", false},
        {"7|x|a", 7, "x", false},
        {"7|x|a|b", 7, "x", true},
        {"7|x|a|b|c", 7, "x", true},
        {" +12 |1.2.0\n", 12, "1.2.0", false},
        {"-3|", -3, "", false},
        {"7|x|1|1\r\n", 7, "x", true},
    };
    for (const auto& c : cases) {
        const PatchManifest manifest(std::string(c.text));
        EXPECT_EQ(manifest.ResourceVersion, c.version) << c.text;
        EXPECT_EQ(manifest.ResourceVersionData, c.versionData) << c.text;
        EXPECT_EQ(manifest.IsEncrypAB, c.enciphered) << c.text;
    }
}

// For a case with present false, version and size are not looked at, since the loop moves on
// before those checks.
struct LineCase {
    const char* line;
    bool present;
    int version;
    std::uint64_t size;
};

TEST(PatchManifest, PackageLinesTakeTheirOwnVersionOnlyWithFiveFields) {
    const std::string hero = std::string("hero|f3a9|") + kDigest + "|2048";
    // A line needs at least four fields to become an entry, and a shorter one is skipped without
    // an error. Exactly five fields give the entry its own version; with four or six it takes the
    // header's 7. So "hero|f3a9|d41d|2048|9" has version 9, and the same line with "|z" added has
    // version 7.
    const LineCase cases[] = {
        {"", false, 0, 0},
        {"hero|f3a9|d41d", false, 0, 0},
        {"hero", false, 0, 0},
        {"hero|f3a9|d41d|2048", true, 7, 2048},
        {"hero|f3a9|d41d|2048|9", true, 9, 2048},
        {"hero|f3a9|d41d|2048|9|z", true, 7, 2048},
        {"hero|f3a9|d41d|2048\r", true, 7, 2048},
        {"hero|f3a9|d41d|2048|9\r", true, 9, 2048},
        {"hero|f3a9|d41d| 2048 |+9", true, 9, 2048},
        {"hero|f3a9|d41d|-0", true, 7, 0},
    };
    for (const auto& c : cases) {
        const PatchManifest manifest("7|x\n" + std::string(c.line) + "\n");
        PatchElement element;
        ASSERT_EQ(manifest.TryGetValue("hero", element), c.present) << c.line;
        EXPECT_EQ(manifest.DicPatchInfo().size(), c.present ? 1u : 0u) << c.line;
        if (!c.present) continue;
        EXPECT_EQ(element.ObfuscatorName, "f3a9");
        EXPECT_EQ(element.MD5, "d41d");
        EXPECT_EQ(element.Version, c.version) << c.line;
        EXPECT_EQ(element.Size, c.size) << c.line;
        EXPECT_FALSE(element.IsEncrypAB);
    }
    // GetFileString writes the version out even when the line had none: the four-field line comes
    // back with the header's 7 as a fifth field.
    PatchElement element;
    ASSERT_TRUE(PatchManifest("7|x\n" + hero).TryGetValue("hero", element));
    EXPECT_EQ(element.GetFileString(), hero + "|7");
}

TEST(PatchManifest, BlankLinesAndCrlfListsReadEveryPackage) {
    // Mixes CRLF and LF line ends with blank lines. The four header fields set the mark, and line
    // b brings its own version 5 in place of the header's 3.
    const PatchManifest manifest(std::string("3|0.3|1|1\r\n\r\na|fa|m1|1\r\n\nb|fb|m2|2|5\r\n\r\n"));
    EXPECT_TRUE(manifest.IsEncrypAB);
    EXPECT_EQ(manifest.DicPatchInfo().size(), 2u);
    EXPECT_EQ(manifest.DicPatchInfo().at("b").Version, 5);
    EXPECT_EQ(manifest.DicPatchInfo().at("a").Size, 1u);
}

TEST(PatchManifest, EmptyOrAbsentTextIsTheEmptyManifest) {
    // An absent text and an empty one both read as version 0 with no entries and do not throw,
    // whereas a header of one field does.
    for (const auto& text : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const PatchManifest manifest(text);
        EXPECT_EQ(manifest.ResourceVersion, 0);
        EXPECT_FALSE(manifest.IsEncrypAB);
        EXPECT_TRUE(manifest.DicPatchInfo().empty());
    }
}

// The member named is a piece of the error text, so a case passes only when the message points at
// what was wrong.
struct BadCase {
    const char* text;
    const char* named;
};

TEST(PatchManifest, UnreadableListsFailTheConstructor) {
    // A bad number throws, unlike a line with too few fields. "99999999999" is all digits but too
    // large for a 32-bit int, "-1" is refused as a size, and a package name that occurs a second
    // time is an error even though its other fields differ.
    const BadCase cases[] = {
        {"7", "one field"},
        {"seven|x", "seven"},
        {"99999999999|x", "99999999999"},
        {"7|x\na|fa|m|12kb", "12kb"},
        {"7|x\na|fa|m|-1", "-1"},
        {"7|x\na|fa|m|1|v9", "v9"},
        {"7|x\na|fa|m|1\na|fb|m|2", "twice"},
    };
    for (const auto& c : cases) {
        try {
            PatchManifest manifest{std::string(c.text)};
            ADD_FAILURE() << "read " << c.text;
        } catch (const PatchManifestError& e) {
            // Only PatchManifestError is caught, so an exception of another type fails the test.
            EXPECT_THAT(e.what(), HasSubstr(c.named)) << c.text;
        }
    }
}

class PatchManifestFiles : public framework_tests::DataFolderFixture {};

// A file name from the list becomes a path: one that could leave the list's folder is refused.
TEST_F(PatchManifestFiles, EntriesWhoseFileIsNotAPlainNameAreRejectedWithAnError) {
    // Parent steps, both kinds of slash, the two dot names and the empty name are refused. The bad
    // line costs only its own entry: the one after it is still read.
    const char* names[] = {"../escape", "sub/file", "a\\b", "..", ".", ""};
    for (const char* name : names) {
        // Cleared for each name, or the message logged for the first one would satisfy the check
        // for the rest.
        logLines.clear();
        const PatchManifest manifest("1|x\nbad|" + std::string(name) + "|m|1\ngood|f1|m|1\n");
        EXPECT_FALSE(manifest.ContainsByBundleName("bad")) << name;
        EXPECT_TRUE(manifest.ContainsByBundleName("good")) << name;
        EXPECT_TRUE(Logged("not a plain file name")) << name;
    }
}

TEST(PatchManifest, VersionsAndDigestsCompareWithTheList) {
    const PatchManifest manifest(std::string("7|x\nhero|f|abc|1\n"));
    PatchElement element;
    element.EName = "hero";
    element.MD5 = "abc";
    // The answer is 1 when the element is newer than the list, 0 when equal and 2 when older:
    // against the list's 7, version 9 gives 1 and version 5 gives 2. A name that is not in the
    // list also gives 1, as checked below.
    for (const auto& [version, answer] : {std::pair{9, 1}, {7, 0}, {5, 2}}) {
        element.Version = version;
        EXPECT_EQ(manifest.CheckVer(element), answer) << version;
    }
    EXPECT_TRUE(manifest.ContainsByMD5(element));
    // Digests compare with case, so "ABC" does not match the list's "abc".
    element.MD5 = "ABC";
    EXPECT_FALSE(manifest.ContainsByMD5(element));
    element.EName = "other";
    EXPECT_EQ(manifest.CheckVer(element), 1);
    EXPECT_FALSE(manifest.ContainsByMD5(element));
}

class BundleServices : public framework_tests::DataFolderFixture {};

TEST_F(BundleServices, StreamingPackagesLieInTheGamesStreamingFolder) {
    framework::AppSetting::SetMineGameName("Game");
    // This entry makes the folder of the game "Game" appear as "g1" in the paths below.
    resources::KeywordEncryption::AddEntries("Game|g1");
    resources::StreamingPatchHelper helper;
    // Before a manifest has been read, the helper answers no.
    EXPECT_FALSE(helper.CheckHaveLocalAsset("hero"));
    helper.ReadStreamingPatchManifest(std::string("7|x|1|1\nhero|f3a9|m|2048\n"));
    const auto info = helper.GetAssetPackageInfo("hero");
    EXPECT_EQ(info.LocalPath(), root + "/streaming/Android/g1/f3a9");
    // The line has four fields, so its version is the header's 7, and the mark comes from the
    // header's four fields.
    EXPECT_EQ(info.Version(), 7);
    EXPECT_TRUE(info.IsEncrypAB());
    EXPECT_TRUE(Logged("CreateBundleAssetInfo:BundleName=[hero] LocalPath=[" + root +
                       "/streaming/Android/g1/f3a9] RemoteURL=[] Version=[7]  IsEncrypAB=[True]"));
    EXPECT_TRUE(helper.CheckHaveLocalAsset("hero"));
    EXPECT_FALSE(helper.CheckHaveLocalAsset("other"));

    // An unknown package still gives an info, with an empty path, so a caller has to check
    // LocalPath.
    const auto missing = helper.GetAssetPackageInfo("other");
    EXPECT_EQ(missing.LocalPath(), "");
    EXPECT_TRUE(Logged("Not found element in patch manifest : other"));
}

TEST_F(BundleServices, AssetPackPackagesLieInThePacksFolder) {
    const resources::AssetPackBundleServices services(std::string("7|x\nhero|f3a9|m|2048|9\n"), "/data/pack");
    // The folder was given without a closing slash; BasePath adds it, so a file name can be
    // appended directly.
    EXPECT_EQ(services.BasePath(), "/data/pack/");
    EXPECT_EQ(services.GetAssetPackageInfo("hero").LocalPath(), "/data/pack/f3a9");
    EXPECT_EQ(services.GetAssetPackageInfo("hero").Version(), 9);
    EXPECT_FALSE(services.GetAssetPackageInfo("hero").IsEncrypAB());
    // Answers yes for a name the list does not hold, unlike the streaming helper, so a yes here
    // does not prove that there is an entry.
    EXPECT_TRUE(services.CheckHaveLocalAsset("anything"));
}

TEST(ABResInfo, ReadsTheSameLinesWithAStreamingFlag) {
    const std::string text = "4|v\na|fa|m1|10\nb|fb|m2|20|8\n\n";
    const resources::ABResInfo streaming(text, true);
    EXPECT_EQ(streaming.Version, 4);
    EXPECT_EQ(streaming.VersionData, "v");
    // With the streaming flag a line without its own version takes the header's 4; without the
    // flag it stays 0, as checked below. Line b keeps its 8 either way.
    EXPECT_EQ(streaming.dicFileInfo.at("a").Version, 4);
    EXPECT_EQ(streaming.dicFileInfo.at("b").Version, 8);
    EXPECT_TRUE(streaming.dicFileInfo.at("a").isStreaming);
    // The text form leaves out the file name "fa" and puts the flag before the version, so it
    // differs from PatchElement's.
    EXPECT_EQ(streaming.dicFileInfo.at("a").GetFileString(), "a|m1|10|True|4");

    resources::ABResInfo local(text, false);
    EXPECT_EQ(local.dicFileInfo.at("a").Version, 0);
    EXPECT_EQ(local.dicFileInfo.at("b").GetFileString(), "b|m2|20|False|8");
    local.Dispose();
    EXPECT_TRUE(local.dicFileInfo.empty());
    EXPECT_THROW(resources::ABResInfo("4|v\na|f|m|1\na|g|m|2", true), PatchManifestError);
}

}  // namespace
