/*
 * Checks how the framework's host object turns pause requests and the engine's focus and pause
 * callbacks into a pause state and into messages. One fixture listens on the dispatcher and
 * records the messages in order. On top of it, a table calls SetGamePause directly from prepared
 * states, while the callback tests drive the simulated engine and let frames pass between changes.
 * The rule behind both is that a pause belongs to a source, and a lower source can neither take it
 * over nor lift it.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::GameFrameEntry;
using framework::GameFrameWorkMono;
using framework::MsgArgs;
using framework::MsgDispatcher;
using framework::PauseSource;
using framework::PauseState;

constexpr const char* kPause = framework::GlobalEventType::NewGamePause;
constexpr const char* kFocus = framework::GlobalEventType::GameFocus;

// One "GF_NewGamePause" or "GF_GameFocus" as its listeners saw it.
struct Message {
    std::string name;
    bool flag = false;
    // Set for pause messages and empty for focus messages, which carry the flag alone.
    std::optional<PauseSource> source;
    // The comparisons of whole message lists rest on this: name, flag and source must all match,
    // and so must the order of the messages.
    bool operator==(const Message&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure texts. The flag prints
// as 1 or 0 and the source as its number.
void PrintTo(const Message& m, std::ostream* out) {
    *out << m.name << "(" << m.flag;
    if (m.source) *out << ", " << static_cast<int>(*m.source);
    *out << ")";
}

// Registers its listeners in SetUp, before any test creates the host, so messages sent during Init
// would be recorded too.
class PauseFixture : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The arguments go by position: the paused flag, then the source. any_cast demands the
        // exact stored type and throws std::bad_any_cast on any other, so a changed argument type
        // shows up here.
        MsgDispatcher::AddEventListener(kPause, [this](const MsgArgs& args) {
            messages.push_back(
                {kPause, std::any_cast<bool>(args->at(0)), std::any_cast<PauseSource>(args->at(1))});
        });
        MsgDispatcher::AddEventListener(kFocus, [this](const MsgArgs& args) {
            messages.push_back({kFocus, std::any_cast<bool>(args->at(0)), {}});
        });
    }

    // Counts lines that contain the fragment, not occurrences: a line holding it twice adds one.
    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }

    static Message Pause(bool paused, PauseSource source) { return {kPause, paused, source}; }
    static Message Focus(bool focus) { return {kFocus, focus, {}}; }

    std::vector<Message> messages;
};

// One row of the table. The state and the held source are put on the host first, the flag and the
// source after them form the request, and the rest is what must hold afterwards.
struct PauseCase {
    const char* name;
    PauseState state;
    PauseSource held;
    bool isPause;
    PauseSource source;
    PauseState expectedState;
    PauseSource expectedSource;
    std::optional<bool> message;  // the paused flag of the one message sent, none when nothing is sent
    const char* log;              // the line after the first, none when only the first is written
};

void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseTable : public PauseFixture, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTable, RequestMovesTheStateAsTheHighestSourceAllows) {
    const PauseCase& c = GetParam();
    GameFrameWorkMono::Init();
    GameFrameWorkMono& host = GameFrameWorkMono::Instance();
    // Writing the fields directly sets up the row without sending a message. The log is cleared
    // afterwards so that the lines written by Init do not count.
    host.State = c.state;
    host.Source = c.held;
    logLines.clear();

    host.SetGamePause(c.isPause, c.source);

    EXPECT_EQ(host.State, c.expectedState);
    EXPECT_EQ(host.Source, c.expectedSource);
    // The message names the source that holds the pause, not the one that asked. In the row where
    // ActiveTriggerPause lifts a pause held by AppPause, the message carries AppPause.
    const std::vector<Message> expected =
        c.message ? std::vector<Message>{Pause(*c.message, c.expectedSource)} : std::vector<Message>{};
    EXPECT_EQ(messages, expected);
    ASSERT_FALSE(logLines.empty());
    const std::string first = std::string("GamePause：触发状态变更 IsPause[") +
                              (c.isPause ? "True" : "False") + "]  StateSource[" +
                              framework::EnumName(c.source) + "]";
    // rfind with position 0 can match at the very start alone, which makes this a test for the
    // prefix.
    EXPECT_EQ(logLines[0].rfind(first, 0), 0u) << logLines[0];
    // Each request writes its trigger line, even one that changes nothing; a request that takes
    // effect writes one more.
    EXPECT_EQ(CountLogged("GamePause："), c.log ? 2 : 1);
    if (c.log) {
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

using S = PauseState;
using P = PauseSource;
// The rows fix the ranking AppFocus, AppPause, ActiveTriggerPause from low to high. While running,
// a pause from any source is taken without a comparison, so AppPause replaces a held
// ActiveTriggerPause. While paused, a pause needs a strictly higher source to take over, whereas
// lifting works for the same source as well. Lifting leaves the held source as it was.
INSTANTIATE_TEST_SUITE_P(
    GameFrameWorkMono, PauseTable,
    testing::Values(
        PauseCase{"PauseFromNormal", S::Normal, P::AppFocus, true, P::AppFocus, S::Pause, P::AppFocus, true,
                  "GamePause：游戏暂停  来源[AppFocus]"},
        PauseCase{"PauseFromNormalTakesTheNewSource", S::Normal, P::ActiveTriggerPause, true, P::AppPause,
                  S::Pause, P::AppPause, true, "GamePause：游戏暂停  来源[AppPause]"},
        PauseCase{"HigherSourceTakesThePauseOverSilently", S::Pause, P::AppFocus, true, P::ActiveTriggerPause,
                  S::Pause, P::ActiveTriggerPause, std::nullopt,
                  "GamePause：暂停切换成更高优先级  来源[ActiveTriggerPause]"},
        PauseCase{"LowerSourcePausingAgainChangesNothing", S::Pause, P::ActiveTriggerPause, true, P::AppFocus,
                  S::Pause, P::ActiveTriggerPause, std::nullopt, nullptr},
        PauseCase{"SameSourcePausingAgainChangesNothing", S::Pause, P::AppPause, true, P::AppPause, S::Pause,
                  P::AppPause, std::nullopt, nullptr},
        PauseCase{"LowerSourceCannotLiftThePause", S::Pause, P::AppPause, false, P::AppFocus, S::Pause,
                  P::AppPause, std::nullopt, nullptr},
        PauseCase{"FocusCannotLiftASelfPause", S::Pause, P::ActiveTriggerPause, false, P::AppFocus, S::Pause,
                  P::ActiveTriggerPause, std::nullopt, nullptr},
        PauseCase{"HolderLiftsItsPause", S::Pause, P::AppPause, false, P::AppPause, S::Normal, P::AppPause,
                  false, "GamePause：游戏继续  来源[AppPause]"},
        PauseCase{"HigherSourceLiftsThePauseAndTheHolderStays", S::Pause, P::AppPause, false,
                  P::ActiveTriggerPause, S::Normal, P::AppPause, false,
                  "GamePause：被更高优先级来源解除暂停  来源[ActiveTriggerPause]  当前状态来源[AppPause]"},
        PauseCase{"ResumeWhileRunningDoesNothing", S::Normal, P::AppPause, false, P::ActiveTriggerPause,
                  S::Normal, P::AppPause, std::nullopt, nullptr}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// The engine's focus and pause callbacks reach behaviours that have started.
class HostCallbacks : public PauseFixture {
protected:
    void StartHost() {
        GameFrameWorkMono::Init();
        // The host starts during this frame; without it the focus and pause changes would not
        // arrive.
        RunFrames(1);
    }
};

// The second loss of focus still reaches the host, as its two log lines show, but focus is already
// gone, so it sends no message and makes no further pause request.
TEST_F(HostCallbacks, LosingFocusTwiceSendsOneFocusAndOnePauseMessage) {
    StartHost();
    platform::World::Get().SetFocus(false);
    RunFrames(1);
    platform::World::Get().SetFocus(false);
    RunFrames(1);
    EXPECT_EQ(messages, (std::vector<Message>{Focus(false), Pause(true, P::AppFocus)}));
    EXPECT_EQ(CountLogged("ApplicationFocus=False"), 2);
    EXPECT_EQ(CountLogged("GamePause：后台"), 1);

    messages.clear();
    platform::World::Get().SetFocus(true);
    RunFrames(1);
    EXPECT_EQ(messages, (std::vector<Message>{Focus(true), Pause(false, P::AppFocus)}));
    EXPECT_TRUE(Logged("GamePause：前台"));
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
}

// The background pause is held by AppPause. Losing focus asks for a pause with the lower AppFocus
// and regaining it asks for a release, and both are turned down. The focus messages go out all the
// same, so they must not be read as a change of the pause.
TEST_F(HostCallbacks, BackgroundPauseIsLiftedByResumingNotByFocus) {
    StartHost();
    platform::World::Get().SetPaused(true);
    RunFrames(1);
    platform::World::Get().SetFocus(false);
    RunFrames(1);
    platform::World::Get().SetFocus(true);
    RunFrames(1);
    EXPECT_TRUE(GameFrameEntry::IsPauseGame());
    platform::World::Get().SetPaused(false);
    RunFrames(1);
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
    EXPECT_EQ(messages, (std::vector<Message>{Pause(true, P::AppPause), Focus(false), Focus(true),
                                              Pause(false, P::AppPause)}));
    EXPECT_TRUE(Logged("ApplicationPause=True"));
}

// A pause by the game itself is held by ActiveTriggerPause, the highest source, so the focus
// changes are announced but move neither the state nor the time scale.
TEST_F(HostCallbacks, SelfPauseOutlastsAFocusRoundTripAndStopsTime) {
    StartHost();
    GameFrameEntry::PauseGame(true, true);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    platform::World::Get().SetFocus(false);
    RunFrames(1);
    platform::World::Get().SetFocus(true);
    RunFrames(1);
    EXPECT_TRUE(GameFrameEntry::IsPauseGame());
    EXPECT_EQ(GameFrameWorkMono::Instance().Source, P::ActiveTriggerPause);
    EXPECT_EQ(messages,
              (std::vector<Message>{Pause(true, P::ActiveTriggerPause), Focus(false), Focus(true)}));

    // The matching call from the same source lifts the pause and brings the time scale back from 0
    // to 1.
    GameFrameEntry::PauseGame(false, true);
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// Here the host exists and has started, but Init has not run. The callbacks arrive and are logged,
// while the state, the focus flag and the dispatcher stay untouched; a PauseGame call has no
// effect either.
TEST_F(HostCallbacks, BeforeInitCallbacksOnlyLog) {
    GameFrameWorkMono& host = GameFrameWorkMono::Instance();
    RunFrames(1);
    GameFrameEntry::PauseGame(true, false);
    platform::World::Get().SetFocus(false);
    platform::World::Get().SetPaused(true);
    RunFrames(1);
    EXPECT_TRUE(Logged("ApplicationFocus=False"));
    EXPECT_TRUE(Logged("ApplicationPause=True"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(host.State, S::Normal);
    EXPECT_TRUE(host.IsFocus);
    // Not even the trigger line appears, so no request got as far as the state change.
    EXPECT_FALSE(Logged("GamePause："));
}

TEST_F(HostCallbacks, HostIsOneObjectThatSurvivesSceneLoads) {
    platform::SceneObject::Create(GameFrameWorkMono::kObjectName);  // an object of that name is taken over
    GameFrameWorkMono::Init();
    EXPECT_TRUE(Logged("初始化GameFrameWorkMono"));
    GameFrameWorkMono& host = GameFrameWorkMono::Instance();
    EXPECT_EQ(&GameFrameWorkMono::Instance(), &host);
    // The object made beforehand and the repeated Instance calls together still amount to a single
    // host component.
    EXPECT_EQ(platform::SceneObject::FindObjectsOfType<GameFrameWorkMono>().size(), 1u);

    // The second half starts from an empty world, so Init has to make a new host, which then meets
    // a real scene load.
    platform::World::Reset();
    GameFrameWorkMono::Init();
    platform::SceneManager::RegisterScene("Empty", R"({"roots": []})");
    ASSERT_TRUE(platform::SceneManager::LoadScene("Empty"));
    RunFrames(2);
    // Existing can answer null, whereas Instance returns a reference and so could not report a
    // missing host.
    ASSERT_NE(GameFrameWorkMono::Existing(), nullptr);
    EXPECT_TRUE(GameFrameWorkMono::Existing()->IsInited);
}

}  // namespace
