/*
 * Runs the effect module against a started UI and checks parenting, sorting, ids, refusals,
 * clean-up and the reading of the effect table. A typical test registers an object under a folder
 * with AddEffect, gives the module a table through Effects({...}), and creates an effect with
 * Show, which answers a uid, or CreateEffect, which answers the effect itself. The effect's object
 * arrives later than the effect, so tests assert Loaded before they look at that object. The uid
 * counter is static in BaseEffect, and several tests expect it to begin at 0.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/ConfigRead.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "resources/ResourcesInfo.h"
#include "tests/ui/EffectFixture.h"
#include "ui/FlyEffect.h"
#include "ui/LineEffect.h"
#include "ui/UIEffect.h"

namespace ui_tests {
namespace {

using nlohmann::json;
using ui::EffectType;

class EffectModuleTest : public EffectTest {};

// One row of the root test: the kind, the folder its object is registered under, and the names
// expected one and two levels above the created object.
struct RootCase {
    const char* name;
    EffectType type;
    const char* folder;
    const char* rootName;
    const char* rootParent;  // empty: a root object of its own
};

// EffectTest already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class EffectRoots : public EffectTest, public testing::WithParamInterface<RootCase> {};

TEST_P(EffectRoots, AnEffectWithoutAParentHangsUnderTheRootOfItsKind) {
    const RootCase& c = GetParam();
    ASSERT_TRUE(StartUI());
    AddEffect(c.folder, "Spark");
    // A line starts at its parent; it still hangs under the line root. A fly effect flies for a second.
    auto* start = platform::SceneObject::Create("Start");
    // The line kind alone gets a transform here. The others pass null, so the module has to pick
    // the root from the record's type.
    const int uid = Effects({{1, Record(1, c.type, "Spark")}})
                        .Show(1, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 1.0f,
                              c.type == EffectType::Line ? &start->transform() : nullptr, -1, -1);
    // These are assertions rather than expectations because the following lines dereference the
    // effect object and its parent.
    ASSERT_TRUE(Loaded(uid));
    platform::Transform* root = Effects().Get(uid)->effectObject()->transform().parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->gameObject().name(), c.rootName);
    const platform::Transform* above = root->parent();
    // A root without a parent is turned into an empty string, which is how the rows for the world
    // root spell "nothing above". One comparison then serves both sorts of row.
    EXPECT_EQ(above ? above->gameObject().name() : std::string(), c.rootParent);
    EXPECT_EQ(Effects().Get(uid)->effectObject()->name(), "Spark(Clone)");
}

// Normal and Fly share one root under the canvas, while Line has its own under UIRoot. The last
// row casts 9, a type outside the four kinds tested: its object is registered with no folder
// prefix and it must land under the world root, like a scene effect.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectRoots,
    testing::Values(RootCase{"Normal", EffectType::Normal, "UI/", "_UIEffectRoot", "Canvas"},
                    RootCase{"Fly", EffectType::Fly, "Fly/", "_UIEffectRoot", "Canvas"},
                    RootCase{"Line", EffectType::Line, "Line/", "_LineEffectRoot", "UIRoot"},
                    RootCase{"Scene", EffectType::Scene, "Scene/", "__WorldEffectRoot", ""},
                    RootCase{"OutsideTheKinds", static_cast<EffectType>(9), "", "__WorldEffectRoot", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectModuleTest, TheLineRootIsACanvasOfItsOwnSortedAtOneHundredOnTop) {
    ASSERT_TRUE(StartUI());
    auto& root = Effects().GetLineEffectRoot();
    auto* canvas = root.gameObject().GetComponent<platform::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 100);
    EXPECT_EQ(canvas->sortingLayerName(), "Top");
    // A second call has to return the same object, so the root is made at most once. Asking for
    // the line root must not bring the world root into being either.
    EXPECT_EQ(&Effects().GetLineEffectRoot(), &root);
    EXPECT_TRUE(Find(ui::EffectModule::kWorldRootName) == nullptr);
}

TEST_F(EffectModuleTest, TheKindFollowsTheRecord) {
    ASSERT_TRUE(StartUI());
    AddEffect("UI/", "A");
    AddEffect("Fly/", "B");
    auto& effects = Effects({{1, Record(1, EffectType::Normal, "A")}, {2, Record(2, EffectType::Fly, "B")}});
    EXPECT_TRUE(effects.CreateEffect<ui::UIEffect>(1, nullptr, -1));
    EXPECT_TRUE(effects.CreateEffect<ui::FlyEffect>(2, nullptr, -1));
    // The type argument has to agree with the record. Record 2 is of the Fly kind, so asking for
    // it as a LineEffect gives an empty result instead of an effect of the wrong class.
    EXPECT_FALSE(effects.CreateEffect<ui::LineEffect>(2, nullptr, -1));
}

// Sorting: a renderer and a particle renderer on the effect, a child canvas of order 2 of its own.
json SortedChildren() {
    // The nonzero order makes the arithmetic visible: a child canvas keeps its own offset on top
    // of the effect's order. With 2 here, an effect order of 11 gives 13 and one of 5 gives 7.
    const json canvas = {{"type", "Platform.Canvas"},
                         {"fields", {{"overrideSorting", true}, {"sortingOrder", 2}}}};
    // The two renderers set no order, so they should end on exactly the effect's order. SortingOf
    // looks the children up by these three names, so a renamed node must be renamed there too.
    return json::array({EffectNode("Inner", json::array({canvas})),
                        EffectNode("Sprite", json::array({{{"type", "Platform.SpriteRenderer"}}})),
                        EffectNode("Dust", json::array({{{"type", "Platform.ParticleSystemRenderer"}}}))});
}

// A snapshot of the values read back from the three children, so that a test can compare them
// after one lookup.
struct Sorted {
    int canvas;
    int sprite;
    int particles;
    std::string spriteLayer;
    std::string particleLayer;
};

// Requires a loaded effect built from SortedChildren, because the lookups are dereferenced without
// a check.
Sorted SortingOf(const ui::BaseEffect& effect) {
    const platform::Transform& t = effect.effectObject()->transform();
    const auto* sprite = t.Find("Sprite")->gameObject().GetComponent<platform::SpriteRenderer>();
    const auto* dust = t.Find("Dust")->gameObject().GetComponent<platform::ParticleSystemRenderer>();
    return {t.Find("Inner")->gameObject().GetComponent<platform::Canvas>()->sortingOrder(),
            sprite->sortingOrder(), dust->sortingOrder(), sprite->sortingLayerName(),
            dust->sortingLayerName()};
}

TEST_F(EffectModuleTest, WithoutAnOrderTheEffectSortsOneAboveTheNearestCanvas) {
    ASSERT_TRUE(StartUI());
    AddEffect("UI/", "Sorted", json::array(), SortedChildren());
    auto* panel =
        platform::SceneObject::Create("Panel", nullptr, std::make_unique<platform::RectTransform>());
    auto* canvas = panel->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(10);
    // Neither an order nor a layer is passed, so the order comes from the panel's canvas: 10 + 1 =
    // 11. The child canvas then gets 11 + 2 = 13.
    const int uid = Effects({{1, Record(1, EffectType::Normal, "Sorted")}}).Show(1, &panel->transform());
    ASSERT_TRUE(Loaded(uid));
    const auto effect = Effects().Get(uid);
    EXPECT_EQ(effect->order(), 11);
    EXPECT_EQ(effect->sortingLayerName(), "Default");
    const Sorted sorted = SortingOf(*effect);
    EXPECT_EQ(sorted.canvas, 13);
    EXPECT_EQ(sorted.sprite, 11);
    EXPECT_EQ(sorted.particles, 11);
}

TEST_F(EffectModuleTest, AnOrderWithoutALayerSortsOnTopOnceTheObjectExists) {
    ASSERT_TRUE(StartUI());
    AddEffect("Scene/", "Sorted", json::array(), SortedChildren());
    // This overload hands back the effect itself, which lets the test look at it before its object
    // exists. The last argument, 5, is the order, and the -1 before it leaves the layer open.
    const auto effect =
        Effects({{1, Record(1, EffectType::Scene, "Sorted")}})
            .CreateEffect(1, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, nullptr, -1, 5);
    ASSERT_TRUE(effect);
    // The order was given while there was no object to sort, so the effect has to remember it and
    // apply it on arrival.
    EXPECT_FALSE(effect->effectObject());
    ASSERT_TRUE(Loaded(effect));
    const Sorted sorted = SortingOf(*effect);
    EXPECT_EQ(sorted.canvas, 7);
    EXPECT_EQ(sorted.sprite, 5);
    EXPECT_EQ(sorted.particles, 5);
    EXPECT_EQ(sorted.spriteLayer, "Top");
    EXPECT_EQ(sorted.particleLayer, "Top");
}

TEST_F(EffectModuleTest, AnUnknownIdIsLoggedAndAnsweredWithNoEffect) {
    ASSERT_TRUE(StartUI());
    auto& effects = Effects({});
    // 0 is the answer for "no effect". It cannot clash with a real uid, since those start at 1.
    EXPECT_EQ(effects.Show(99, nullptr), 0);
    EXPECT_FALSE(effects.CreateEffect(99, nullptr, 3));
    EXPECT_TRUE(Logged("未找到ID[99]为的特效"));
    EXPECT_EQ(effects.liveCount(), 0u);
    EXPECT_FALSE(effects.Get(0));
    // Closing the uid of a refused effect must do nothing, so callers can pass on the result of
    // Show unchecked. The counter still at 0 shows that a refusal uses up no uid.
    effects.Close(0);
    EXPECT_EQ(ui::BaseEffect::lastUID(), 0);
}

TEST_F(EffectModuleTest, ALineWithoutAParentToStartFromIsRefused) {
    ASSERT_TRUE(StartUI());
    AddEffect("Line/", "Beam");
    // The object and the record are both present, so the null parent is the one reason left for
    // the refusal.
    EXPECT_EQ(Effects({{5, Record(5, EffectType::Line, "Beam")}}).Show(5, nullptr), 0);
    EXPECT_TRUE(Logged("Effect:线特效[5]没有起点父节点"));
    EXPECT_EQ(ui::BaseEffect::lastUID(), 0);
}

TEST_F(EffectModuleTest, UIDsCountUpFromOneAndTheDurationIsTheRecords) {
    ASSERT_TRUE(StartUI());
    AddEffect("Scene/", "Boom");
    auto& effects = Effects({{1, Record(1, EffectType::Scene, "Boom", 1.5)}});
    const int first = effects.Show(1, nullptr);
    const int second = effects.Show(1, nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The duration is looked up by uid, not by table id: uid 2 exists although the table holds
    // only id 1. A uid that was never given out, such as 7, reads 0.
    EXPECT_DOUBLE_EQ(effects.GetEffectDuration(second), 1.5);
    EXPECT_DOUBLE_EQ(effects.GetEffectDuration(7), 0.0);
}

TEST_F(EffectModuleTest, CloseAllAndShutdownLeaveNoEffectObjectBehind) {
    ASSERT_TRUE(StartUI());
    AddEffect("Scene/", "Boom");
    AddEffect("UI/", "Glow");
    auto& effects =
        Effects({{1, Record(1, EffectType::Scene, "Boom")}, {2, Record(2, EffectType::Normal, "Glow")}});
    const int boom = effects.Show(1, nullptr);
    const int glow = effects.Show(2, nullptr);
    ASSERT_TRUE(Loaded(boom));
    ASSERT_TRUE(Loaded(glow));
    effects.CloseAll();
    EXPECT_EQ(effects.liveCount(), 0u);
    // The live count drops at once, but the objects are looked for after a further step, so they
    // need not vanish inside CloseAll itself.
    StepGame(1);
    EXPECT_FALSE(Find("Boom(Clone)"));
    EXPECT_FALSE(Find("Glow(Clone)"));

    // Shows that the module still works after CloseAll, and gives Shutdown a live effect and a
    // world root to remove.
    ASSERT_TRUE(Loaded(effects.Show(1, nullptr)));
    framework::GameFrameEntry::Shutdown();
    StepGame(1);
    EXPECT_FALSE(Find("Boom(Clone)"));
    EXPECT_FALSE(Find(ui::EffectModule::kWorldRootName));
    EXPECT_FALSE(Find(ui::EffectModule::kUIRootName));
}

TEST_F(EffectModuleTest, TheTableIsReadOnceFromTheConfigurationPackageWithTheFirstRowOfAnIdKept) {
    auto& effects = Effects();
    // No configuration package is set yet. The failed read logs an error and leaves the table
    // marked as not loaded, which is what lets the second read below succeed.
    effects.ReadEffectData();
    EXPECT_TRUE(Logged("Effect:配置文件AB资源为null"));
    EXPECT_FALSE(effects.isLoadData());

    platform::PackageWriter writer("data/config.engine3d");
    // Both rows carry id 4 but differ in their other fields, so a later row overwriting the first
    // would show in the checks on the record.
    writer.AddAsset("EffectConfig", platform::AssetType::TextAsset, "EffectConfig.json",
                    R"([{"id": 4, "type": 1, "res": "First", "duration": 2.5}, {"id": 4, "res": "Second"}])");
    auto info = std::make_shared<resources::ResourcesInfo>();
    info->SetAssetPackage(platform::AssetPackage::LoadFromFile(AddPackage(writer)));
    framework::ConfigRead::configRes = info;
    effects.ReadEffectData();
    EXPECT_TRUE(Logged("Effect:设置特效数据"));
    EXPECT_TRUE(Logged("表[EffectConfig]中有相同键(4)"));
    const ui::EffectData* record = effects.GetEffectDataById(4);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->res, "First");
    EXPECT_EQ(record->type, 1);
    EXPECT_DOUBLE_EQ(record->duration, 2.5);

    // Present now: a table handed over later replaces it, and the reader is not asked again.
    effects.SetEffectData({{6, Record(6, EffectType::Scene, "Other")}});
    // The package still holds id 4. If this call read it again, id 4 would come back and id 6
    // would be lost.
    effects.ReadEffectData();
    EXPECT_FALSE(effects.GetEffectDataById(4));
    EXPECT_TRUE(effects.GetEffectDataById(6));
}

}  // namespace
}  // namespace ui_tests
