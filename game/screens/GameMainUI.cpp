/*
 * Runs the home screen between battles: it draws the level path, sells castle, gear and army
 * upgrades for gold or a watched video, and leads to the play, settings and shop screens. Progress
 * lives in GameControl; a purchase changes it there and then calls shop_refresh, which reads it
 * back and redraws the buttons. Counters in GameControl tie the two ways of paying together: a
 * gold purchase arms a video offer, the next refresh may show it, and watched videos use it up.
 * Awake adds the message listeners and Dispose removes them.
 */
#include "game/screens/GameMainUI.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TypeRegistration.h"
#include "framework/UpdateManager.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/SimulateArrow.h"
#include "game/screens/IapEvent.h"
#include "game/screens/IapNewControl.h"
#include "platform/SceneObject.h"
#include "platform/TypeInfo.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/ReportManager.h"
#include "sdk/UIVideoBtn.h"
#include "ui/AudioEnums.h"
#include "ui/LangModule.h"
#include "ui/UIAudioManager.h"
#include "ui/UIExtension.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GameMainUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

using game::GameControl;

// The archers a new player starts with; the ARMY level counts the ones bought since.
constexpr int kStartingArchers = 8;
// The level on which the rating prompt may ask.
constexpr int kRatingLevel = 2;
constexpr const char* kGotItem = "获得道具";

template <class T>
std::optional<T> Row(const game::ConfigMgr::Table<T>* table, int key) {
    // A missing table and a missing key give the same empty result, which callers treat as no
    // further level. The row is returned as a copy, so it does not point into the table.
    if (!table) return std::nullopt;
    const auto found = table->find(key);
    if (found == table->end()) return std::nullopt;
    return found->second;
}

template <class T>
void SetShown(const platform::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The plate behind a cost text disappears once the upgrade has ended.
void HidePlate(const platform::Ref<platform::Text>& text) {
    if (!text || !text->transform().parent()) return;
    // Just the picture is made transparent; the plate's object stays active because the cost text
    // hangs under it.
    if (auto* plate = text->transform().parent()->gameObject().GetComponent<platform::Image>())
        plate->SetColor(platform::Color::Clear());
}

void PlayUpgradeSound() {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {GameMainUI::kUpgradeSound});
}

void ReportUpgrade(const char* name) {
    auto* reports = sdk::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<sdk::activity_start>(true, false);
    record->activity_name = name;
    record->activity_param1 = kGotItem;
    reports->NewReport_activity_start(record.get());
}

ui::UIModule& Module() {
    return framework::GameFrameEntry::GetModule<ui::UIModule>();
}

}  // namespace

GameMainUI::GameMainUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

// Node names are built from the upgrade's name: "ARMY" gives LevelUP_ARMY_C, LevelUP_ARMY_N,
// ADS_ARMY, ARMY_C_level and ARMY_C_Cost_Num. The layout has to use exactly these names.
GameMainUI::Upgrade GameMainUI::BindUpgrade(const std::string& name) {
    Upgrade upgrade;
    upgrade.affordable = Get<platform::Button>("LevelUP_" + name + "_C");
    upgrade.unaffordable = Get<platform::RectTransform>("LevelUP_" + name + "_N");
    upgrade.video = Get<sdk::UIVideoBtn>("ADS_" + name);
    for (const char* face : {"_C_level", "_N_level", "_ADS_level"})
        upgrade.levels.emplace_back(Get<platform::Text>(name + face));
    upgrade.affordableCost = Get<platform::Text>(name + "_C_Cost_Num");
    upgrade.unaffordableCost = Get<platform::Text>(name + "_N_Cost_Num");
    return upgrade;
}

