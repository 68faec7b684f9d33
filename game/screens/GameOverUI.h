#pragma once

#include <optional>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/ArardConfig.h"
#include "game/LevelCfgConfig.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace Quellmoor::UI::MainMenu {

// The screen that ends a battle, opened with "V" for a win or "F" for a loss: it pays the level's gold,
// reports a won level, shows the progress towards the next reward level, offers the videos that double the
// gold or a box or unlock a saviour, and moves the player on by reloading the battle scene.
class GameOverUI : public ui::BaseUI {
public:
    static constexpr float kContinueDelaySeconds = 3.0f;
    static constexpr float kProgressSeconds = 1.0f;
    static constexpr const char* kAtlas = "GameOverUI";

    // The reward span's share still to go, in whole percent, before and after the level just won: a span of
    // `span` levels starting at `first`, with `played` the one-based level just won. Integers throughout, so
    // that 4 of 5 levels give 20 exactly.
    struct Progress {
        int star = 0;
        int end = 0;
    };
    static std::optional<Progress> ProgressOf(int first, int last, int played);

    bool is_Win = true;
    platform::Ref<platform::Button> Mask_Btn;
    std::optional<game::ArardConfig> Cur_ArardCfg;
    std::optional<game::LevelCfgConfig> last_levelCfg;
    std::optional<game::LevelCfgConfig> next_levelCfg;
    int LE = 0;
    int star = 0;
    int end = 0;
    platform::Tween DoRotate;

    GameOverUI();

    void Initialize() override;
    void Dispose() override;

    void Click_Btn();
    void LookVideoCall(bool watched);
    void onclick_BoxContinue();
    void LookVideoGetBoxAward(bool watched);
    void LookVideoGetSaviourAward(bool watched);
    void onclick_OK_GetFirstSaviour();

    // The first and the closing level rows of the reward span around the level just won.
    static std::optional<game::LevelCfgConfig> GetLast_AwardCfg(int showLevel);
    static std::optional<game::LevelCfgConfig> GetNext_AwardCfg(int showLevel);
    // Adds a box's gold, stones, fragments and skill uses.
    static void GetAward(const game::ArardConfig& award);

private:
    void onRefresh_Gold(const framework::MsgArgs& args);
    void SetWin();
    void SetLoss();
    void BindControls();
    void SetAward_Info();
    void AnimateProgress(platform::Image* mask, int box);
    void OnProgressShown(int box);
    void ShowAward_Info();
    void Show_continue_Btn();
    void Show_V_Plane();
    void Show_F_Plane();
    void StartTitle(const char* background, const char* panel);
    void StartLight(const char* light, float scale);
    void RaiseTree(const char* tree);
    // Goes on to the next battle once; later presses and late video answers do nothing.
    bool BeginGoingOn();
    void Click_noADS_Btn();
    void GoOn(bool showAdvert);
    void BindVideo(const char* outlet, void (GameOverUI::*handler)(bool));
    void Show(const char* outlet, bool shown);
    void SetText(const char* outlet, const std::string& text);

    int winAward_ = 0;
    int lostAward_ = 0;
    int timer_ = -1;
    bool goingOn_ = false;
    std::vector<platform::Tween> tweens_;
};

}  // namespace Quellmoor::UI::MainMenu
