/*
 * Runs the sample game's red dots end to end: an item registers its kinds with the red-dot module,
 * and the kind's trigger reads a counter in TesrC to decide whether the item's dot is active. The
 * counters outlive a test, so the fixture resets them on both sides and restarts the framework
 * around each one. A test first writes a counter and then asks for a check, through the item, the
 * module or the demo object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "debugger/TesrC.h"
#include "debugger/samples/GFCode/RedDotItem.h"
#include "debugger/samples/RedDotTest.h"
#include "debugger/samples/RedDotTest1Trigger.h"
#include "debugger/samples/RedDotTest2Trigger.h"
#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/RedDotModule.h"

namespace {

using framework::GameFrameEntry;
using GameName::TesrC;
using GFCode::RedDotItem;
using GFCode::RedDotType;

// The red-dot module of a test scene running the sample game, with the demo's counters at 0.
class RedDotDemoTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        GameFrameEntry::Shutdown();
        TesrC::I() = TesrC();
        // The name must be set before Initialize and Start, because the triggers that get made
        // depend on it; the last test shows this with another name.
        framework::AppSetting::SetMineGameName("GameName");
        GameFrameEntry::Initialize(Dots(), {});
        GameFrameEntry::Start();
    }
    void TearDown() override {
        // The framework stops first, while the game name and the counters are still in place, and
        // the world goes last.
        GameFrameEntry::Shutdown();
        framework::AppSetting::Reset();
        TesrC::I() = TesrC();
        HeadlessWorld::TearDown();
    }

    static ui::RedDotModule& Dots() { return GameFrameEntry::GetModule<ui::RedDotModule>(); }
    // An item for the kinds with its dot as a child, shown to begin with; its first check runs on its first
    // frame.
    static RedDotItem& Item(std::vector<RedDotType> kinds) {
        auto* object = platform::SceneObject::Create("Item");
        // Inactive while it is put together, so that the item finds its kinds and its dot already
        // set when activation lets it start.
        object->SetActive(false);
        auto* dot = platform::SceneObject::Create("Dot");
        dot->transform().SetParent(&object->transform());
        auto* item = object->AddComponent<RedDotItem>();
        item->redDots = std::move(kinds);
        item->SetRedDotObj(dot);
        object->SetActive(true);
        return *item;
    }
    static bool Shown(const RedDotItem& item) { return item.redDotObj()->activeSelf(); }
};

TEST_F(RedDotDemoTest, TheItemTakesItsKindsFromTheSceneListOrKeepsItsOwn) {
    // The kinds become plain numbers in the order of the list, here 2 then 1, without sorting.
    RedDotItem& item = Item({RedDotType::Text_test2, RedDotType::Text_test1});
    EXPECT_EQ(item.redDotTypes, (std::vector<int>{2, 1}));
    // An empty scene list must not wipe kinds that code has set: the 7 survives the conversion.
    item.redDots.clear();
    item.redDotTypes = {7};
    item.SaveRedDotTyoes();
    EXPECT_EQ(item.redDotTypes, std::vector<int>{7});
}

TEST_F(RedDotDemoTest, ASceneSetsTheItemsKindsAndDotBeforeItRegisters) {
    // The kind is given by number, and the dot by the name of a child object.
    const auto tree = platform::Template::Parse("Item", R"({"name": "Item",
      "components": [{"type": "GFCode.RedDotItem", "fields": {"redDots": [1], "redDotObj": "Dot"}}],
      "children": [{"name": "Dot"}]})");
    ASSERT_TRUE(tree);
    auto* item = platform::Instantiate(*tree)->GetComponent<RedDotItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->redDotTypes, std::vector<int>{1});
    ASSERT_NE(item->redDotObj(), nullptr);
    TesrC::I().RedDotTest1Count = 6;
    RunFrames(1);  // the first check
    EXPECT_TRUE(Shown(*item));
}

TEST_F(RedDotDemoTest, TheFirstDotShowsFromSixAndAClickOnTheColliderHidesItAgain) {
    RedDotItem& item = Item({RedDotType::Text_test1});
    // The counter is 0, so the first check hides the dot that was built active.
    RunFrames(1);
    EXPECT_FALSE(Shown(item));
    struct Case {
        int count;
        bool shown;
    };
    // 5 and 6 sit on both sides of the threshold; 0 after 9 shows that a check also hides a dot.
    for (const Case c : {Case{5, false}, Case{6, true}, Case{9, true}, Case{0, false}}) {
        TesrC::I().RedDotTest1Count = c.count;
        item.CheckRedDot();
        EXPECT_EQ(Shown(item), c.shown) << "count " << c.count;
    }

    // Shown again first, so that the hidden dot below can only come from the click.
    TesrC::I().RedDotTest1Count = 6;
    item.CheckRedDot();
    auto* demo = platform::SceneObject::Create("Demo")->AddComponent<debugger::RedDotTest>();
    demo->SetMydoItem(&item);
    demo->OnMouseDown();
    EXPECT_EQ(TesrC::I().RedDotTest1Count, 0);
    EXPECT_FALSE(Shown(item));
}

TEST_F(RedDotDemoTest, TheSecondDotShowsFromThreeAndTheUIButtonNotifiesItsItemsHidden) {
    RedDotItem& first = Item({RedDotType::Text_test2});
    RedDotItem& second = Item({RedDotType::Text_test2});
    RedDotItem& other = Item({RedDotType::Text_test1});
    RunFrames(1);
    TesrC::I().RedDotTest2Count = 2;
    // One below the threshold of three, then exactly on it.
    Dots().NotifyAll(static_cast<int>(RedDotType::Text_test2), nullptr);
    EXPECT_FALSE(Shown(first));
    TesrC::I().RedDotTest2Count = 3;
    Dots().NotifyAll(static_cast<int>(RedDotType::Text_test2), nullptr);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(other));

    // This demo object is handed no item, so both dots must be reached by their kind.
    platform::SceneObject::Create("Demo")->AddComponent<debugger::RedDotTest>()->ClickUI();
    EXPECT_EQ(TesrC::I().RedDotTest2Count, 0);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

TEST_F(RedDotDemoTest, TheRealGameDoesNotMakeTheDemosTriggers) {
    // SetUp has already started the framework as the sample game, so it has to stop before another
    // name can count.
    GameFrameEntry::Shutdown();
    framework::AppSetting::SetMineGameName("Quellmoor");
    GameFrameEntry::Initialize(Dots(), {});
    GameFrameEntry::Start();
    for (const auto& [kind, trigger] : Dots().triggers()) {
        EXPECT_EQ(dynamic_cast<debugger::RedDotTest1Trigger*>(trigger.get()), nullptr) << kind;
        EXPECT_EQ(dynamic_cast<debugger::RedDotTest2Trigger*>(trigger.get()), nullptr) << kind;
    }
}

}  // namespace