void GameMainUI::InitializeComponent() {
    Gold_Num = Get<platform::Text>("Gold_Num");
    Stone_Num = Get<platform::Text>("Stone_Num");
    Level_Num = Get<platform::Text>("Level_Num");
    Main_Icon = Get<platform::Button>("Main_Icon");
    Level_Nodes = Get<platform::RectTransform>("Level_Nodes");
    enemy_Power = Get<platform::Text>("enemy_Power");
    self_Power_num = Get<platform::Text>("self_Power_num");
    GameSetting_Btn = Get<platform::Button>("GameSetting_Btn");
    Saviour_Entry_Btn = Get<platform::Button>("Saviour_Entry_Btn");
    RemoveADS = Get<platform::Button>("RemoveADS");
    army_ = BindUpgrade("ARMY");
    gear_ = BindUpgrade("GEAR");
    castle_ = BindUpgrade("CASTLE");
}

// The set-up, in the order the screen has always followed: the video offers shown by the first refresh stay
// on screen for this visit, because their counts are reset only after it.
void GameMainUI::Awake() {
    GameControl& control = GameControl::I();
    // Comes first, because the level path and the upgrade costs below are read from these tables.
    TakeTables();
    RebuildLevelNodes();
    ShowLevelPath();
    BindUpgradeButtons();
    SetShown(RemoveADS, false);
    if (_args && control.LEVEL() == kRatingLevel)
        if (auto* users = sdk::AppUserManager::Instance()) users->ShowEvaluate_M(nullptr);
    // Must come before REFRESH_GOLD is sent below: the screen's own listener fills in the first
    // gold and stone numbers.
    Listen();
    KeepAdsRemoved();
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_GOLD);
    shop_refresh();
    BindVideoButtons();
    auto& lang = framework::GameFrameEntry::GetModule<ui::LangModule>();
    // Show_Level counts from zero, the label from one.
    SetText(Level_Num, lang.GetFormat("level", control.Show_Level() + 1));
    if (GameSetting_Btn) ui::UIExtension::AddClick(*GameSetting_Btn, [this] { onOpenGameSettingUI(); });
    if (auto* ads = sdk::AdsManager::Instance()) ads->HideBanner();
    control.Look_ARMY_ADS_Count = 0;
    control.Look_GEAR_ADS_Count = 0;
    control.Look_CASTLE_ADS_Count = 0;
    control.GetADS_Config();
    if (Saviour_Entry_Btn) ui::UIExtension::AddClick(*Saviour_Entry_Btn, [this] { onOpenShopUI(); });
    // The affordable buttons pulse while this flag is 1; starting a game sets it back to 0.
    if (control.Is_Fail_Main == 1)
        for (Upgrade* upgrade : {&castle_, &gear_, &army_}) Pulse(upgrade->affordable.get());
}

void GameMainUI::TakeTables() {
    game::ConfigMgr& config = game::ConfigMgr::Instance();
    dicLevelCfg = &config.dicLevelCfg;
    dicHeroPropertyCfg = &config.dicHeroPropertyCfg;
    dicFortressPropertyCfg = &config.dicFortressPropertyCfg;
    dicBuyHeroCfg = &config.dicBuyHeroCfg;
}

void GameMainUI::BindUpgradeButtons() {
    if (Main_Icon) ui::UIExtension::AddClick(*Main_Icon, [this] { OnClick_StarGame(); });
    if (castle_.affordable) ui::UIExtension::AddClick(*castle_.affordable, [this] { Up_CASTLE(); });
    if (gear_.affordable) ui::UIExtension::AddClick(*gear_.affordable, [this] { Up_GEAR(); });
    if (army_.affordable) ui::UIExtension::AddClick(*army_.affordable, [this] { Up_ARMY(); });
}

void GameMainUI::Listen() {
    using Handler = framework::MsgDispatcher::EventHandler;
    // The handlers are kept in members because Dispose has to pass the same ones to
    // RemoveEventListener.
    refreshGold_ = Handler::Bind(this, &GameMainUI::onRefreshGold);
    heroRefresh_ = Handler::Bind(this, &GameMainUI::onHERO_REFRESH);
    adsBuySuccess_ = Handler::Bind(this, &GameMainUI::onAdsBuySuccess);
    framework::MsgDispatcher::AddEventListener(game::GameEvent::REFRESH_GOLD, refreshGold_);
    framework::MsgDispatcher::AddEventListener(game::GameEvent::HERO_SHOP_REFRESH, heroRefresh_);
    framework::MsgDispatcher::AddEventListener(game::IapEvent::ADS_BUY_SUCESS, adsBuySuccess_);
}

