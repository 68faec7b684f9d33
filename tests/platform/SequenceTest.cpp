/*
 * Steps a Sequence of linear moves through simulated frames of 0.1 s and checks where one shared
 * object stands after them. The fixture creates that object, its helpers build a move per axis,
 * and After() advances the clock and reads the position, so successive calls in a test add up. The
 * tests cover how tweens are placed on the timeline, looping, killing, refused additions and
 * unscaled time. Callbacks write to locals of the test, which shows both their order and how often
 * they ran.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;

// Ten frames make one second, so After(5) stands for half a second in the timings below.
constexpr double kStep = 0.1;

class SequenceTest : public testing_support::HeadlessWorld {
protected:
    // The object is made after the base set-up has run. The fixture keeps a plain pointer and
    // never deletes it.
    void SetUp() override {
        HeadlessWorld::SetUp();
        mover = &platform::SceneObject::Create("Mover")->transform();
    }

    // Linear easing makes the position proportional to the time played: a 1 s move to 1 reads 0.3
    // after three frames. The expected numbers in the tests depend on it.
    Tween MoveX(float end, float duration) {
        return platform::DOMoveX(*mover, end, duration).SetEase(Ease::Linear);
    }
    Tween MoveY(float end, float duration) {
        return platform::DOMoveY(*mover, end, duration).SetEase(Ease::Linear);
    }
    Tween MoveZ(float end, float duration) {
        return platform::DOMoveZ(*mover, end, duration).SetEase(Ease::Linear);
    }

    // The mover's position after the next frames.
    glm::vec3 After(int frames) {
        // Time goes on from where the last call left it; nothing is rewound between calls.
        RunFrames(frames, kStep);
        return mover->position();
    }

    platform::Transform* mover = nullptr;
};

// The tolerance absorbs the rounding that builds up when steps of 0.1 are added, and the text says
// which moment failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << when;
}

// The timeline is x from 0 to 1 s, y joined to it from 0 to 0.5 s, z inserted from 0.5 to 1 s, the
// second x move from 1 to 2 s, then an empty half second.
TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    std::vector<std::string> events;
    Sequence s = Sequence::Create();
    s.Append(MoveX(1.0f, 1.0f))
        .Join(MoveY(1.0f, 0.5f))
        .Append(MoveX(3.0f, 1.0f))  // starts where the first move ended
        .Insert(0.5f, MoveZ(2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("end " + std::to_string(platform::Time::time())); })
        .InsertCallback(0.0f, [&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); });
    // Only the appended parts lengthen it: 1 + 1 + 0.5 = 2.5. The joined and inserted moves lie
    // inside that span.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // The first x move is half done, y has just ended and z is only about to start.
    ExpectNear(After(5), {0.5f, 1.0f, 0.0f}, "0.5 s");
    ExpectNear(After(5), {1.0f, 1.0f, 2.0f}, "1 s");
    // Half of the way from 1 to 3: the second x move takes its start value from where the first
    // one left the object.
    ExpectNear(After(5), {2.0f, 1.0f, 2.0f}, "1.5 s");
    ExpectNear(After(5), {3.0f, 1.0f, 2.0f}, "2 s");
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    After(5);
    ASSERT_EQ(events.size(), 3u);
    // Seven characters reach just past the first decimal, so rounding in the later digits of the
    // clock cannot fail the check.
    EXPECT_EQ(events[1].substr(0, 7), "end 2.5");
    EXPECT_EQ(events[2], "complete");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensStartAndCompleteWhenTheTimelineReachesThem) {
    std::vector<std::string> events;
    Sequence s = Sequence::Create();
    s.Append(MoveX(1.0f, 0.5f).OnStart([&] { events.push_back("a start"); }).OnComplete([&] {
         events.push_back("a complete");
     })).Append(MoveX(2.0f, 0.5f).SetDelay(0.2f).OnStart([&] { events.push_back("b start"); }));
    EXPECT_FLOAT_EQ(s.Duration(), 1.2f);
    After(5);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete"}));
    // This is 0.7 s, exactly the end of the delay, and the start is not reported yet; one frame
    // later it is.
    After(2);
    EXPECT_EQ(events.size(), 2u) << "the second tween's delay is a pause in the timeline";
    After(1);
    EXPECT_EQ(events.back(), "b start");
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    std::vector<float> expected;  // x every 0.5 s: 0 to 1, then 1 to 2, twice
};

class SequenceLoopTest : public SequenceTest, public testing::WithParamInterface<SequenceLoopCase> {};

// One round lasts 2 s and there are two, so the eight samples, 0.5 s apart, cover the full 4 s.
TEST_P(SequenceLoopTest, SequencesLoopAsAWhole) {
    const SequenceLoopCase& c = GetParam();
    int steps = 0;
    Sequence s = Sequence::Create();
    s.Append(MoveX(1.0f, 1.0f)).Append(MoveX(2.0f, 1.0f)).SetLoops(2, c.type).OnStepComplete([&] {
        ++steps;
    });
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_NEAR(After(5).x, c.expected[i], 1e-4f) << c.name << " at " << (i + 1) * 0.5 << " s";
    // The step callback runs once for each round, the last one included.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(s.isDone());
}

// The fourth sample falls on the border between rounds: Restart already shows the start value 0,
// while Yoyo shows its turning point 2. After the last round Restart rests at 2 and Yoyo is back
// at 0.
INSTANTIATE_TEST_SUITE_P(
    Types, SequenceLoopTest,
    testing::Values(
        SequenceLoopCase{"Restart", LoopType::Restart, {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}},
        SequenceLoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f}}),
    [](const testing::TestParamInfo<SequenceLoopCase>& info) { return std::string(info.param.name); });

// Both ways of killing run on the same object. The counters are locals of the loop body captured
// by reference, so the sequence has to be over before the pass ends.
TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsAndCompletingItRunsEverything) {
    for (const bool complete : {false, true}) {
        // The first pass leaves the object at x 0.3, which would otherwise be the start value of
        // the second pass.
        mover->SetPosition({0, 0, 0});
        int completes = 0;
        int callbacks = 0;
        Tween inner = MoveX(1.0f, 1.0f);
        Sequence s = Sequence::Create();
        s.Append(inner).Append(MoveY(1.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).OnComplete([&] {
            ++completes;
        });
        After(3);
        s.Kill(complete);
        // Three seconds are more than the whole 2 s timeline, so anything still running would show
        // in the position or the counters.
        const glm::vec3 at = After(30);
        EXPECT_FALSE(inner.IsActive()) << "complete " << complete;
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(callbacks, complete ? 1 : 0);
        // Completing plays what is left, so both moves reach 1; a plain kill leaves x where 0.3 s
        // had brought it.
        ExpectNear(at, complete ? glm::vec3(1, 1, 0) : glm::vec3(0.3f, 0, 0),
                   complete ? "completed" : "killed");
    }
}

TEST_F(SequenceTest, ANestedTweenIsControlledOnlyThroughItsSequence) {
    Tween inner = MoveX(1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(inner);
    // Neither call has an effect, because the tween now belongs to the sequence: x still reaches
    // 0.5 after half a second.
    inner.Kill();
    inner.Pause();
    EXPECT_NEAR(After(5).x, 0.5f, 1e-4f);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(platform::TweenManager::Get().activeCount(), 1) << "only the sequence runs on its own";
}

// Two refusals are checked: a tween that has already played a frame, and an addition to a sequence
// that has already played one. Both are logged and leave the duration as it was.
TEST_F(SequenceTest, RunningTweensAndStartedSequencesTakeNoPart) {
    Tween running = MoveX(1.0f, 1.0f);
    After(1);
    Sequence s = Sequence::Create();
    s.Append(running);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    s.Append(MoveY(1.0f, 1.0f));
    // This frame starts the sequence, which closes it to the z move that follows.
    After(1);
    s.Append(MoveZ(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(Logged("Only a new tween that is in no sequence can be added to a sequence."));
    EXPECT_TRUE(Logged("A sequence takes no tweens or callbacks once it has started."));
}

// The endless inner tween is cut down to a single play of 0.5 s, while the sequence around it
// keeps its own endless loop.
TEST_F(SequenceTest, OnlyTheSequenceItselfLoopsForEver) {
    Sequence s = Sequence::Create();
    s.Append(MoveX(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo)).SetLoops(-1);
    EXPECT_FLOAT_EQ(s.Duration(false), 0.5f);
    EXPECT_TRUE(Logged("A tween loops for ever only on its own; inside a sequence it plays once."));
    EXPECT_NEAR(After(4).x, 0.8f, 1e-4f);
    // At 0.6 s the second round is 0.1 s old, which gives 0.1 / 0.5 = 0.2. Had the inner yoyo been
    // kept, x would be on its way back at 0.8.
    EXPECT_NEAR(After(2).x, 0.2f, 1e-4f) << "the sequence starts again";
    EXPECT_TRUE(s.IsPlaying());
}

// With the time scale at 0 only unscaled time moves on, and SetUpdate(true) makes the sequence
// follow it.
TEST_F(SequenceTest, AnUnscaledDelayedSequenceRunsWhileTheGameIsPaused) {
    platform::Time::SetTimeScale(0.0f);
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(MoveX(1.0f, 0.5f)).SetDelay(0.5f).SetUpdate(true).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(After(5).x, 0.0f);
    // Of the 0.8 s passed, 0.5 s were delay, so the move has played 0.3 s of its 0.5 s.
    EXPECT_NEAR(After(3).x, 0.6f, 1e-4f);
    After(2);
    EXPECT_TRUE(done);
}

}  // namespace
