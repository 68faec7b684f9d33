/*
 * Checks how the red dot module finds its triggers, asks them, and tells items when the answer
 * changes. The macros register triggers per game and kind, and the module makes its own instances,
 * so the tests steer them through the shared answers() record. Dot items register for a list of
 * kinds and keep the refreshes they receive. A test sets the answers, lets a frame run so that new
 * items show their first state, then notifies a kind and compares the record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/RedDotArgsBase.h"
#include "ui/RedDotItemBase.h"
#include "ui/RedDotModule.h"
#include "ui/RedDotTrigger.h"

namespace {

using framework::GameFrameEntry;
using ui::RedDotArgsBase;
using ui::RedDotModule;

// What the triggers answer and how often they were asked, per kind.
struct Answers {
    std::map<int, bool> show;
    std::map<int, int> asked;
};
// One record for all triggers, reset in SetUp. Kinds that a test leaves out read as false and
// zero, because the map's index operator creates missing entries that way.
Answers& answers() {
    static Answers a;
    return a;
}

template <int Kind>
struct KindTrigger : ui::RedDotTriggerBase {
    bool ShowRedDot(const RedDotArgsBase*) override {
        ++answers().asked[Kind];
        return answers().show[Kind];
    }
};

struct Kind3 : KindTrigger<3> {};
struct Kind5 : KindTrigger<5> {};
// The two triggers of kind 7 give opposite answers, so the result alone tells which of them the
// module kept.
struct FirstOfKind7 : ui::RedDotTriggerBase {
    bool ShowRedDot(const RedDotArgsBase*) override { return false; }
};
struct LaterOfKind7 : ui::RedDotTriggerBase {
    bool ShowRedDot(const RedDotArgsBase*) override { return true; }
};
struct OtherGamesKind9 : ui::RedDotTriggerBase {
    bool ShowRedDot(const RedDotArgsBase*) override { return true; }
};

QUELLMOOR_RED_DOT_TRIGGER(Kind3, "DotGame", 3);
QUELLMOOR_RED_DOT_TRIGGER(Kind5, "DotGame", 5);
QUELLMOOR_RED_DOT_TRIGGER(FirstOfKind7, "DotGame", 7);
QUELLMOOR_RED_DOT_TRIGGER(LaterOfKind7, "DotGame", 7);
QUELLMOOR_RED_DOT_TRIGGER(OtherGamesKind9, "AnotherGame", 9);

// Records every refresh it is asked for.
class Dot : public ui::RedDotItemBase {
public:
    // AddComponent<Dot>() passes no arguments, so the kinds travel through this static, which
    // MakeDot fills before it adds the component.
    static inline std::vector<int> nextKinds;
    std::vector<bool> refreshed;

    void SaveRedDotTyoes() override { redDotTypes = nextKinds; }
    void RefreshRedDot(bool show) override { refreshed.push_back(show); }
};

class RedDots : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        answers() = {};
        // The game's name must be set before Initialize, since discovery uses it to choose which
        // registered triggers to make.
        framework::AppSetting::SetMineGameName("DotGame");
        GameFrameEntry::Initialize(module(), {});
        GameFrameEntry::Start();
    }
    void TearDown() override {
        GameFrameEntry::Shutdown();
        framework::AppSetting::Reset();
        HeadlessWorld::TearDown();
    }

    static RedDotModule& module() { return GameFrameEntry::GetModule<RedDotModule>(); }

    Dot* MakeDot(std::vector<int> kinds) {
        Dot::nextKinds = std::move(kinds);
        return platform::SceneObject::Create("Dot")->AddComponent<Dot>();
    }
};

TEST_F(RedDots, DiscoveryMakesTheRunningGamesTriggersAndTheLastOfAKindWins) {
    EXPECT_TRUE(Logged("初始化RedDotModule完成"));
    EXPECT_TRUE(Logged("OtherGamesKind9"));  // named, but not made
    EXPECT_FALSE(module().triggers().contains(9));
    EXPECT_TRUE(Logged("有红点类型【7】有重复的触发器"));
    EXPECT_TRUE(module().IsShowRedDot(7, nullptr));
    EXPECT_FALSE(module().IsShowRedDot(42, nullptr));  // no trigger
}

TEST_F(RedDots, KindsAreAskedInOrderUntilOneAnswersTrue) {
    answers().show[3] = true;
    answers().show[5] = true;
    const std::vector<int> kinds = {3, 5};
    // Kind 3 answers true, so kind 5 is not asked at all. Once 3 says no, the search goes on to 5.
    // A null list gives false.
    EXPECT_TRUE(module().IsShowRedDot(&kinds, nullptr));
    EXPECT_EQ(answers().asked[3], 1);
    EXPECT_EQ(answers().asked[5], 0);

    answers().show[3] = false;
    EXPECT_TRUE(module().IsShowRedDot(&kinds, nullptr));
    EXPECT_EQ(answers().asked[5], 1);
    EXPECT_FALSE(module().IsShowRedDot(nullptr, nullptr));
}

TEST_F(RedDots, AnItemShowsItsFirstStateAndIsRefreshedOnlyWhenTheAnswerChanges) {
    answers().show[5] = true;
    // The item shows true because one of its two kinds does; kind 3 still answers false.
    Dot* dot = MakeDot({3, 5});
    RunFrames(1);
    EXPECT_EQ(dot->refreshed, std::vector<bool>{true});

    module().NotifyAll(5, nullptr);  // still true
    EXPECT_EQ(dot->refreshed, std::vector<bool>{true});

    answers().show[5] = false;
    // The notice names kind 3, yet the item asks all its kinds again and so finds that 5 has
    // turned false. The later notice for 5 brings no change and hence no refresh.
    module().NotifyAll(3, nullptr);
    EXPECT_EQ(dot->refreshed, (std::vector<bool>{true, false}));
    module().NotifyAll(5, nullptr);
    EXPECT_EQ(dot->refreshed, (std::vector<bool>{true, false}));

    dot->CheckRedDot();  // always shown, changed or not
    EXPECT_EQ(dot->refreshed, (std::vector<bool>{true, false, false}));
}

TEST_F(RedDots, DestroyedItemsAreSkippedByEveryKindTheyWatched) {
    Dot* gone = MakeDot({3, 5});
    Dot* kept = MakeDot({5});
    RunFrames(1);
    // The destroyed item was listed under both kinds, so both are notified. The kept item has its
    // first false and then one true, from kind 5.
    platform::DestroyImmediate(&gone->gameObject());
    answers().show[5] = true;
    module().NotifyAll(3, nullptr);
    module().NotifyAll(5, nullptr);
    EXPECT_EQ(kept->refreshed, (std::vector<bool>{false, true}));
}

TEST_F(RedDots, InitForgetsItemsRegisteredBefore) {
    Dot* dot = MakeDot({3});
    RunFrames(1);
    // Init drops the registered items, so the dot keeps only its first state although kind 3 now
    // answers true.
    module().Init();
    module().Start();
    answers().show[3] = true;
    module().NotifyAll(3, nullptr);
    EXPECT_EQ(dot->refreshed, std::vector<bool>{false});
}

}  // namespace