void GameMainUI::BindVideoButtons() {
    if (army_.video) army_.video->AddVideoPlayCallBack([this](bool watched) { LookARMYVideoCall(watched); });
    if (gear_.video) gear_.video->AddVideoPlayCallBack([this](bool watched) { LookGEARVideoCall(watched); });
    if (castle_.video)
        castle_.video->AddVideoPlayCallBack([this](bool watched) { LookCASTLEVideoCall(watched); });
}

void GameMainUI::Dispose() {
    // The listeners go before the base class is disposed, so that no message reaches a screen half
    // taken down.
    framework::MsgDispatcher::RemoveEventListener(game::GameEvent::REFRESH_GOLD, refreshGold_);
    framework::MsgDispatcher::RemoveEventListener(game::GameEvent::HERO_SHOP_REFRESH, heroRefresh_);
    framework::MsgDispatcher::RemoveEventListener(game::IapEvent::ADS_BUY_SUCESS, adsBuySuccess_);
    BaseUI::Dispose();
}

// --- level path ---

void GameMainUI::RebuildLevelNodes() {
    GameControl& control = GameControl::I();
    // The lists live in GameControl and outlast this screen, so entries from an earlier visit are
    // cleared first.
    control.Level_Nodes.clear();
    control.Level_Nodes_child.clear();
    if (!Level_Nodes) return;
    for (platform::Transform* node : Level_Nodes->children())
        control.Level_Nodes.emplace_back(node->gameObject().GetComponent<platform::Image>());
    // A node without a child adds a null entry, which keeps both lists parallel: index j means the
    // same node in each.
    for (platform::Transform* node : Level_Nodes->children())
        control.Level_Nodes_child.emplace_back(node->childCount() > 0 ? node->GetChild(0) : nullptr);
}

void GameMainUI::ShowLevelPath() {
    const int shown = GameControl::I().Show_Level();
    // The path shows one page of levels. With five to a page, Show_Level 7 gives first = 6 and
    // current = 2, so the node at index 2 stands for level 8, the one to play next.
    const int first = shown / kLevelsPerPage * kLevelsPerPage + 1;
    const int current = shown % kLevelsPerPage;
    const std::size_t nodes = GameControl::I().Level_Nodes.size();
    for (std::size_t j = 0; j < nodes; ++j) ShowLevelNode(j, first + static_cast<int>(j), current);
}

void GameMainUI::ShowLevelNode(std::size_t node, int level, int current) {
    GameControl& control = GameControl::I();
    const platform::Ref<platform::Transform>& icon = control.Level_Nodes_child[node];
    // The icon is changed just for levels whose enemy_Level2 is not positive: a box for
    // gameoverbox 1, a saviour for 2, and hidden for other values. Without a row or an icon the
    // node keeps its layout.
    if (const auto row = Row(dicLevelCfg, level); row && icon && row->enemy_Level2 <= 0) {
        auto* image = icon->gameObject().GetComponent<platform::Image>();
        if (row->gameoverbox == 1) {
            ui::UIExtension::SetSprite(image, kBoxIcon, kAtlas, false);
        } else if (row->gameoverbox == 2) {
            ui::UIExtension::SetSprite(image, kSaviourIcon, kAtlas, false);
        } else {
            icon->gameObject().SetActive(false);
        }
    }
    const int j = static_cast<int>(node);
    // With current = 2, nodes 0 and 1 are done, node 2 is next and the rest lie ahead.
    const char* sprite = j < current ? kDoneNode : j == current ? kNextNode : kAheadNode;
    ui::UIExtension::SetSprite(control.Level_Nodes[node].get(), sprite, kAtlas, true);
}

