/*
 * Walks the match procedure round its four states, prepare, load, play and exit, by sending events
 * and reading the state's name back. A MatchProcedure gets its state machine from the FsmManager
 * in Init and gives it up when destroyed, so tests that need several procedures must let one go
 * before starting the next. Further tests follow what the states leave behind: the load data on
 * the owner, the back key flag in the SDK manager and the player's model.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DataManagerPool.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "game/GameLoadAndStar.h"
#include "game/GameModel.h"
#include "game/MatchProcedure.h"
#include "sdk/VexoSDKManager.h"
#include "tests/framework/Raised.h"
#include "tests/game/GameFixture.h"

namespace {

using game::GameFSMEvent;
using game::MatchProcedure;

constexpr const char* kPrepare = "game.GamePrepareState";
constexpr const char* kLoad = "game.GameLoadAndStar";
constexpr const char* kPlay = "game.GamePlayState";
constexpr const char* kExit = "game.GameExitState";

const std::vector<GameFSMEvent> kEvents = {GameFSMEvent::GoGamePrepare, GameFSMEvent::GoGameStar,
                                           GameFSMEvent::GoGamePlay, GameFSMEvent::GoGameExit};

class MatchProcedureTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Starting without modules gives each test an empty FsmManager, on which the machine
        // counts below rely.
        framework::GameFrameEntry::Shutdown();
        // The models have to exist before a procedure starts, since the load state looks up the
        // GameModel.
        framework::DataManagerPool::Instance().OnInit();
    }
    void TearDown() override {
        // The procedure goes before the modules, because its destruction still has to remove its
        // machine from the FsmManager.
        procedure.reset();
        framework::GameFrameEntry::Shutdown();
        GameTest::TearDown();
    }

    static bool BackKeyIgnored() { return sdk::VexoSDKManager::Instance().IsIgnoreBackKey(); }
    static framework::FsmManager& Fsms() {
        return framework::GameFrameEntry::GetModule<framework::FsmManager>();
    }
    // A started procedure, moved on to the state at the index of the round prepare, load, play, exit.
    MatchProcedure& StartedAt(std::size_t state) {
        // The assignment destroys the previous procedure and its machine before Init runs below.
        // The order matters, since Init raises while another machine for the same owner class
        // exists.
        procedure = std::make_unique<MatchProcedure>();
        procedure->Init();
        // Init leaves the machine in prepare, so the list begins with the event that leaves it.
        // StartedAt(2) sends the first two events and ends in play; 3 is the highest valid index.
        const GameFSMEvent onwards[] = {GameFSMEvent::GoGameStar, GameFSMEvent::GoGamePlay,
                                        GameFSMEvent::GoGameExit};
        for (std::size_t i = 0; i < state; ++i) procedure->FiveEvent(onwards[i]);
        return *procedure;
    }

    std::unique_ptr<MatchProcedure> procedure;
};

TEST_F(MatchProcedureTest, EachStateMovesOnOnlyWithItsOwnEventRoundTheCircle) {
    struct Case {
        std::size_t at;
        const char* state;
        GameFSMEvent next;
        const char* nextState;
    };
    const std::vector<Case> cases = {{0, kPrepare, GameFSMEvent::GoGameStar, kLoad},
                                     {1, kLoad, GameFSMEvent::GoGamePlay, kPlay},
                                     {2, kPlay, GameFSMEvent::GoGameExit, kExit},
                                     {3, kExit, GameFSMEvent::GoGamePrepare, kPrepare}};
    for (const auto& c : cases) {
        for (GameFSMEvent other : kEvents) {
            if (other == c.next) continue;
            // Each wrong event gets a fresh machine, so an unexpected move can't distort the next
            // check. Three wrong events in four states make twelve such checks.
            MatchProcedure& match = StartedAt(c.at);
            match.FiveEvent(other);
            EXPECT_EQ(match.GetState(), c.state) << "event " << static_cast<int>(other) << " in " << c.state;
        }
        MatchProcedure& match = StartedAt(c.at);
        ASSERT_EQ(match.GetState(), c.state);
        match.FiveEvent(c.next);
        EXPECT_EQ(match.GetState(), c.nextState);
    }
}

TEST_F(MatchProcedureTest, TheStartEventHandsItsLoadDataToTheOwnerAndAStartWithoutItClearsIt) {
    MatchProcedure& match = StartedAt(0);
    EXPECT_FALSE(match.gameLoad.has_value());
    match.FiveEvent(GameFSMEvent::GoGameStar, game::GameLoadData{game::GameLoadAndStar::seceneName});
    ASSERT_TRUE(match.gameLoad.has_value());
    EXPECT_EQ(match.gameLoad->seceneName, "Quellmoor_Scene");

    // The start event only works in prepare, so the machine goes round the rest of the circle
    // first.
    for (GameFSMEvent onwards :
         {GameFSMEvent::GoGamePlay, GameFSMEvent::GoGameExit, GameFSMEvent::GoGamePrepare})
        match.FiveEvent(onwards);
    // The text is the same scene name, but the payload's type decides: a string is not
    // GameLoadData, so the stored data is cleared while the move to load still happens.
    match.FiveEvent(GameFSMEvent::GoGameStar, std::string("Quellmoor_Scene"));  // not load data
    EXPECT_EQ(match.GetState(), kLoad);
    EXPECT_FALSE(match.gameLoad.has_value());
}

TEST_F(MatchProcedureTest, PlayIgnoresTheBackKeyUntilTheNextPrepare) {
    // Set beforehand so that the prepare state's own reset can be seen.
    sdk::VexoSDKManager::Instance().SetIsIgnoreBackKey(true);
    MatchProcedure& match = StartedAt(0);
    EXPECT_FALSE(BackKeyIgnored());  // the prepare state gives it back
    match.FiveEvent(GameFSMEvent::GoGameStar);
    EXPECT_FALSE(BackKeyIgnored());
    match.FiveEvent(GameFSMEvent::GoGamePlay);
    EXPECT_TRUE(BackKeyIgnored());
    match.FiveEvent(GameFSMEvent::GoGameExit);
    // Leaving play does not release the key; the exit state keeps it ignored.
    EXPECT_TRUE(BackKeyIgnored());
    match.FiveEvent(GameFSMEvent::GoGamePrepare);
    EXPECT_FALSE(BackKeyIgnored());
}

TEST_F(MatchProcedureTest, TheLoadStateKnowsThePlayersModel) {
    MatchProcedure& match = StartedAt(0);
    auto* load = match.m_Fsm->GetState<game::GameLoadAndStar>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->_model, framework::DataManagerPool::Instance().GetModel<game::GameModel>());
    EXPECT_NE(load->_model, nullptr);
}

TEST_F(MatchProcedureTest, TheMachineGoesWithItsProcedureAndANewOneCanStartAgain) {
    StartedAt(2);
    EXPECT_EQ(Fsms().Count(), 1);
    // This handle outlives the procedure, so the machine can still be asked whether it was
    // destroyed.
    auto machine = procedure->m_Fsm;
    procedure.reset();
    EXPECT_EQ(Fsms().Count(), 0);
    EXPECT_TRUE(machine->IsDestroyed());
    EXPECT_EQ(StartedAt(0).GetState(), kPrepare);

    // Two at once share the owner class's one unnamed machine.
    MatchProcedure second;
    // The machine is registered under the base class's name, as the message shows, and not under
    // MatchProcedure.
    EXPECT_EQ(fwtest::Raised([&] { second.Init(); }), "Already exist FSM 'game.GameProcedureBase'.");
}

TEST_F(MatchProcedureTest, EventsBeforeInitRaiseAndTheStateIsEmpty) {
    MatchProcedure match;
    EXPECT_EQ(match.GetState(), "");
    EXPECT_EQ(fwtest::Raised([&] { match.FiveEvent(GameFSMEvent::GoGameStar); }), "FSM is invalid.");
    EXPECT_EQ(fwtest::Raised([&] { match.FiveEvent(GameFSMEvent::GoGameStar, std::any(1)); }),
              "FSM is invalid.");
}

}  // namespace
