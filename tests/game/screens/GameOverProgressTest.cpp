// The result screen's reward span and its progress, over a level table with reward levels 5 and 10.
#include <gtest/gtest.h>

#include "game/screens/GameOverUI.h"
#include "tests/game/GameFixture.h"

namespace {

using Quellmoor::UI::MainMenu::GameOverUI;

// The fixture fills the level table with levels 1 to 12, of which only 5 and 10 have a nonzero
// gameoverbox. That leaves one stretch before the first reward, one between the two and one after
// the last.
class GameOverProgressTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int id = 1; id <= 12; ++id) {
            game::LevelCfgConfig row;
            row.id = id;
            row.gameoverbox = id == 5 ? 1 : id == 10 ? 2 : 0;
            Config().dicLevelCfg[id] = row;
        }
    }
    // A missing row becomes -1, which no level uses, so one integer comparison covers both found
    // and absent rows.
    static int Id(const std::optional<game::LevelCfgConfig>& row) { return row ? row->id : -1; }
};

TEST_F(GameOverProgressTest, TheSpanRunsFromTheLevelAfterTheLastRewardToTheNextReward) {
    struct Case {
        int showLevel;
        int first;
        int next;
    };
    // A reward level already belongs to the following span: 4 still gives 1 to 5, while 5 gives 6
    // to 10. After 10 a first level exists but no next reward, hence 11 and -1.
    for (const Case& c : {Case{0, 1, 5}, Case{3, 1, 5}, Case{4, 1, 5}, Case{5, 6, 10}, Case{6, 6, 10},
                          Case{9, 6, 10}, Case{10, 11, -1}}) {
        EXPECT_EQ(Id(GameOverUI::GetLast_AwardCfg(c.showLevel)), c.first) << c.showLevel;
        EXPECT_EQ(Id(GameOverUI::GetNext_AwardCfg(c.showLevel)), c.next) << c.showLevel;
    }
}

TEST_F(GameOverProgressTest, TheShareStillToGoIsCountedInWholePercent) {
    struct Case {
        int first, last, played;
        int star, end;
    };
    // Star counts the levels from the played one to the last inclusive, end leaves the played one
    // out. For 6 to 10 at 7 that is 4 of 5 and 3 of 5, so 80 and 60; thirds are cut to 66 and 33.
    for (const Case& c : {Case{6, 10, 7, 80, 60}, Case{6, 10, 10, 20, 0}, Case{1, 5, 5, 20, 0},
                          Case{4, 4, 4, 100, 0}, Case{1, 3, 2, 66, 33}, Case{1, 5, 2, 80, 60}}) {
        const auto progress = GameOverUI::ProgressOf(c.first, c.last, c.played);
        ASSERT_TRUE(progress) << c.first << ".." << c.last << " at " << c.played;
        EXPECT_EQ(progress->star, c.star) << c.first << ".." << c.last << " at " << c.played;
        EXPECT_EQ(progress->end, c.end) << c.first << ".." << c.last << " at " << c.played;
    }
}

TEST_F(GameOverProgressTest, ALevelOutsideItsSpanShowsNoProgress) {
    EXPECT_FALSE(GameOverUI::ProgressOf(6, 10, 11));
    EXPECT_FALSE(GameOverUI::ProgressOf(6, 10, 5));
    // A span whose ends are reversed yields nothing, even for a level lying between them.
    EXPECT_FALSE(GameOverUI::ProgressOf(10, 6, 7));
}

}  // namespace