// --- upgrade faces ---

void GameMainUI::SetLevelTexts(Upgrade& upgrade, int level) {
    for (const auto& text : upgrade.levels) SetText(text, "LV." + std::to_string(level));
}

void GameMainUI::ShowEndOfUpgrade(Upgrade& upgrade, bool keepFaces) {
    SetText(upgrade.affordableCost, kMax);
    SetText(upgrade.unaffordableCost, kMax);
    HidePlate(upgrade.affordableCost);
    HidePlate(upgrade.unaffordableCost);
    // With keepFaces the caller has already chosen which button shows; otherwise the affordable
    // one stays up, with the end mark in place of a price.
    if (keepFaces) return;
    SetShown(upgrade.affordable, true);
    SetShown(upgrade.unaffordable, false);
}

void GameMainUI::ShowCostFaces(Upgrade& upgrade, std::optional<int> cost, int& offerCount) {
    // No next row: both cost texts show the end mark, and the buttons stay as they were.
    if (!cost) {
        SetText(upgrade.affordableCost, kMax);
        SetText(upgrade.unaffordableCost, kMax);
        return;
    }
    const bool affordable = GameControl::I().Gold() >= *cost;
    // Exactly one of the two faces is on, depending on whether the gold covers the cost.
    SetShown(upgrade.affordable, affordable);
    SetShown(upgrade.unaffordable, !affordable);
    if (affordable) {
        SetShown(upgrade.video, false);
    } else if (offerCount == 1) {
        SetShown(upgrade.video, true);
        // A count of 1 means that a purchase has armed an offer. Moving it to 3 marks the offer as
        // shown, so later refreshes do not raise it again, and leaves two videos to watch:
        // UseOffer takes 3 to 2, then 2 to 0.
        offerCount = 3;
    }
    SetText(upgrade.affordableCost, std::to_string(*cost));
    SetText(upgrade.unaffordableCost, std::to_string(*cost));
    if (*cost == 0) ShowEndOfUpgrade(upgrade, false);
}

void GameMainUI::ShowArmyFaces() {
    GameControl& control = GameControl::I();
    // Kept in a member because SetSelf_Power reads the same row at the end of the refresh.
    buyHeroCfg = Row(dicBuyHeroCfg, control.Cur_Soldier_Count() + 1);
    if (!buyHeroCfg) {
        SetText(army_.affordableCost, kMax);
        SetText(army_.unaffordableCost, kMax);
        return;
    }
    // A full army cannot be enlarged by gold or by video, so just the unaffordable face remains,
    // showing the end mark.
    if (control.Cur_Soldier_Count() >= control.Cur_Max_Soldier_Count()) {
        SetShown(army_.affordable, false);
        SetShown(army_.video, false);
        SetShown(army_.unaffordable, true);
        SetText(army_.affordableCost, kMax);
        SetText(army_.unaffordableCost, kMax);
        return;
    }
    const int cost = buyHeroCfg->herocost;
    const bool affordable = control.Gold() >= cost;
    SetShown(army_.affordable, affordable);
    SetShown(army_.unaffordable, !affordable);
    if (affordable) {
        SetShown(army_.video, false);
    } else if (control.Look_ARMY_ADS_Count == 1) {
        SetShown(army_.video, true);
        control.Look_ARMY_ADS_Count = 3;
    }
    SetText(army_.affordableCost, std::to_string(cost));
    SetText(army_.unaffordableCost, std::to_string(cost));
    if (cost != 0) return;
    SetShown(army_.affordableCost, true);
    SetShown(army_.unaffordableCost, false);
    // The faces were chosen by the gold check above, so they are kept here.
    ShowEndOfUpgrade(army_, true);
}

