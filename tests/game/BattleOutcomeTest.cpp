/*
 * Plays battles to their end by killing archers and checks that the first result stands. A kill
 * leads to a decision through the fixture's lists and its count of living enemies. GameState then
 * holds the result, and the log shows how often the result screen was opened. The second test
 * calls BattleOutcome directly and starts the next battle by setting GameState back to Gaming.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/BattleOutcome.h"
#include "game/GameControl.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "tests/game/BattleFixture.h"

namespace {

class BattleOutcomeTest : public game_tests::BattleTest {};

TEST_F(BattleOutcomeTest, TheFirstDecisionOfABattleStandsAndLaterOnesAreLoggedAndIgnored) {
    struct Case {
        const char* name;
        std::string deaths;  // S the player's last defender, E an enemy archer
        int enemyResidue;    // what the play screen counts when the battle starts
        game::GameState state;
        const char* shown;
        const char* ignored;
    };
    for (const Case& c :
         {Case{"loss then win", "SE", 1, game::GameState::Fail, "GameOverUI(F)", "忽略之后的胜利"},
          Case{"win then loss", "ES", 1, game::GameState::GameWin, "GameOverUI(V)", "忽略之后的失败"},
          Case{"two wins", "EE", 1, game::GameState::GameWin, "GameOverUI(V)", "忽略之后的胜利"}}) {
        logLines.clear();
        Control().GameState = game::GameState::Gaming;
        // All cases share one scene, so the lists are emptied first; an archer left from an
        // earlier case would keep the new defender from being the last one.
        Control().Cur_Self_heros_List.clear();
        Control().Cur_Enemy_heros_List.clear();
        Control().Enemy_residue = 0;
        game::SimulateArrow& defender = SelfArcher(std::string("hero_self_") + c.name, {100.0f, 0.0f, 0.0f});
        game::Parabol& first = EnemyArcher(std::string("hero_a_") + c.name, {-100.0f, 0.0f, 0.0f});
        game::Parabol& second = EnemyArcher(std::string("hero_b_") + c.name, {-105.0f, 0.0f, 0.0f});
        // EnemyArcher has already counted both enemies, so this replaces 2 with 1: the first enemy
        // death wins, and another enemy is left to die after the decision.
        Control().Enemy_residue = c.enemyResidue;
        int enemies = 0;
        for (char death : c.deaths) {
            if (death == 'S')
                defender.SecKill();
            else
                (enemies++ == 0 ? first : second).SecKill();
        }
        EXPECT_EQ(Control().GameState, c.state) << c.name;
        // The text without a suffix matches a victory and a defeat screen alike, so a count of 1
        // also rules out a second screen of the other kind.
        EXPECT_EQ(CountLogged("打开结算界面"), 1) << c.name;
        EXPECT_EQ(CountLogged(std::string("打开结算界面") + c.shown), 1) << c.name;
        EXPECT_EQ(CountLogged(c.ignored), 1) << c.name;
    }
}

TEST_F(BattleOutcomeTest, ABattleThatIsStillOnDecidesOnceAndTheNextBattleDecidesAgain) {
    EXPECT_FALSE(game::BattleOutcome::IsDecided());
    EXPECT_TRUE(game::BattleOutcome::Decide(game::GameState::Fail));
    EXPECT_TRUE(game::BattleOutcome::IsDecided());
    EXPECT_FALSE(game::BattleOutcome::Decide(game::GameState::Fail));
    Control().GameState = game::GameState::Gaming;
    EXPECT_TRUE(game::BattleOutcome::Decide(game::GameState::GameWin));
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
}

}  // namespace
