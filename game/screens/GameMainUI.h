#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/BuyHeroCfgConfig.h"
#include "game/ConfigMgr.h"
#include "game/FortressPropertyCfgConfig.h"
#include "game/HeroPropertyCfgConfig.h"
#include "game/LevelCfgConfig.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace sdk {
class UIVideoBtn;
}

namespace Quellmoor::UI::MainMenu {

// The screen between battles: gold and stones, the page of the level path, the level, both powers and the
// three upgrades that gold buys (ARMY one more archer, GEAR the archers' level, CASTLE the fortress level),
// each with a rewarded-video offer once a purchase leaves the player short. Its buttons start the battle and
// open the settings and the shop. A new screen is built for every visit; the progress and the offers' state
// live in the game control.
class GameMainUI : public ui::BaseUI {
public:
    // One page of the level path.
    static constexpr int kLevelsPerPage = 15;
    static constexpr const char* kAtlas = "GameMainUI";
    static constexpr const char* kBoxIcon = "zdjm_icon_006";
    static constexpr const char* kSaviourIcon = "zdjm_icon_005";
    static constexpr const char* kDoneNode = "zyzl_lv";
    static constexpr const char* kNextNode = "zyzl_hong";
    static constexpr const char* kAheadNode = "zyzl_hui";
    static constexpr const char* kMax = "MAX";
    // The purchase caps: nothing is bought past these values.
    static constexpr int kCastleCap = 16;
    static constexpr int kGearCap = 13;
    // The power every player has before archers and their level count.
    static constexpr int kBasePower = 150;
    static constexpr int kUpgradeSound = 2007;
    static constexpr float kPulseScale = 0.15f;
    static constexpr float kPulseHalfSeconds = 0.5f;
    static constexpr float kLevelUpStepSeconds = 0.01f;
    // The namespace of the screens the buttons open, as the window registry names it.
    static constexpr const char* kScreensNamespace = "Quellmoor.UI.MainMenu";
    static constexpr const char* kPlayScreen = "GamePlayUI";
    static constexpr const char* kSettingScreen = "GameSettingUI";
    static constexpr const char* kShopScreen = "ShopUI";
    // Sent with the product id once a purchase of the store is granted.

    const game::ConfigMgr::Table<game::LevelCfgConfig>* dicLevelCfg = nullptr;
    const game::ConfigMgr::Table<game::HeroPropertyCfgConfig>* dicHeroPropertyCfg = nullptr;
    const game::ConfigMgr::Table<game::FortressPropertyCfgConfig>* dicFortressPropertyCfg = nullptr;
    const game::ConfigMgr::Table<game::BuyHeroCfgConfig>* dicBuyHeroCfg = nullptr;
    std::optional<game::HeroPropertyCfgConfig> heroPropertyCfg;
    std::optional<game::FortressPropertyCfgConfig> fortressPropertyCfg;
    std::optional<game::BuyHeroCfgConfig> buyHeroCfg;
    std::string productId = "orvandel.removeads";

    GameMainUI();

    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

    // The faces of the three upgrades and the power texts.
    void shop_refresh();

    void OnClick_StarGame();
    void Up_ARMY();
    void Up_GEAR();
    void Up_CASTLE();
    void LookARMYVideoCall(bool watched);
    void LookGEARVideoCall(bool watched);
    void LookCASTLEVideoCall(bool watched);
    void onOpenGameSettingUI();
    void onOpenShopUI();

private:
    // One upgrade's three faces and their texts.
    struct Upgrade {
        platform::Ref<platform::Button> affordable;
        platform::Ref<platform::RectTransform> unaffordable;
        platform::Ref<sdk::UIVideoBtn> video;
        std::vector<platform::Ref<platform::Text>> levels;
        platform::Ref<platform::Text> affordableCost;
        platform::Ref<platform::Text> unaffordableCost;
    };

    Upgrade BindUpgrade(const std::string& name);
    void TakeTables();
    void BindUpgradeButtons();
    void Listen();
    void KeepAdsRemoved();
    void BindVideoButtons();
    void RebuildLevelNodes();
    void ShowLevelPath();
    void ShowLevelNode(std::size_t node, int level, int current);
    void SetLevelTexts(Upgrade& upgrade, int level);
    // The CASTLE and GEAR faces for a row's cost; none shows "MAX".
    void ShowCostFaces(Upgrade& upgrade, std::optional<int> cost, int& offerCount);
    void ShowArmyFaces();
    void SetSelf_Power();
    void ShowEndOfUpgrade(Upgrade& upgrade, bool keepFaces);
    // Whether the fortress has a stage past the current one to show; unknown stages do not stop a purchase.
    bool CastleCanGrow(const game::FortressPropertyCfgConfig& row);
    void Pulse(platform::Button* button);
    static platform::Routine ShowLevelUp_Effect();
    // Whether the window registry knows the screen of that class; a screen that is not built yet is logged.
    static bool ScreenAvailable(const std::string& className);
    static void OpenScreen(const std::string& className);

    void onRefreshGold(const framework::MsgArgs& args);
    void onHERO_REFRESH(const framework::MsgArgs& args);
    void onAdsBuySuccess(const framework::MsgArgs& args);

    platform::Ref<platform::Text> Gold_Num;
    platform::Ref<platform::Text> Stone_Num;
    platform::Ref<platform::Text> Level_Num;
    platform::Ref<platform::Button> Main_Icon;
    platform::Ref<platform::RectTransform> Level_Nodes;
    platform::Ref<platform::Text> enemy_Power;
    platform::Ref<platform::Text> self_Power_num;
    platform::Ref<platform::Button> GameSetting_Btn;
    platform::Ref<platform::Button> Saviour_Entry_Btn;
    platform::Ref<platform::Button> RemoveADS;
    Upgrade army_;
    Upgrade gear_;
    Upgrade castle_;

    framework::MsgDispatcher::EventHandler refreshGold_;
    framework::MsgDispatcher::EventHandler heroRefresh_;
    framework::MsgDispatcher::EventHandler adsBuySuccess_;
};

}  // namespace Quellmoor::UI::MainMenu