void GameMainUI::shop_refresh() {
    GameControl& control = GameControl::I();
    SetLevelTexts(castle_, control.Fortress_Level());
    // An army of 8 shows LV.0 and one of 10 shows LV.2, while a stored gear level of 0 shows LV.1.
    SetLevelTexts(army_, control.Cur_Soldier_Count() - kStartingArchers);
    SetLevelTexts(gear_, control.Cur_Soldier_Level() + 1);

    // Tables are read at the present level plus one: the row of the next level holds the price of
    // reaching it.
    fortressPropertyCfg = Row(dicFortressPropertyCfg, control.Fortress_Level() + 1);
    ShowCostFaces(castle_,
                  fortressPropertyCfg ? std::optional<int>(fortressPropertyCfg->fortresscost) : std::nullopt,
                  control.Look_CASTLE_ADS_Count);
    heroPropertyCfg = Row(dicHeroPropertyCfg, control.Cur_Soldier_Level() + 1);
    ShowCostFaces(gear_, heroPropertyCfg ? std::optional<int>(heroPropertyCfg->level_up) : std::nullopt,
                  control.Look_GEAR_ADS_Count);
    ShowArmyFaces();
    // Comes last, because it needs the hero and army rows that this refresh has just looked up.
    SetSelf_Power();
}

void GameMainUI::SetSelf_Power() {
    GameControl& control = GameControl::I();
    // Once gear or army has no next row, both power texts keep their last values.
    if (!heroPropertyCfg || !buyHeroCfg) return;
    // Looked up just when GameControl holds no level row yet; a row already there is used as it
    // is.
    if (!control.LevelCfgConfig) control.LevelCfgConfig = Row(dicLevelCfg, control.LEVEL() + 1);
    if (!control.LevelCfgConfig) return;
    SetText(enemy_Power, "ENEMY  POWER <color=#E13F42>" +
                             GameControl::Get_K_Num(control.LevelCfgConfig->enemy_power) + "</color> ");
    SetText(self_Power_num, std::to_string(heroPropertyCfg->power + buyHeroCfg->self_power + kBasePower));
}

void GameMainUI::onRefreshGold(const framework::MsgArgs&) {
    SetText(Gold_Num, std::to_string(GameControl::I().Gold()));
    SetText(Stone_Num, std::to_string(GameControl::I().Stone()));
}

void GameMainUI::onHERO_REFRESH(const framework::MsgArgs&) {
    shop_refresh();
}

void GameMainUI::onAdsBuySuccess(const framework::MsgArgs& args) {
    if (!args || args->empty()) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a foreign message is ignored.
    const auto* product = std::any_cast<std::string>(&args->front());
    if (!product || *product != productId) return;
    if (auto* ads = sdk::AdsManager::Instance()) ads->SetRemoveAds_M();
}

// A remove-ads purchase granted while this screen was closed was announced to no one; the purchase record
// kept by the purchase procedure still holds it.
void GameMainUI::KeepAdsRemoved() {
    sdk::Commodity owned;
    if (!game::IapNewControl::Instance().TryGetCommodity(productId, owned)) return;
    if (auto* ads = sdk::AdsManager::Instance()) ads->SetRemoveAds_M();
}

// --- buying ---

bool GameMainUI::CastleCanGrow(const game::FortressPropertyCfgConfig& row) {
    // A zero cost ends the upgrade; past the fortress's last stage there is nothing left to show.
    if (row.fortresscost == 0) return false;
    const std::size_t stages = GameControl::I().ALL_Fortress_List.size();
    // With five stages, level 3 may still grow (3 + 1 < 5) but level 4 may not. An empty stage
    // list sets no limit.
    return stages == 0 || static_cast<std::size_t>(GameControl::I().Fortress_Level()) + 1 < stages;
}

