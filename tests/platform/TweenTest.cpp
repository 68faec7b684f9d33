#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::LoopType;
using platform::SceneObject;
using platform::Tween;

// Seconds per frame. Ten frames span a one-second tween, so five of them read its midpoint.
constexpr double kStep = 0.1;

class TweenTest : public testing_support::HeadlessWorld {
protected:
    void Frames(int count) { RunFrames(count, kStep); }

    // A float tween of the fixture's value.
    Tween ValueTo(float end, float duration) {
        // Linear ease makes the expected values plain proportions of elapsed time. The lambdas
        // hold the fixture's pointer, so a tween made here must not be updated after the fixture
        // is gone.
        return Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, AValueTweenRunsFromItsStartToItsEndOverItsDuration) {
    value = 2.0f;
    Tween t = ValueTo(4.0f, 1.0f);
    Frames(5);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(t.isDone());
    EXPECT_FALSE(t.IsActive()) << "a completed tween is killed";
}

TEST_F(TweenTest, TheDefaultEaseIsQuadraticEaseOut) {
    // No ease is set here, unlike in ValueTo. Halfway through, quadratic ease-out gives 1 - (1 -
    // 0.5)^2 = 0.75, where linear would give 0.5.
    Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
    Frames(5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValueIsTakenWhenItEnds) {
    int starts = 0;
    ValueTo(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(4);
    EXPECT_EQ(starts, 0);
    // The tween must start from this 6 and not from the 0 present when it was built. Half a second
    // after the delay it reads 6 + (10 - 6) * 0.5 = 8; a start value taken at creation would give
    // 5.
    value = 6.0f;  // moved by something else during the delay
    Frames(1);
    EXPECT_EQ(starts, 1);
    // The fifth frame uses up the 0.5 s delay exactly, so the tween has started but has not moved
    // yet.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(5);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
    // Five frames would finish the tween. The extra ones show that the end value holds and that
    // OnStart does not fire again.
    Frames(10);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

struct LoopCase {
    // Used both as the suffix of the generated test name, which must be a valid identifier part,
    // and in failure messages.
    const char* name;
    LoopType type;
    std::vector<float> expected;  // every 0.5 s of a 0-to-1 tween of 1 s with 3 loops
};

class TweenLoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRepeatAsTheirTypeSays) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween t = ValueTo(1.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Five frames are half a loop, so odd entries of the expected list fall mid-loop and even
        // entries fall on a loop boundary.
        Frames(5);
        EXPECT_NEAR(value, c.expected[i], 1e-4f) << c.name << " at " << (i + 1) * 0.5 << " s";
    }
    // The last loop counts as a step too, so three loops report three steps and not two.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(t.isDone());
}

// The boundary samples tell the types apart. At 1 s Restart already reads 0, the start of the next
// loop, while Yoyo reads 1 and is about to run back. Incremental adds the whole range per loop, so
// it ends at 3. At 3 s Restart stays at 1 because no loop follows.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoopTest,
    testing::Values(LoopCase{"Restart", LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                    LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                    LoopCase{"Incremental", LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AnEndlessLoopNeverCompletesUntilKilled) {
    int steps = 0;
    bool completed = false;
    Tween t =
        ValueTo(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            completed = true;
        });
    // 100 frames are 10 s, which holds 20 loops of 0.5 s.
    Frames(100);
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_TRUE(t.isDone());
    // A plain Kill ends the tween without reporting completion.
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        int completes;
    };
    for (const Case c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
        // Both cases animate the same fixture value, so it goes back to the start before each new
        // tween.
        value = 0.0f;
        int completes = 0;
        int kills = 0;
        Tween t = ValueTo(1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(5);
        t.Kill(c.complete);
        // These frames would carry a still-living tween on to 1, so the 0.5 expected in the first
        // case shows that the kill stopped the writes.
        Frames(5);
        EXPECT_FLOAT_EQ(value, c.value) << "complete " << c.complete;
        EXPECT_EQ(completes, c.completes) << "complete " << c.complete;
        // OnKill fires once on either path, whereas OnComplete fires only when the kill also
        // completes the tween.
        EXPECT_EQ(kills, 1) << "complete " << c.complete;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, PauseRestartAndRewindControlThePlayhead) {
    // With auto-kill on, completion would end the tween, and the later Restart and Rewind would
    // have nothing active to control.
    Tween t = ValueTo(1.0f, 1.0f).SetAutoKill(false);
    Frames(3);
    t.Pause();
    Frames(3);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The three paused frames add no progress: 0.3 s before the pause plus 0.7 s now make up the
    // full second.
    Frames(7);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "not killed: auto-kill is off";
    t.Restart();
    // Restart writes the start value at once, before another frame runs.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(2);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    t.Rewind();
    // Rewind also stops playback. If it went on playing, these two frames would bring the value to
    // 0.2.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, RelativeAndFromTweensTakeTheirEndsFromThePresentValue) {
    value = 5.0f;
    ValueTo(2.0f, 1.0f).SetRelative();
    // Relative reads the end as an offset, so the value goes from 5 to 5 + 2 = 7. Running to
    // completion also ends this tween before the next one takes over the same value.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 7.0f);

    value = 5.0f;
    // From swaps the direction: the given 1 becomes the start and the present 5 the end, so the
    // midpoint is 3.
    ValueTo(1.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 1.0f) << "a from tween jumps to its from value at once";
    Frames(5);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time stands still from the first frame on, so any progress has to come from the
    // unscaled clock chosen by SetUpdate(true).
    platform::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, IntegerColourAndVectorValuesTween) {
    int count = 0;
    Color colour = Color::Black();
    Tween::To<int>([&] { return count; }, [&](const int& v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    // The alpha takes part as well: it falls from black's opaque 1 to 0 and reads 0.5 halfway,
    // while green climbs to half of 0.5.
    Tween::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{1, 0.5f, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    std::vector<glm::vec2> seen;
    // A virtual tween has no getter. Both ends are passed in and each value goes to the callback,
    // so the midpoint is (2, 3).
    Tween::Virtual<glm::vec2>(glm::vec2(1, 1), glm::vec2(3, 5), 1.0f, [&](const glm::vec2& p) {
        seen.push_back(p);
    }).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.25f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().x, 2.0f, 1e-5f);
    EXPECT_NEAR(seen.back().y, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndKillsByTargetFindIt) {
    SceneObject* doomed = SceneObject::Create("Doomed");
    SceneObject* kept = SceneObject::Create("Kept");
    int kills = 0;
    Tween onDoomed = platform::DOMove(doomed->transform(), {10, 0, 0}, 1.0f).OnKill([&] { ++kills; });
    Tween first = platform::DOLocalMoveY(kept->transform(), 5.0f, 1.0f);
    Tween second = platform::DOScale(kept->transform(), 2.0f, 1.0f);
    // Lets the tweens get under way, so that the destruction hits one that is already running.
    Frames(2);
    platform::Destroy(doomed);
    Frames(2);
    EXPECT_FALSE(onDoomed.IsActive());
    // Nobody called Kill on this tween; losing its target is enough to fire OnKill.
    EXPECT_EQ(kills, 1);

    // DOKill returns how many tweens it ended. The second call returns 0 because the first left
    // none on this transform.
    EXPECT_EQ(platform::DOKill(kept->transform()), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(platform::DOKill(kept->transform()), 0);
}

TEST_F(TweenTest, TransformTweensMoveRotateAndScale) {
    auto& t = SceneObject::Create("Mover")->transform();
    t.SetPosition({1, 2, 3});
    platform::DOMoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    platform::DOScaleY(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens run side by side on one transform. At 0.5 s, x is 1 + (5 - 1) * 0.5 = 3 and the
    // y scale is 1 + (3 - 1) * 0.5 = 2.
    Frames(5);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-5f) << "one axis moves, the others stay";
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTurnBeyondAFullCircle) {
    auto& t = SceneObject::Create("Turner")->transform();
    t.SetLocalEulerAngles({0, 0, 350});
    platform::DOLocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    const float z = t.localEulerAngles().z;
    // The midpoint may read as just above 0 or just below 360, so the smaller distance to a full
    // turn is compared.
    EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-2f) << "350 to 10 passes through 0, not 180";

    auto& spinner = SceneObject::Create("Spinner")->transform();
    int turns = 0;
    // -360 is the same orientation as 0, so a short-way rotation would have nothing to turn.
    // FastBeyond360 keeps the full signed angle.
    platform::DOLocalRotate(spinner, {0, 0, -360}, 1.0f, platform::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .OnStepComplete([&] { ++turns; });
    Frames(5);
    EXPECT_NEAR(spinner.localEulerAngles().z, 180.0f, 1e-2f);
    Frames(2);
    // After 0.7 s the angle is -252, which reads back as 108 in the 0 to 360 range.
    EXPECT_NEAR(spinner.localEulerAngles().z, 360.0f - 252.0f, 1e-2f);
    // Brings the total to 20 frames, or 2 s, which is two full turns.
    Frames(13);
    EXPECT_EQ(turns, 2);
}

TEST_F(TweenTest, ShakesAreRepeatableUnderASeedStayWithinTheirStrengthAndEndAtTheStart) {
    auto run = [this](std::uint32_t seed) {
        // The seed is set before the shake is made so that equal seeds draw equal offsets. A new
        // object per run keeps one run's movement out of the next.
        platform::TweenManager::Get().SetRandomSeed(seed);
        auto& t = SceneObject::Create("Camera")->transform();
        t.SetLocalPosition({1, 2, 3});
        platform::DOShakePosition(t, 1.0f, glm::vec3(0.5f, 0.1f, 0.0f), 10, 90.0f);
        std::vector<glm::vec3> path;
        // Nine frames stay inside the one-second shake; a tenth would reach its end, where the
        // object is back at the start.
        for (int i = 0; i < 9; ++i) {
            RunFrames(1, kStep);
            path.push_back(t.localPosition());
            const glm::vec3 offset = t.localPosition() - glm::vec3(1, 2, 3);
            EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(offset.y), 0.1f + 1e-5f);
            EXPECT_FLOAT_EQ(offset.z, 0.0f) << "no strength on z";
        }
        RunFrames(2, kStep);
        // Compared exactly, without a tolerance: the end restores the start position itself and
        // leaves no rounding drift.
        EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
        return path;
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // A shake that never moved would also pass the strength and end checks, so at least one sample
    // must differ from the start.
    bool moved = false;
    for (const auto& p : first) moved = moved || p != glm::vec3(1, 2, 3);
    EXPECT_TRUE(moved);
}

TEST_F(TweenTest, ARotationShakeReturnsToTheStartRotation) {
    auto& t = SceneObject::Create("Arrow")->transform();
    t.SetLocalEulerAngles({0, 90, 0});
    const glm::quat start = t.localRotation();
    platform::DOShakeRotation(t, 0.2f, glm::vec3(50, 0, 0), 1000, 90.0f);
    RunFrames(1, 0.05);
    // A quaternion and its negative are the same rotation, so the absolute dot product is used. It
    // is 1 for equal rotations and smaller once they differ.
    EXPECT_GT(1.0f - std::abs(glm::dot(t.localRotation(), start)), 1e-6f) << "it turns while shaking";
    // Together with the first frame this makes 0.25 s, past the 0.2 s duration.
    RunFrames(4, 0.05);
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), start)), 1.0f, 1e-6f);
}

// The tween is taken by value so that the suspended coroutine keeps its own handle after the
// caller's temporary is gone. The flag is only pointed to, so it must outlive the routine.
platform::Routine AwaitTween(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST_F(TweenTest, RoutinesAwaitATweenUntilItCompletes) {
    bool done = false;
    AwaitTween(ValueTo(1.0f, 0.5f), &done).Start();
    Frames(5);
    // The tween completes on the fifth frame, but the waiting routine resumes one frame later,
    // hence the sixth frame before the flag is set.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

// Stands in for the UI's graphics: a colour, an alpha, a fill amount.
class Swatch : public platform::Component {
public:
    // The tween helpers reach this test type through its public accessors, so the names and
    // signatures here must match what those helpers call.
    Color color() const { return colour_; }
    void SetColor(const Color& c) { colour_ = c; }
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f; }

private:
    Color colour_ = Color::White();
    float fill_ = 1.0f;
};

// Not a component, so its lifetime is tracked through the shared pointer handed to the tween.
struct Group {
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
    float value = 1.0f;
};

TEST_F(TweenTest, GraphicsFadeColourAndFillThroughTheirAccessors) {
    auto* swatch = SceneObject::Create("Image")->AddComponent<Swatch>();
    auto group = std::make_shared<Group>();
    platform::DOFade(*swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    platform::DOFillAmount(*swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    platform::DOFade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(swatch->color().a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(swatch->color().r, 1.0f) << "a fade keeps the colour";
    EXPECT_NEAR(swatch->fillAmount(), 0.5f, 1e-5f);
    // The group fades from 1 to 0.5, so halfway it reads 0.75.
    EXPECT_NEAR(group->value, 0.75f, 1e-5f);
    // Counts the fade and the fill on the swatch; the group's fade has another target and is not
    // included.
    EXPECT_EQ(platform::DOKill(*swatch), 2);

    Tween colour = platform::DOColor(*swatch, Color::Red(), 1.0f);
    Tween fade = platform::DOFade(group, 0.0f, 1.0f);
    // Drops the last owner. The running fade does not keep the group alive, so it ends on the next
    // frame.
    group.reset();
    Frames(1);
    EXPECT_FALSE(fade.IsActive()) << "a shared target that is gone ends its tween";
    platform::DestroyImmediate(&swatch->gameObject());
    Frames(1);
    EXPECT_FALSE(colour.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheFrameRuns) {
    float other = 0.0f;
    Tween second;
    // Completes on the second 0.1 s frame and starts another tween from inside the update, so the
    // set of tweens grows while it is being run.
    Tween first = ValueTo(1.0f, 0.2f).OnComplete([&] {
        second = Tween::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.2f)
                     .SetEase(Ease::Linear);
    });
    // Lasts far longer than the test, so only the kill-all can end it. Its callback kills the
    // tween it belongs to, along with the one just started, in the frame where the first is done.
    Tween victim = ValueTo(5.0f, 10.0f).OnUpdate([&] {
        if (first.isDone()) Tween::KillAll();
    });
    Frames(2);
    EXPECT_TRUE(first.isDone());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(second.IsActive()) << "killed by the same kill-all";
    EXPECT_EQ(platform::TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndAFailingSetterEndsItsTween) {
    int updates = 0;
    // An exception from a callback is logged and the tween carries on, so three frames give three
    // updates and a value of 0.3.
    Tween noisy = ValueTo(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("the update failed");
    });
    float other = 0.0f;
    // An exception from the setter is treated differently from one in a callback: it is logged and
    // the tween is killed.
    Tween broken = Tween::To<float>([&] { return other; },
                                    [](const float&) { throw std::runtime_error("no target"); }, 1.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(noisy.IsPlaying());
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_TRUE(Logged("the update failed (in a tween callback)"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(Logged("no target (in a tween; it is killed)"));
}

TEST_F(TweenTest, AMaterialsColourTweensWhileTheMaterialLives) {
    auto material = std::make_shared<platform::Material>("UI/Default");
    platform::DOColor(material, Color::Black(), 1.0f).SetEase(Ease::Linear);
    // Runs at half the pace of the colour tween. At 0.5 s a quarter of the fade is done, so alpha
    // is 0.75 while red is already at 0.5.
    Tween fade = platform::DOFade(material, 0.0f, 2.0f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(material->color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(material->color().a, 0.75f, 1e-5f);
    EXPECT_EQ(platform::DOKill(material), 2);
    EXPECT_FALSE(fade.IsActive());
    fade = platform::DOFade(material, 0.0f, 2.0f);
    // As with the group above, the tween holds no ownership and ends once the material is gone.
    material.reset();
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
