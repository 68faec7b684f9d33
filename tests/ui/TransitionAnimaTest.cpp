/*
 * Checks the black curtain that covers the game between scenes. I() builds it on first use and
 * then returns the same one; Hide fades it in and Show fades it out, each calling back at the end.
 * The tests sample its opacity, its callbacks and what a press hits before, during and after a
 * fade.
 */
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/PointerFixture.h"
#include "ui/TransitionAnima.h"

namespace {

using platform::Time;
using ui::TransitionAnima;
using ui::TransitionAnimaType;

class Transition : public uitest::PointerFixture {};

TEST_F(Transition, TheCurtainIsBuiltOnceAboveEverythingAndSurvivesSceneLoads) {
    TransitionAnima& curtain = TransitionAnima::I();
    EXPECT_EQ(&TransitionAnima::I(), &curtain);
    EXPECT_EQ(TransitionAnima::type(), TransitionAnimaType::None);
    platform::SceneObject& root = curtain.gameObject();
    EXPECT_EQ(root.name(), "TransitionAnimaView");
    EXPECT_EQ(root.scene(), &platform::World::Get().persistentScene());
    EXPECT_EQ(root.GetComponent<platform::Canvas>()->sortingOrder(), 9999);
    EXPECT_EQ(curtain.image()->gameObject().name(), "imgObj");
    EXPECT_EQ(curtain.image()->color().a, 0.0f);
}

// With the time scale at zero only real time can move the fade. The samples at 0.45 s and 0.55 s
// enclose its length of half a second.
TEST_F(Transition, HidingTakesHalfASecondOfRealTimeEvenWhenTheGameIsStopped) {
    Time::SetTimeScale(0.0f);
    int over = 0;
    TransitionAnima::I().Hide([&] { ++over; });
    RunSeconds(0.45);
    EXPECT_EQ(over, 0);
    EXPECT_GT(TransitionAnima::I().image()->color().a, 0.5f);
    RunSeconds(0.1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(TransitionAnima::I().image()->color().a, 1.0f);
    EXPECT_TRUE(TransitionAnima::I().image()->enabled());  // the curtain stays down
}

TEST_F(Transition, ASecondCallOfTheSameKindAnswersAtOnceWhileTheFirstFadeRuns) {
    std::vector<std::string> order;
    TransitionAnima::I().Hide([&] { order.push_back("first"); });
    RunFrames(3);
    // The second callback runs inside the call itself and does not wait for the fade. The first
    // one keeps its place and still comes when the fade ends.
    TransitionAnima::I().Hide([&] { order.push_back("second"); });
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    RunSeconds(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST_F(Transition, ShowingFadesFromBlackAndThenLetsInputThrough) {
    Time::SetTimeScale(0.0f);
    TransitionAnima& curtain = TransitionAnima::I();
    bool over = false;
    curtain.Show([&] { over = true; });
    // Show starts from full black at once, whatever the opacity was before. At the end the image
    // and the raycaster are both switched off.
    EXPECT_EQ(curtain.image()->color().a, 1.0f);
    EXPECT_TRUE(curtain.image()->enabled());
    RunSeconds(0.6);
    EXPECT_TRUE(over);
    EXPECT_EQ(curtain.image()->color().a, 0.0f);
    EXPECT_FALSE(curtain.image()->enabled());
    EXPECT_FALSE(curtain.raycaster()->enabled());
}

TEST_F(Transition, ALoweredCurtainSwallowsPresses) {
    platform::Canvas* canvas = MakeInteractiveCanvas("Game", 10);
    MakeImage("Button", &canvas->transform(), 300, 600, 100, 100);
    EXPECT_EQ(HitAt({350, 650}), "Button");
    // The curtain's order of 9999 puts it above this canvas at 10, so it takes the press as soon
    // as Hide is called. Empty callbacks are accepted.
    TransitionAnima::I().Hide({});
    EXPECT_EQ(HitAt({350, 650}), "imgObj");  // already during the fade
    RunSeconds(0.6);
    EXPECT_EQ(HitAt({350, 650}), "imgObj");
    TransitionAnima::I().Show({});
    RunSeconds(0.6);
    EXPECT_EQ(HitAt({350, 650}), "Button");
}

}  // namespace