void GameMainUI::Up_CASTLE() {
    GameControl& control = GameControl::I();
    // A level equal to the cap still passes, so the last purchase leads to kCastleCap + 1.
    if (control.Fortress_Level() > kCastleCap) return;
    const auto row = Row(dicFortressPropertyCfg, control.Fortress_Level() + 1);
    if (row && !CastleCanGrow(*row)) return;
    // A row that bars growth has already returned in silence; a missing row still gets the sound
    // and changes nothing.
    PlayUpgradeSound();
    if (!row) return;
    // The last refresh compared this cost with the gold when it chose the button's face; here the
    // price is taken off without another check.
    control.SetGold(control.Gold() - row->fortresscost);
    control.SetFortress_Level(control.Fortress_Level() + 1);
    // Arms the video offer. It must be set before shop_refresh, which shows the video button if
    // the remaining gold does not cover the next level.
    control.Look_CASTLE_ADS_Count = 1;
    control.Buy_Refresh();
    shop_refresh();
    ReportUpgrade("CASTLE");
}

void GameMainUI::Up_GEAR() {
    GameControl& control = GameControl::I();
    if (control.Cur_Soldier_Level() > kGearCap) return;
    PlayUpgradeSound();
    const auto row = Row(dicHeroPropertyCfg, control.Cur_Soldier_Level() + 1);
    if (!row) return;
    control.SetGold(control.Gold() - row->level_up);
    control.SetCur_Soldier_Level(control.Cur_Soldier_Level() + 1);
    control.Look_GEAR_ADS_Count = 1;
    shop_refresh();
    ReportUpgrade("GEAR");
    // The routine runs on the UpdateManager, not on this screen, and its body works on
    // GameControl's archers, so closing the screen need not cut the effect short.
    platform::StartRoutine(&framework::UpdateManager::Instance(), ShowLevelUp_Effect());
}

void GameMainUI::Up_ARMY() {
    GameControl& control = GameControl::I();
    // Unlike castle and gear, the army's limit is read from GameControl and is exclusive: a count
    // equal to it stops the purchase.
    if (control.Cur_Soldier_Count() >= control.Cur_Max_Soldier_Count()) return;
    PlayUpgradeSound();
    const auto row = Row(dicBuyHeroCfg, control.Cur_Soldier_Count() + 1);
    if (!row) return;
    control.SetGold(control.Gold() - row->herocost);
    control.SetCur_Soldier_Count(control.Cur_Soldier_Count() + 1);
    control.Look_ARMY_ADS_Count = 1;
    control.Buy_Refresh();
    shop_refresh();
    ReportUpgrade("ARMY");
}

// --- video offers ---

namespace {

// One watched video uses up one of the offer's videos; the last one takes the button away.
void UseOffer(int& offerCount, const platform::Ref<sdk::UIVideoBtn>& video) {
    offerCount -= 1;
    // A count of 3 becomes 2 and the button stays; the next video makes it 1, which is turned into
    // 0. It must not rest at 1, because a refresh would take that for a newly armed offer.
    if (offerCount > 1) return;
    offerCount = 0;
    SetShown(video, false);
}

}  // namespace

void GameMainUI::LookARMYVideoCall(bool watched) {
    // A video that was not watched to the reward gives nothing and leaves the offer untouched.
    if (!watched) return;
    GameControl& control = GameControl::I();
    // Used up before the army's limit is checked, so a watched video counts even when no archer
    // can be added.
    UseOffer(control.Look_ARMY_ADS_Count, army_.video);
    if (control.Cur_Soldier_Count() >= control.Cur_Max_Soldier_Count()) return;
    PlayUpgradeSound();
    if (!Row(dicBuyHeroCfg, control.Cur_Soldier_Count() + 1)) return;
    control.SetCur_Soldier_Count(control.Cur_Soldier_Count() + 1);
    control.Buy_Refresh();
    shop_refresh();
}

