/*
 * Loads sorting layers from small JSON files in a temporary folder and checks their order, their
 * ids and that a refused file adds no layer.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include "platform/render/SortingLayer.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::SortingLayer;

TEST(SortingLayerSettings, LayersComeInTheFilesOrderBottomToTop) {
    testing_support::TempFolder folder;
    const std::string path =
        folder.Write("layers.json", R"({"layers": ["Default", "LoadedLow", "LoadedHigh"]})");
    ASSERT_TRUE(SortingLayer::Load(path));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"),
              SortingLayer::GetLayerValueFromName("LoadedLow"));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("LoadedLow"),
              SortingLayer::GetLayerValueFromName("LoadedHigh"));
    // The id is taken before the second load, to show that known names keep theirs.
    const int id = SortingLayer::NameToID("LoadedHigh");
    ASSERT_TRUE(SortingLayer::Load(path)) << "loading again changes nothing";
    EXPECT_EQ(SortingLayer::NameToID("LoadedHigh"), id);
}

TEST(SortingLayerSettings, AFileNotOfTheFormAddsNothing) {
    testing_support::TempFolder folder;
    // The last text begins with a usable name before the number 3. That BrokenA stays unknown
    // shows the list is checked before anything is added.
    for (const char* text : {"", "[]", R"({"layers": "Top"})", R"({"layers": ["BrokenA", 3]})"}) {
        EXPECT_FALSE(SortingLayer::Load(folder.Write("layers.json", text))) << text;
        EXPECT_EQ(SortingLayer::NameToID("BrokenA"), -1) << text;
    }
    EXPECT_FALSE(SortingLayer::Load(folder / "missing.json"));
    // A folder in the file's place reads as an error, not as an exception from the stream.
    std::filesystem::create_directories(folder / "SortingLayers.json");
    EXPECT_FALSE(SortingLayer::Load(folder / "SortingLayers.json"));
    // The number 1e400 is beyond the range of a double, so the file is refused although its layer
    // list is well formed.
    EXPECT_FALSE(SortingLayer::Load(folder.Write("overflow.json", R"({"layers": ["A"], "n": 1e400})")));
}

}  // namespace
