#include <string>

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Physics;
using platform::PhysicsLayers;

class PhysicsLayerSettings : public testing_support::HeadlessWorld {};

TEST_F(PhysicsLayerSettings, NamesTheLayersAndMakesTheListedPairsPassThrough) {
    testing_support::TempFolder folder;
    const std::string path =
        folder.Write("layers.json", R"({"layers": {"Default": 0, "Walls": 8, "Darts": 9, "Ghosts": 31},
        "ignore": [["Darts", "Walls"], ["Ghosts", "Ghosts"]]})");
    ASSERT_TRUE(PhysicsLayers::Load(path));
    EXPECT_EQ(PhysicsLayers::NameToLayer("Walls"), 8);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Ghosts"), 31);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Nobody"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(9), "Darts");
    EXPECT_EQ(PhysicsLayers::LayerToName(3), "");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(31, 31));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
}

TEST_F(PhysicsLayerSettings, AFileNotOfTheFormChangesNothing) {
    testing_support::TempFolder folder;
    ASSERT_TRUE(PhysicsLayers::Load(folder.Write("good.json", R"({"layers": {"Kept": 7}})")));
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"", "expected"},
        {R"({"layers": ["Walls"]})", "not an object"},
        {R"({"layers": {"Walls": 32}})", "from 0 to 31"},
        {R"({"layers": {"Walls": -1}})", "from 0 to 31"},
        {R"({"layers": {"Walls": 8, "Halls": 8}})", "named twice"},
        {R"({"layers": {"Walls": 8}, "ignore": [["Walls", "Moats"]]})", "unknown layer 'Moats'"},
        {R"({"layers": {"Walls": 8}, "ignore": [["Walls"]]})", "pair of layer names"},
        {R"({"layers": {"Walls": 8}, "ignore": {"Walls": "Walls"}})", "list of pairs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PhysicsLayers::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << ": " << error;
        EXPECT_FALSE(PhysicsLayers::Load(folder.Write("bad.json", c.text))) << c.text;
        EXPECT_EQ(PhysicsLayers::NameToLayer("Kept"), 7) << c.text;
        EXPECT_EQ(PhysicsLayers::NameToLayer("Walls"), -1) << c.text;
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8)) << c.text;
    }
    EXPECT_FALSE(PhysicsLayers::Load(folder / "missing.json"));
    EXPECT_TRUE(Logged("No physics layers"));
}

TEST_F(PhysicsLayerSettings, TheGamesSettingsFileLoads) {
    ASSERT_TRUE(
        PhysicsLayers::Load(std::string(QUELLMOOR_SOURCE_DIR) + "/content/settings/PhysicsLayers.json"));
    EXPECT_EQ(PhysicsLayers::NameToLayer("UI"), 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(PhysicsLayers::NameToLayer("SelfArrow"),
                                                 PhysicsLayers::NameToLayer("SelfUnit")));
}

}  // namespace