void GameMainUI::LookGEARVideoCall(bool watched) {
    if (!watched) return;
    GameControl& control = GameControl::I();
    UseOffer(control.Look_GEAR_ADS_Count, gear_.video);
    if (control.Cur_Soldier_Level() > kGearCap) return;
    PlayUpgradeSound();
    if (!Row(dicHeroPropertyCfg, control.Cur_Soldier_Level() + 1)) return;
    // The video stands in for the price: the level rises and the gold is left alone.
    control.SetCur_Soldier_Level(control.Cur_Soldier_Level() + 1);
    shop_refresh();
    platform::StartRoutine(&framework::UpdateManager::Instance(), ShowLevelUp_Effect());
}

void GameMainUI::LookCASTLEVideoCall(bool watched) {
    if (!watched) return;
    GameControl& control = GameControl::I();
    UseOffer(control.Look_CASTLE_ADS_Count, castle_.video);
    if (control.Fortress_Level() > kCastleCap) return;
    const auto row = Row(dicFortressPropertyCfg, control.Fortress_Level() + 1);
    if (row && !CastleCanGrow(*row)) return;
    PlayUpgradeSound();
    if (!row) return;
    control.SetFortress_Level(control.Fortress_Level() + 1);
    // From 0, the next watched video drops the count to -1, which UseOffer sets back to 0 while it
    // hides the button.
    control.Look_CASTLE_ADS_Count = 0;
    control.Buy_Refresh();
    shop_refresh();
}

// --- shows ---

void GameMainUI::Pulse(platform::Button* button) {
    if (!button) return;
    platform::Transform& target = button->transform();
    // Just x is read and the target is one number for all axes, so the button is expected to be
    // scaled evenly.
    const float scale = target.localScale().x;
    // Swells and shrinks back without end, each way taking kPulseHalfSeconds.
    platform::DOScale(target, scale + kPulseScale, kPulseHalfSeconds).SetLoops(-1, platform::LoopType::Yoyo);
}

platform::Routine GameMainUI::ShowLevelUp_Effect() {
    // The size and the entry are read again at every step, because the list may change during the
    // waits. An empty entry shows no effect but still takes its pause.
    for (std::size_t i = 0; i < GameControl::I().simulateArrows.size(); ++i) {
        if (auto archer = GameControl::I().simulateArrows[i]) archer->Show_LevelUp_Effect();
        co_await platform::WaitForSeconds{kLevelUpStepSeconds};
    }
}

// --- buttons ---

bool GameMainUI::ScreenAvailable(const std::string& className) {
    const std::string fullName = std::string(kScreensNamespace) + "." + className;
    const platform::TypeInfo* type = platform::TypeRegistry::FindByName(fullName);
    // The full name must match exactly, and the type must be a BaseUI that can be created;
    // otherwise a warning is logged and nothing opens.
    if (type && type->fullName == fullName && type->Is<ui::BaseUI>() && type->create) return true;
    framework::CLog::Warning("界面[" + className + "]不可用");
    return false;
}

void GameMainUI::OpenScreen(const std::string& className) {
    if (ScreenAvailable(className)) Module().Open(kScreensNamespace, className, {});
}

void GameMainUI::OnClick_StarGame() {
    // Checked before anything changes: without the play screen no game start is reported and this
    // screen stays open.
    if (!ScreenAvailable(kPlayScreen)) return;
    GameControl& control = GameControl::I();
    control.Is_Fail_Main = 0;
    if (auto* reports = sdk::ReportManager::Instance()) {
        auto record = reports->GetNewReportJsonData<sdk::game_start>(true, false);
        record->mode_name = "Normal";
        record->game_name = "Quellmoor";
        // Reported counting from one, like the level label on the screen.
        record->mode_level = control.Show_Level() + 1;
        reports->NewReportGameStart(record.get(), 0);
    }
    // The play screen is opened before this one closes itself.
    OpenScreen(kPlayScreen);
    CloseSelf();
}

void GameMainUI::onOpenGameSettingUI() {
    OpenScreen(kSettingScreen);
}

void GameMainUI::onOpenShopUI() {
    OpenScreen(kShopScreen);
}

}  // namespace Quellmoor::UI::MainMenu
