/*
 * Reads the generated battle files as plain JSON, without loading them into the engine, and
 * compares them with the level table, the layer settings, the packer's names and the game's own
 * stage rules. One generation for the suite fills a shared scene tree, a map of templates and the
 * report of that run, and the fixture's tests search these through small helpers that look for a
 * name, a tag or a component. Damaged copies of the description then go through the parser alone.
 * The last test runs the generator with no layer settings and then with too few.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/GameControl.h"
#include "platform/physics/PhysicsLayers.h"
#include "resources/PackageNameRules.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/PackageNames.h"
#include "tools/scenegen/BattleDescription.h"
#include "tools/scenegen/SceneGen.h"
#include "tools/scenegen/SceneGenError.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing_support::ReadText;

const fs::path kContent = fs::path(QUELLMOOR_SOURCE_DIR) / "content";

// Visits an object tree depth first, parents before children.
void Walk(const json& object, const std::function<void(const json&)>& visit) {
    // The starting object is visited too, so the counts below include the root of the tree they
    // are given. An object without a children entry ends its branch.
    visit(object);
    if (object.contains("children"))
        for (const auto& child : object["children"]) Walk(child, visit);
}

// Looks at direct children only and returns the first with that name, or null. The pointer leads
// into the given tree, so it is valid only while that tree lives unchanged.
const json* Child(const json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (const auto& child : object["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

// Compares the full type name, so "game.Bird" does not match a longer name that contains it. An
// object without components has none of them.
bool Has(const json& object, const std::string& type) {
    if (!object.contains("components")) return false;
    return std::any_of(object["components"].begin(), object["components"].end(),
                       [&](const json& c) { return c["type"] == type; });
}

int CountTagged(const json& tree, const std::string& tag) {
    int count = 0;
    // The comparison adds 0 or 1 for each object. An object without a tag reads as the empty
    // string and so matches none of the tags asked for.
    Walk(tree, [&](const json& o) { count += o.value("tag", "") == tag; });
    return count;
}

// Counts objects, not components: an object that carried the same type twice would still add one.
int CountWith(const json& tree, const std::string& type) {
    int count = 0;
    Walk(tree, [&](const json& o) { count += Has(o, type); });
    return count;
}

// The battle content of the repository's description, generated once into a folder of its own.
class GeneratedBattle : public testing::Test {
protected:
    // Runs once, in a fixed order: the settings are copied first because Generate needs them, and
    // the files are parsed only after it has written them. The tests then read the parsed copies,
    // not the disk.
    static void SetUpTestSuite() {
        folder = std::make_unique<testing_support::TempFolder>();
        fs::copy(kContent / "settings", folder->path() / "settings", fs::copy_options::recursive);
        // The report of this first run is kept because only a run into a fresh folder writes
        // files; the test of the second run compares against it.
        report = scenegen::Generate(kContent / "scenegen" / "battle.json", folder->path());
        scene = json::parse(ReadText(folder->File("packages/Quellmoor_Scene.engine")));
        // The key is the file name without its extension, so "Enemy_Castle_5.template" is stored
        // as "Enemy_Castle_5", the form the level table uses in enemy_castle.
        for (const auto& entry : fs::directory_iterator(folder->path() / "packages" / "Prefabs"))
            templates[entry.path().stem().string()] = json::parse(ReadText(entry.path().string()));
    }
    static void TearDownTestSuite() {
        templates.clear();
        folder.reset();
    }

    // Takes the first root without looking for others; that there is exactly one is checked by a
    // test of its own.
    static const json& Root() { return scene["roots"][0]; }
    // Finds a direct child of the root by name. A missing part marks the test as failed but does
    // not stop it, since an ASSERT cannot be used in a function that returns a value.
    static const json& Part(const std::string& name) {
        const json* part = Child(Root(), name);
        EXPECT_TRUE(part) << name;
        // Static because the function returns a reference, and a local object would be gone by the
        // time the caller used it.
        static const json none = json::object();
        return part ? *part : none;
    }
    // Reads the repository's level table, not the generated folder, since the table is what the
    // generated fortresses have to satisfy. Each call parses the file again and returns a copy of
    // the rows.
    static std::vector<json> LevelRows() {
        return json::parse(
            ReadText((kContent / "packages/Data/Config/LevelCfgConfig.json").string()))["Datas"];
    }

    static inline std::unique_ptr<testing_support::TempFolder> folder;
    // The counts of written and unchanged files from the suite's only run into the fresh folder.
    static inline scenegen::GenerateReport report;
    static inline json scene;
    static inline std::map<std::string, json> templates;
};

TEST_F(GeneratedBattle, OneRootTreeUnderGameContentWithEveryReference) {
    ASSERT_EQ(scene["roots"].size(), 1u);
    EXPECT_EQ(Root()["name"], "GameContent");
    const auto& components = Root()["components"];
    // Located by type, so the order of the root's components does not matter.
    const auto content = std::find_if(components.begin(), components.end(),
                                      [](const json& c) { return c["type"] == "game.GameContent"; });
    ASSERT_NE(content, components.end());
    // A field that is missing and one that is left empty fail alike, because the lookup falls back
    // to the empty string. This shows only that a reference was written; whether it resolves is
    // seen when the scene is loaded.
    for (const char* field :
         {"_Fortress", "_Self_heros", "Self_Attacks", "_Enemy_Fortress", "_Enemy_heros", "enemy_Attacks",
          "_MoveCamera", "Camere_Par", "Self_Target", "Enemy_Target", "ALL_Star_Point", "sun", "texture2D",
          "boom_bird", "normal_arrow", "saviour_1", "saviour_2", "saviour_3"})
        EXPECT_FALSE((*content)["fields"].value(field, "").empty()) << field;
    // The walk covers the whole tree, so a second floor hidden deep in some part would be found as
    // well.
    EXPECT_EQ(CountTagged(Root(), "floor"), 1);
}

TEST_F(GeneratedBattle, TheFortressStagesHoldTheThirtyEightPlacesInStageOrder) {
    std::vector<std::string> names;
    int places = 0;
    for (const auto& stage : Part("Fortress")["children"]) {
        names.push_back(stage["name"]);
        // The number of places follows from the stage's name alone. A name the game does not know
        // gives no value, so that is asserted before the value is used.
        const auto count = game::GameControl::StagePlaces(stage["name"]);
        ASSERT_TRUE(count) << stage["name"];
        places += *count;
    }
    // The stages must come in exactly this order. The prefixes cannot be confused, because "XXL_"
    // does not start with "XL_": their second letters differ.
    EXPECT_THAT(names, testing::ElementsAre(testing::StartsWith("XL_"), testing::StartsWith("XXL_"),
                                            testing::StartsWith("XXXL_"), testing::StartsWith("XXXXL_")));
    EXPECT_EQ(places, 38);
    const json& heros = Part("Self_heros")["children"];
    ASSERT_EQ(heros.size(), 38u);
    for (std::size_t i = 0; i < heros.size(); ++i) {
        // Numbers below ten get a leading zero, so index 7 must be hero_07 and index 12 hero_12.
        // The list must already stand in that order.
        EXPECT_EQ(heros[i]["name"], (i < 10 ? "hero_0" : "hero_") + std::to_string(i));
        EXPECT_TRUE(Has(heros[i], "game.SimulateArrow")) << i;
        EXPECT_EQ(heros[i]["transform"]["fields"]["localScale"], json::array({125, 125, 125})) << i;
    }
}

TEST_F(GeneratedBattle, EveryPlaceStandsOnTheTopOfItsStage) {
    const json& stages = Part("Fortress")["children"];
    const json& heros = Part("Self_heros")["children"];
    // Keeps counting across the stages and is never set back, because the archers are listed in
    // stage order. With 4 places on the first stage, that stage takes archers 0 to 3 and the next
    // begins at 4.
    std::size_t place = 0;
    for (const auto& stage : stages) {
        const json* block = Child(stage, "Block");
        ASSERT_TRUE(block);
        const auto centre = (*block)["transform"]["fields"]["localPosition"].get<std::vector<float>>();
        const auto size = (*block)["transform"]["fields"]["localScale"].get<std::vector<float>>();
        // Only the stage's z is taken off the archer's position below, while x and y are compared
        // as they stand. The check therefore expects stages to be shifted along z alone.
        const float stageZ = stage["transform"]["fields"]["localPosition"][2];
        for (int i = 0; i < *game::GameControl::StagePlaces(stage["name"]); ++i, ++place) {
            const auto at = heros[place]["transform"]["fields"]["localPosition"].get<std::vector<float>>();
            // The block's position is its centre, so its top lies half a height above: centre 3
            // and height 2 give 4.
            EXPECT_FLOAT_EQ(at[1], centre[1] + size[1] / 2) << place;
            // An archer exactly on the edge still counts as standing on the block, in x as in z.
            EXPECT_LE(std::abs(at[0]), size[0] / 2) << place;
            EXPECT_LE(std::abs(at[2] - stageZ), size[2] / 2) << place;
        }
    }
}

TEST_F(GeneratedBattle, OneArrowPerPlaceAndEnoughEnemyArrowsForTheLargestFortress) {
    const json& arrows = Part("Self_Attacks")["children"];
    // Compared with the archers, not with a fixed number, so the two lists have to grow together.
    ASSERT_EQ(arrows.size(), Part("Self_heros")["children"].size());
    for (const auto& arrow : arrows) {
        EXPECT_EQ(arrow["tag"], "selfarrow");
        EXPECT_TRUE(Has(arrow, "game.Bird") && Has(arrow, "Platform.Rigidbody") &&
                    Has(arrow, "Platform.BoxCollider"));
    }
    // Only one enemy fortress has to be served at a time, so the largest decides: with fortresses
    // of 6, 9 and 4 archers the pool must hold 9 arrows, neither fewer nor more.
    int most = 0;
    for (const auto& [name, tree] : templates) most = std::max(most, CountWith(tree, "game.Parabol"));
    EXPECT_EQ(static_cast<int>(Part("enemy_Attacks")["children"].size()), most);
    // This count also covers the pool object and the arrows' own parts, so a tag that was repeated
    // on a nested part would make it too high.
    EXPECT_EQ(CountTagged(Part("enemy_Attacks"), "enemyarrow"), most);
}

TEST_F(GeneratedBattle, SavioursAreSwitchedOffAndTheFirstHasTheCannon) {
    int saviours = 0;
    for (const auto& object : Root()["children"]) {
        if (object.value("tag", "") != "saviour") continue;
        ++saviours;
        // An object without an active entry counts as switched on, so the generator has to write
        // false for each saviour.
        EXPECT_FALSE(object.value("active", true)) << object["name"];
    }
    EXPECT_EQ(saviours, 3);
    EXPECT_TRUE(Child(Part("saviour_01_Gunner"), "Cannon"));
}

TEST_F(GeneratedBattle, EveryFortressOfTheLevelTableHasATemplateWithAnArcherUnderEnemyHeros) {
    for (const auto& row : LevelRows()) {
        const std::string castle = row["enemy_castle"];
        // Asked before indexing, because the map's operator[] would add an empty entry for an
        // unknown name instead of reporting it.
        ASSERT_TRUE(templates.contains(castle)) << "level " << row["id"] << ": " << castle;
        const json* heros = Child(templates[castle], "enemy_heros");
        ASSERT_TRUE(heros) << castle;
        // The count starts at enemy_heros, so archers placed elsewhere in the fortress do not
        // help.
        EXPECT_GE(CountWith(*heros, "game.Parabol"), 1) << castle;
    }
    // Goes through all templates, including any that no level row names.
    for (const auto& [name, tree] : templates) EXPECT_GE(CountTagged(tree, "enemy"), 1) << name;
}

// The boss's ragdoll parts carry its tag too; the level set-up finds the boss as the first object with it.
const json* FirstTagged(const json& tree, const std::string& tag) {
    // The walk cannot be stopped early, so the test for null keeps the first match while the rest
    // of the tree is still visited. Parents come before children, so the boss wins over its own
    // parts. The result points into the given tree, or is null when nothing carries the tag.
    const json* first = nullptr;
    Walk(tree, [&](const json& o) {
        if (!first && o.value("tag", "") == tag) first = &o;
    });
    return first;
}

TEST_F(GeneratedBattle, TheGameFindsTheSceneAndEveryTemplateInThePackagesThePackerMakes) {
    // One name is computed by the game when it loads, the other by the packer when it builds. They
    // come from separate code, so a change to one rule alone shows up here.
    EXPECT_EQ(resources::PackageNameRules::Scene("Quellmoor_Scene"),
              packer::PackageNameOfFile("Quellmoor_Scene.engine"));
    for (const auto& [name, tree] : templates) {
        EXPECT_EQ(resources::PackageNameRules::Template("Prefabs/" + name),
                  packer::PackageNameOfFile("Prefabs/" + name + ".template"));
        // The name inside the template must equal the file name it was stored under.
        EXPECT_EQ(tree["name"], name);
    }
}

TEST_F(GeneratedBattle, OnlyBossRowsNameAFortressWithTheBoss) {
    for (const auto& row : LevelRows()) {
        const json* boss = FirstTagged(templates[row["enemy_castle"]], "boss");
        const std::string level = "level " + std::to_string(row["id"].get<int>());
        // A zero in enemy_Level2 marks a level without a boss, and its fortress must then hold no
        // object with the boss tag at all.
        if (row["enemy_Level2"].get<int>() == 0) {
            EXPECT_FALSE(boss) << level;
            continue;
        }
        ASSERT_TRUE(boss) << level;
        EXPECT_EQ((*boss)["name"], "boss") << level;
        EXPECT_TRUE(Has(*boss, "Platform.Rigidbody") && Has(*boss, "Platform.BoxCollider")) << level;
        // Counted within the boss's own subtree, so a spear elsewhere in the fortress would not
        // do, and neither would a second one in its hands.
        EXPECT_EQ(CountTagged(*boss, "bossarrow"), 1) << level;
    }
}

TEST_F(GeneratedBattle, TemplatesHoldTheBalloonsAndTheBoxTheirLevelRowsAskFor) {
    for (const auto& row : LevelRows()) {
        const json& tree = templates[row["enemy_castle"]];
        const std::string level = "level " + std::to_string(row["id"].get<int>());
        // Lower limits, because several levels may share one fortress: if one row asks for 1
        // balloon and another for 3, the fortress must hold at least 3. Holding more than a row
        // asks for is accepted.
        EXPECT_GE(CountTagged(tree, "hotairR"), row["hotair_R"].get<int>()) << level;
        EXPECT_GE(CountTagged(tree, "hotairB"), row["hotair_B"].get<int>()) << level;
        EXPECT_GE(CountTagged(tree, "treasurebox"), row["Box"].get<int>()) << level;
    }
    for (const auto& entry : templates) {
        // Lambdas cannot capture structured bindings in every compiler the build supports.
        const std::string& name = entry.first;
        const json& tree = entry.second;
        // The part the player shoots lies inside each balloon, so hiding a balloon hides it too.
        Walk(tree, [&](const json& o) {
            // This return leaves only the visit to the current object; the walk goes on to the
            // next.
            if (!Has(o, "game.Floating")) return;
            EXPECT_TRUE(Child(o, "hot_air_Q") && Child(o, "hot_air_Q")->value("tag", "") == "hotairQ")
                << name;
        });
        EXPECT_GE(CountTagged(tree, "enemyFort"), 1) << name;
        EXPECT_GE(CountTagged(tree, "brick"), 1) << name;
    }
}

TEST_F(GeneratedBattle, EveryLayerIsDeclaredAndArrowsPassTheirOwnSide) {
    std::string error;
    const auto settings =
        platform::PhysicsLayers::Parse(ReadText((kContent / "settings/PhysicsLayers.json").string()), error);
    ASSERT_TRUE(settings) << error;
    std::set<int> declared;
    // Several names could share a number, so the set keeps the numbers, which are what the
    // generated objects store.
    for (const auto& [name, number] : settings->layers) declared.insert(number);
    auto check = [&](const json& tree) {
        // An object without a layer entry is taken to be on layer 0, so 0 has to be declared as
        // well if such objects exist.
        Walk(tree, [&](const json& o) { EXPECT_TRUE(declared.contains(o.value("layer", 0))) << o["name"]; });
    };
    check(Root());
    for (const auto& [name, tree] : templates) check(tree);
    // A pair may be listed either way round, so both orders are tried: layers 3 and 7 match an
    // entry (3, 7) as well as (7, 3). A layer name missing from the settings makes at() throw,
    // which fails the test.
    auto ignored = [&](const char* a, const char* b) {
        const int x = settings->layers.at(a);
        const int y = settings->layers.at(b);
        return std::any_of(settings->ignored.begin(), settings->ignored.end(), [&](const auto& pair) {
            return (pair.first == x && pair.second == y) || (pair.first == y && pair.second == x);
        });
    };
    EXPECT_TRUE(ignored("SelfArrow", "SelfUnit"));
    EXPECT_TRUE(ignored("SelfArrow", "Self"));
    EXPECT_TRUE(ignored("EnemyArrow", "EnemyUnit"));
    EXPECT_TRUE(ignored("EnemyArrow", "Enemy"));
    // The opposite cases matter as much: settings that ignored too much would pass the four checks
    // above, yet arrows would fly through their targets and the ground.
    EXPECT_FALSE(ignored("SelfArrow", "EnemyUnit"));
    EXPECT_FALSE(ignored("EnemyArrow", "SelfUnit"));
    EXPECT_FALSE(ignored("SelfArrow", "Ground"));
}

TEST_F(GeneratedBattle, ASecondRunWritesNothing) {
    EXPECT_EQ(report.written.size(), 1u + templates.size() + 1u);  // scene, templates, texture
    // Uses the same folder as the first run, where the finished files already lie, so an unchanged
    // description must lead to no writing.
    const auto again = scenegen::Generate(kContent / "scenegen" / "battle.json", folder->path());
    EXPECT_TRUE(again.written.empty());
    // With 12 templates the first run writes 14 files, and all 14 must now be counted as
    // unchanged. An empty list of written files alone could also mean that they were passed over.
    EXPECT_EQ(again.unchanged, static_cast<int>(report.written.size()));
}

// One way to damage the valid description, together with the complaint it must cause.
struct BadDescription {
    // Becomes part of the gtest name, so it must be unique among the cases and may hold no spaces
    // or dashes.
    const char* name;
    // Edits the parsed description in place, before it is turned back into text for the parser.
    std::function<void(json&)> change;
    // A piece of the expected error text, not the whole of it, so the wording around it can
    // change.
    const char* message;
};

class BadDescriptions : public testing::TestWithParam<BadDescription> {};

TEST_P(BadDescriptions, AreRefusedNamingTheFileAndTheProblem) {
    // Each case starts from a fresh copy of the real description, so the one change made next is
    // the only thing wrong with it.
    json description = json::parse(ReadText((kContent / "scenegen/battle.json").string()));
    GetParam().change(description);
    // Caught by hand instead of with EXPECT_THROW, because the text of the error is checked too.
    // An exception of another type leaves the test body and gtest reports it as a failure.
    try {
        // The parser gets the changed text, not a file. The second argument is only the name it
        // has to quote in its error.
        scenegen::ParseDescription(description.dump(), "battle.json");
        FAIL() << "accepted";
    } catch (const scenegen::SceneGenError& e) {
        EXPECT_THAT(e.what(), HasSubstr("battle.json"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Each case breaks one rule of the description. In the first, a stage whose name asks for 4 places
// gets a single row of 5, so the error must say what the name asks for. The others cover a stage
// name the game cannot read, a fortress without archers, a boss on a tier that does not exist, a
// name shared by two fortresses, an unknown colour and a missing section. The lambda at the end
// names each test after its case, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(
    SceneGen, BadDescriptions,
    testing::Values(
        BadDescription{"StageCountAgainstItsName",
                       [](json& d) { d["playerFortress"]["stages"][0]["rows"] = json::array({5}); },
                       "asks for 4"},
        BadDescription{"StageNameWithoutPlaces",
                       [](json& d) { d["playerFortress"]["stages"][1]["name"] = "Top"; }, "is not named"},
        BadDescription{"FortressWithoutArchers",
                       [](json& d) { d["enemyFortresses"][0]["tiers"][0]["archers"] = 0; },
                       "no enemy archer"},
        BadDescription{"BossOnAMissingTier", [](json& d) { d["bossFortresses"][0]["bossTier"] = 7; },
                       "tier it does not have"},
        BadDescription{"NameUsedTwice",
                       [](json& d) { d["bossFortresses"][0]["name"] = d["enemyFortresses"][0]["name"]; },
                       "used twice"},
        BadDescription{"UnknownColour", [](json& d) { d["balloons"][0]["color"] = "mauve"; }, "mauve"},
        BadDescription{"MissingPart", [](json& d) { d.erase("camera"); }, "camera"}),
    [](const testing::TestParamInfo<BadDescription>& info) { return info.param.name; });

TEST(SceneGenLayers, AnUndeclaredLayerFileOrNameIsAnError) {
    testing_support::TempFolder folder;
    // The folder is still empty here, so the layer file itself is missing.
    EXPECT_THROW(scenegen::Generate(kContent / "scenegen" / "battle.json", folder.path()),
                 scenegen::SceneGenError);
    // Now the file exists and is valid but declares only one layer, so the run gets past reading
    // it and must stop at a layer name the battle needs. Checking the message tells this failure
    // from the one above.
    folder.Write("settings/PhysicsLayers.json", R"({"layers": {"Default": 0}})");
    try {
        scenegen::Generate(kContent / "scenegen" / "battle.json", folder.path());
        FAIL() << "generated without the battle's layers";
    } catch (const scenegen::SceneGenError& e) {
        EXPECT_THAT(e.what(), HasSubstr("is not declared"));
    }
}

}  // namespace
