/*
 * Checks that package indexes survive being written and read back, and that malformed ones are
 * refused with a reason. ReadPackageIndex returns an optional result and fills an error string
 * passed by the caller, so the tests assert on the result before looking inside it. The refusals
 * are a table of texts run through one parameterised test, and a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include "platform/assets/PackageIndex.h"

namespace {

using platform::AssetType;
using platform::ReadPackageIndex;

TEST(PackageIndex, ReadsWhatTheWriterWrites) {
    platform::PackageIndex index;
    index.name = "ui/main/top.template.engine3d";
    // The fourth value is the data file, which an atlas needs for its table and a template leaves
    // empty.
    index.assets = {{"Top", AssetType::Template, "Top.template", {}},
                    {"Icons", AssetType::SpriteAtlas, "Icons.png", "Icons.spriteatlas"}};
    index.scenes = {{"Level1", "Scenes/Level1.engine", "Level1.engine"}};

    std::string error;
    auto read = ReadPackageIndex(platform::WritePackageIndex(index), error);

    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, index.name);
    ASSERT_EQ(read->assets.size(), 2u);
    EXPECT_EQ(read->assets[1].type, AssetType::SpriteAtlas);
    EXPECT_EQ(read->assets[1].data, "Icons.spriteatlas");
    ASSERT_EQ(read->scenes.size(), 1u);
    EXPECT_EQ(read->scenes[0].path, "Scenes/Level1.engine");
}

// A name has to be unique only among assets of the same type. The text also has no "scenes" key,
// which reads as an empty list, not as an error.
TEST(PackageIndex, AssetsOfDifferentKindsMayShareAName) {
    std::string error;
    auto read = ReadPackageIndex(R"({"format": 1, "name": "p", "assets": [
        {"name": "Gold", "type": "Texture2D", "file": "Gold.png"},
        {"name": "Gold", "type": "TextAsset", "file": "Gold.txt"}]})",
                                 error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->assets.size(), 2u);
    EXPECT_TRUE(read->scenes.empty());
}

// One refused text with a label; the label also becomes the test's name. Both pointers refer to
// string literals, so they stay valid however long the test framework keeps the rows.
struct BadIndex {
    const char* what;
    const char* text;
};

class PackageIndexRejects : public testing::TestWithParam<BadIndex> {};

// Checks only that some reason is given, not its wording, so messages may be reworded freely.
TEST_P(PackageIndexRejects, WithAReason) {
    std::string error;
    EXPECT_FALSE(ReadPackageIndex(GetParam().text, error));
    EXPECT_FALSE(error.empty());
}

// From "no format" on, the rows vary a small index of format 1 named "p" and break one rule each,
// so that no other fault can explain the refusal. Names are compared without regard to case:
// "Gold" and "GOLD" of one type clash, as do the scenes "L" and "l" even with different paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageIndexRejects,
    testing::Values(
        BadIndex{"empty", ""}, BadIndex{"not json", "\x89PNG\r\n"}, BadIndex{"an array", "[]"},
        BadIndex{"no format", R"({"name": "p", "assets": []})"},
        BadIndex{"another format", R"({"format": 2, "name": "p", "assets": []})"},
        BadIndex{"no name", R"({"format": 1, "assets": []})"},
        BadIndex{"empty name", R"({"format": 1, "name": "", "assets": []})"},
        BadIndex{"assets not a list", R"({"format": 1, "name": "p", "assets": {}})"},
        BadIndex{"asset without file",
                 R"({"format": 1, "name": "p", "assets": [{"name": "a", "type": "Font"}]})"},
        BadIndex{"unknown kind",
                 R"({"format": 1, "name": "p", "assets": [{"name": "a", "type": "Mesh", "file": "a"}]})"},
        BadIndex{"sprite on its own",
                 R"({"format": 1, "name": "p", "assets": [{"name": "a", "type": "Sprite", "file": "a"}]})"},
        BadIndex{
            "atlas without table",
            R"({"format": 1, "name": "p", "assets": [{"name": "a", "type": "SpriteAtlas", "file": "a"}]})"},
        BadIndex{"table on a texture", R"({"format": 1, "name": "p", "assets": [
                    {"name": "a", "type": "Texture2D", "file": "a", "data": "b"}]})"},
        BadIndex{"asset twice, case aside", R"({"format": 1, "name": "p", "assets": [
                    {"name": "Gold", "type": "Texture2D", "file": "a"},
                    {"name": "GOLD", "type": "Texture2D", "file": "b"}]})"},
        BadIndex{"scene twice", R"({"format": 1, "name": "p", "assets": [], "scenes": [
                    {"name": "L", "path": "a", "file": "a"}, {"name": "l", "path": "b", "file": "b"}]})"},
        BadIndex{"scene without path",
                 R"({"format": 1, "name": "p", "assets": [], "scenes": [{"name": "L", "file": "a"}]})"}),
    [](const testing::TestParamInfo<BadIndex>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique. "asset twice, case aside" becomes "asset_twice__case_aside", so two labels that
        // differ only in punctuation would clash.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
