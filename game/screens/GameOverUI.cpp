/*
 * Pays out a finished battle, animates the progress towards the next level with a box, offers
 * larger rewards for a watched video and then leaves for the scene named by GameLoadAndStar.
 * Initialize picks the win or loss path from its first argument; a win works out the progress
 * span, and the end of that animation opens a reward panel when the played level closes the span.
 * The buttons and video answers grant their rewards first and then meet in GoOn through
 * BeginGoingOn, which lets one of them pass. LEVEL and Show_Level advance in GoOn, so until then
 * they still stand for the level just played.
 */
#include "game/screens/GameOverUI.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "framework/TypeRegistration.h"
#include "framework/UpdateManager.h"
#include "game/AudioParams.h"
#include "game/ConfigMgr.h"
#include "game/GameConstructor.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameLoadAndStar.h"
#include "game/TouchControl.h"
#include "platform/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/AdsManager.h"
#include "sdk/ReportManager.h"
#include "sdk/UIVideoBtn.h"
#include "ui/UIAudioManager.h"
#include "ui/UIExtension.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GameOverUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

using game::GameControl;

constexpr const char* kRestartDialog = "GameRevertUI";
constexpr float kLightDegreesPerSecond = 90.0f;
constexpr float kLightTurnSeconds = 4000.0f;
// Height of a star's jump as a multiple of the star's own height, before it settles at one height
// above its start.
constexpr float kStarRise = 1.45f;

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

// Gives a copy of the row, or nullopt for a key the table lacks, so callers can probe keys without
// inserting or dereferencing a missing entry.
std::optional<game::LevelCfgConfig> LevelRow(int key) {
    const auto& table = game::ConfigMgr::Instance().dicLevelCfg;
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The interstitial rule's second value is the first one-based level that shows the advert.
bool AdvertDue(const std::optional<game::BannerMoudleAConfig>& rule) {
    if (!rule) return false;
    // condition[1] is read below, so a shorter rule counts as no advert instead of indexing past
    // the end.
    if (rule->condition.size() < 2) {
        framework::CLog::Warning("结算插屏规则少于两个值，不显示插屏");
        return false;
    }
    // LEVEL() is zero-based, hence the + 1. With condition[1] at 5, the first advert comes when
    // LEVEL() is 4, the fifth level.
    return GameControl::I().LEVEL() + 1 >= rule->condition[1];
}

// May give null; the callers test the pointer and skip the grant in that case.
game::SaviourCfgConfig* Saviour(int id) {
    return GameControl::I().Get_Saviour_for_ID(id);
}

}  // namespace

GameOverUI::GameOverUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

// Turns a span of level ids, both ends included, into the share still to go before and after the
// played level, as whole percents rounded down. For first 4, last 8 and played 5, span is 5 and
// done is 1, so star is 80 and end is 60. Playing 8 gives 20 and 0, and end reaches 0 just on the
// last level of the span. An empty span or a level outside it gives nullopt, which also keeps the
// division away from zero.
std::optional<GameOverUI::Progress> GameOverUI::ProgressOf(int first, int last, int played) {
    const int span = last - first + 1;
    const int done = played - first;
    if (span <= 0 || done < 0 || done >= span) return std::nullopt;
    return Progress{(span - done) * 100 / span, (span - done - 1) * 100 / span};
}

// Finds where the current span starts by walking down from the played level: the row just above
// the previous box level, or the row with id 1. With boxes on 3 and 8 and level 5 played, it
// remembers 5, then 4, meets the box on 3 and returns 4.
std::optional<game::LevelCfgConfig> GameOverUI::GetLast_AwardCfg(int showLevel) {
    std::optional<game::LevelCfgConfig> remembered;
    for (int key = showLevel + 1; key >= 1; --key) {
        const auto row = LevelRow(key);
        if (!row) {
            // A gap in the table drops what was remembered, so a span does not reach across
            // missing rows; if the walk ends right after a gap, the result is nullopt.
            remembered.reset();
            continue;
        }
        if (row->id == 1) return row;
        // The played level's own box is left out of this test because it closes the current span
        // rather than the previous one. For a played box level 8, the walk goes on down to the box
        // before it.
        if (row->id != showLevel + 1 && row->gameoverbox != 0) return remembered;
        remembered = row;
    }
    return remembered;
}

// Finds the end of the span: the first row with a box, starting at the played level itself, so a
// played box level is its own target. The table size serves as the highest key, which relies on
// keys running from 1 without gaps. Past the last box the result is nullopt.
std::optional<game::LevelCfgConfig> GameOverUI::GetNext_AwardCfg(int showLevel) {
    const int rows = static_cast<int>(game::ConfigMgr::Instance().dicLevelCfg.size());
    for (int key = showLevel + 1; key <= rows; ++key)
        if (const auto row = LevelRow(key); row && row->gameoverbox != 0) return row;
    return std::nullopt;
}

// Adds one award to the player's totals. For debris and skill just the first entry counts, read as
// a saviour id followed by an amount: datas of {2, 5} adds 5 to saviour 2. Shorter data or an
// unknown saviour is skipped while the stones and coins are still paid. Calling it twice pays
// twice, which the box video relies on.
void GameOverUI::GetAward(const game::ArardConfig& award) {
    GameControl& control = GameControl::I();
    control.SetStone(control.Stone() + award.storCount);
    control.SetGold(control.Gold() + award.coinCount);
    if (!award.debris.empty() && award.debris[0].datas.size() >= 2)
        if (auto* saviour = Saviour(award.debris[0].datas[0]))
            saviour->Saviour_fragment += award.debris[0].datas[1];
    if (!award.skill.empty() && award.skill[0].datas.size() >= 2)
        if (auto* saviour = Saviour(award.skill[0].datas[0])) saviour->skill_count += award.skill[0].datas[1];
}

void GameOverUI::Initialize() {
    Show("Cur_UI", false);
    platform::Time::SetTimeScale(1.0f);
    framework::UpdateManager::Instance().StopAllRoutines();
    framework::MsgDispatcher::AddEventListener(
        game::GameEvent::REFRESH_GOLD,
        framework::MsgDispatcher::EventHandler::Bind(this, &GameOverUI::onRefresh_Gold));
    // Sent after the listener is in place, so this window's own gold and stone texts are filled
    // straight away.
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_GOLD);
    // The amounts must be read before SetWin or SetLoss below, which both show and pay them.
    if (const auto& row = GameControl::I().LevelCfgConfig) {
        winAward_ = row->win_award;
        lostAward_ = row->lost_award;
    }
    framework::GameFrameEntry::GetModule<ui::UIModule>().CloseForName(kRestartDialog);
    const auto result = GetArg<std::string>(0);
    // A result other than "V" or "F" pays nothing and opens neither panel, but the controls and
    // the timer are still set up.
    if (result == "V") SetWin();
    if (result == "F") SetLoss();
    BindControls();
    // The timer holds a weak reference, so it neither keeps a closed window alive nor calls into a
    // destroyed one; m_isDispose covers a window that is disposed but still referenced.
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    timer_ = framework::GameFrameEntry::GetModule<framework::TimeModule>().AddEngineTimer(
        kContinueDelaySeconds, true, [self] {
            if (auto window = std::static_pointer_cast<GameOverUI>(self.lock()))
                if (!window->m_isDispose) window->Show_continue_Btn();
        });
}

void GameOverUI::Dispose() {
    framework::MsgDispatcher::RemoveEventListener(
        game::GameEvent::REFRESH_GOLD,
        framework::MsgDispatcher::EventHandler::Bind(this, &GameOverUI::onRefresh_Gold));
    // The time module may already be gone at shutdown, so it is looked up in a form that can give
    // null.
    if (auto* time = framework::GameFrameEntry::HaveModule<framework::TimeModule>())
        time->RemoveEngineTimer(timer_);
    for (auto& tween : tweens_) tween.Kill();
    // The light's rotation loops without end and is kept outside tweens_, so it needs its own
    // Kill.
    DoRotate.Kill();
    BaseUI::Dispose();
}

void GameOverUI::onRefresh_Gold(const framework::MsgArgs&) {
    SetText("Gold_Num", std::to_string(GameControl::I().Gold()));
    SetText("Stone_Num", std::to_string(GameControl::I().Stone()));
}

void GameOverUI::SetWin() {
    GameControl& control = GameControl::I();
    control.Is_Fail_Main = 0;
    // Must come before SetAward_Info: if the progress image is missing, OnProgressShown runs
    // inside that call and may hide Cur_UI again for a reward panel.
    Show("Cur_UI", true);
    SetAward_Info();
    is_Win = true;
    PlaySound(game::AudioParams::AUDIO_success);
    Show("Victory_Bg", true);
    Show_V_Plane();
    SetText("V_Coin_Count", "+" + std::to_string(winAward_));
    // Shows the total with the video, not the extra part. With an award of 50, the 50 paid below
    // plus 50 more from LookVideoCall make the 100 shown here.
    SetText("ADS_Coin_Count", std::to_string(2 * winAward_));
    control.SetGold(control.Gold() + winAward_);
    auto* reports = sdk::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<sdk::game_complete>(false, false);
    record->mode_name = "Normal";
    record->game_name = "Quellmoor";
    // Show_Level() is zero-based and has not advanced yet, so + 1 gives the number of the level
    // just won.
    record->mode_level = control.Show_Level() + 1;
    reports->NewReportGameComplete(record.get(), 0);
}

// Pays the consolation gold and marks the failure. No progress is animated on this path, and
// because is_Win stays false, GoOn leaves the level counters alone.
void GameOverUI::SetLoss() {
    GameControl& control = GameControl::I();
    control.Is_Fail_Main = 1;
    is_Win = false;
    PlaySound(game::AudioParams::AUDIO_BUTTON_fail);
    Show("Defeat_Bg", true);
    Show_F_Plane();
    SetText("F_Coin_Count", "+" + std::to_string(lostAward_));
    control.SetGold(control.Gold() + lostAward_);
    control.Game_Fail();
}

void GameOverUI::BindControls() {
    if (platform::Transform* mask = transform ? transform->Find("Mask") : nullptr)
        Mask_Btn = mask->gameObject().GetComponent<platform::Button>();
    for (const char* name : {"continue_btn", "Saviour_continue"})
        if (auto* button = Get<platform::Button>(name)) button->onClick().Add([this] { Click_Btn(); });
    if (Mask_Btn)
        if (auto* button = Get<platform::Button>("continue_Btn"))
            button->onClick().Add([this] { Click_Btn(); });
    if (auto* button = Get<platform::Button>("Box_continue"))
        button->onClick().Add([this] { onclick_BoxContinue(); });
    BindVideo("ADS_btn", &GameOverUI::LookVideoCall);
    BindVideo("Box_ADS", &GameOverUI::LookVideoGetBoxAward);
    BindVideo("Saviour_ADS", &GameOverUI::LookVideoGetSaviourAward);
}

// Ties a video button to a member that receives whether the video was watched to the end; an
// outlet that is absent is skipped.
void GameOverUI::BindVideo(const char* outlet, void (GameOverUI::*handler)(bool)) {
    auto* button = Get<sdk::UIVideoBtn>(outlet);
    if (!button) return;
    // A video answer that arrives after the screen has closed grants nothing.
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    button->AddVideoPlayCallBack([self, handler](bool watched) {
        auto window = std::static_pointer_cast<GameOverUI>(self.lock());
        if (window && !window->m_isDispose) ((*window).*handler)(watched);
    });
}

// Prepares the progress display of a win. Without a span on both sides, or with a box kind other
// than 1 or 2, it stops before AnimateProgress, so OnProgressShown and what it opens do not run
// either.
void GameOverUI::SetAward_Info() {
    const int showLevel = GameControl::I().Show_Level();
    last_levelCfg = GetLast_AwardCfg(showLevel);
    next_levelCfg = GetNext_AwardCfg(showLevel);
    if (!last_levelCfg || !next_levelCfg) {
        framework::CLog::Warning("关卡[" + std::to_string(showLevel + 1) + "]之后没有奖励关卡，不显示进度");
        return;
    }
    // A single entry is taken as a saviour's id and picks the picture: 3 gives "Saviour_B_3". With
    // several entries the list holds award ids to draw from, so no picture is set.
    if (next_levelCfg->gameoverbarard.size() == 1) {
        const std::string sprite = "Saviour_B_" + std::to_string(next_levelCfg->gameoverbarard[0]);
        for (const char* outlet : {"Saviour_icon", "unlock_Saviour_plane", "Saviour_Mask"})
            ui::UIExtension::SetSprite(Get<platform::Image>(outlet), sprite, kAtlas, true);
    }
    LE = showLevel + 1;
    const auto progress = ProgressOf(last_levelCfg->id, next_levelCfg->id, LE);
    if (!progress) return;
    star = progress->star;
    end = progress->end;
    const int box = next_levelCfg->gameoverbox;
    if (box == 1) {
        Show("unlock_Saviour_plane", false);
        Show("unlock_Box_plane", true);
        AnimateProgress(Get<platform::Image>("Box_Mask"), box);
    } else if (box == 2) {
        Show("unlock_Saviour_plane", true);
        Show("unlock_Box_plane", false);
        AnimateProgress(Get<platform::Image>("Saviour_Mask"), box);
    }
}

// Runs two tweens of equal length, one for the percent text and one for the image fill. star and
// end hold what is left, so the text shows 100 minus the value: 80 to 60 reads as 20% to 40%,
// while the fill shrinks from 0.8 to 0.6.
void GameOverUI::AnimateProgress(platform::Image* mask, int box) {
    SetText("progress_Text", std::to_string(100 - star) + "%");
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    tweens_.push_back(platform::Tween::Virtual<int>(star, end, kProgressSeconds, [self](const int& value) {
        auto window = std::static_pointer_cast<GameOverUI>(self.lock());
        if (!window || window->m_isDispose) return;
        // star follows the running number, whereas end stays fixed, so OnProgressShown can still
        // test it afterwards.
        window->star = value;
        window->SetText("progress_Text", std::to_string(100 - value) + "%");
    }));
    const float before = static_cast<float>(star) / 100.0f;
    const float after = static_cast<float>(end) / 100.0f;
    // With no image there is no fill tween to finish, so the follow-up is called directly;
    // otherwise the reward would not appear.
    if (!mask) {
        OnProgressShown(box);
        return;
    }
    mask->SetFillAmount(before);
    platform::Ref<platform::Image> fill(mask);
    tweens_.push_back(platform::Tween::To<float>([fill] { return fill ? fill->fillAmount() : 0.0f; },
                                                 [fill](const float& value) {
                                                     if (fill) fill->SetFillAmount(value);
                                                 },
                                                 after, kProgressSeconds)
                          .OnComplete([self, box] {
                              auto window = std::static_pointer_cast<GameOverUI>(self.lock());
                              if (window && !window->m_isDispose) window->OnProgressShown(box);
                          }));
}

void GameOverUI::OnProgressShown(int box) {
    Show("ADS_btn", true);
    // Anything left to go means the played level did not complete the span, so no reward panel
    // opens.
    if (end != 0) return;
    const auto& played = GameControl::I().LevelCfgConfig;
    if (box == 1) {
        Show("Box_Award", true);
        Show("Cur_UI", false);
        // The panel is already open here, and leaving early keeps Cur_ArardCfg unset; Box_continue
        // then moves on without granting anything.
        if (!played || played->gameoverbarard.empty()) return;
        const auto& awards = played->gameoverbarard;
        // pick indexes awards directly, so this relies on getRandomNum leaving out its upper
        // bound: three awards need a pick of 0, 1 or 2.
        const int pick = GameControl::getRandomNum(0, static_cast<int>(awards.size()));
        const auto& table = game::ConfigMgr::Instance().dicArard;
        const auto found = table.find(awards[static_cast<std::size_t>(pick)]);
        if (found == table.end()) return;
        Cur_ArardCfg = found->second;
        ShowAward_Info();
        return;
    }
    if (box != 2) return;
    Show("Saviour_Award", true);
    Show("Cur_UI", false);
    // Show_Level() of 1 is the second level. There the saviour is given without a video: the
    // continue and video buttons give way to an OK button that grants saviour 1.
    if (GameControl::I().Show_Level() != 1) return;
    Show("Saviour_continue", false);
    Show("Saviour_ADS", false);
    Show("Saviour_OK", true);
    if (auto* ok = Get<platform::Button>("Saviour_OK"))
        ok->onClick().Add([this] { onclick_OK_GetFirstSaviour(); });
}

// Uses the same size checks and the same first entries as GetAward, so the debris and skill shown
// are those granted. Parts the award lacks are not switched on.
void GameOverUI::ShowAward_Info() {
    if (!Cur_ArardCfg) return;
    const auto& award = *Cur_ArardCfg;
    if (award.coinCount > 0) {
        Show("Gold", true);
        SetText("Gold_count", "X" + std::to_string(award.coinCount));
    }
    if (award.storCount > 0) {
        Show("Stone", true);
        SetText("Stone_count", "X" + std::to_string(award.storCount));
    }
    if (!award.debris.empty() && award.debris[0].datas.size() >= 2) {
        Show("debris", true);
        ui::UIExtension::SetSprite(Get<platform::Image>("debris_icon"),
                                   "deb_" + std::to_string(award.debris[0].datas[0]), kAtlas);
        SetText("debris_count", "X" + std::to_string(award.debris[0].datas[1]));
    }
    if (!award.skill.empty() && award.skill[0].datas.size() >= 2) {
        Show("skill", true);
        ui::UIExtension::SetSprite(Get<platform::Image>("skill_icon"),
                                   "skill_" + std::to_string(award.skill[0].datas[0]), kAtlas);
        SetText("skill_count", "X" + std::to_string(award.skill[0].datas[1]));
    }
}

void GameOverUI::Show_continue_Btn() {
    Show("continue_btn", true);
}

// The gate for leaving: the first caller gets true and later ones false, so a double press or a
// late video answer cannot advance the level twice.
bool GameOverUI::BeginGoingOn() {
    if (goingOn_) return false;
    goingOn_ = true;
    if (auto* button = Get<platform::Button>("continue_btn")) button->SetInteractable(false);
    if (Mask_Btn) Mask_Btn->SetInteractable(false);
    return true;
}

void GameOverUI::Click_Btn() {
    if (!BeginGoingOn()) return;
    GoOn(true);
}

void GameOverUI::Click_noADS_Btn() {
    if (!BeginGoingOn()) return;
    GoOn(false);
}

void GameOverUI::GoOn(bool showAdvert) {
    GameControl& control = GameControl::I();
    // Must run before the counters move, because AdvertDue compares against the level just played.
    if (showAdvert && AdvertDue(is_Win ? control.BannerConfig_Win : control.BannerConfig_Lost))
        if (auto* ads = sdk::AdsManager::Instance()) ads->ShowInterst(true);
    // A loss skips this, so the same level is up again next time.
    if (is_Win) {
        control.SetLEVEL(control.LEVEL() + 1);
        control.SetShow_Level(control.Show_Level() + 1);
    }
    CloseSelf();
    // Nothing keeps this object, so the work lies in creating it. No member of the window is used
    // after CloseSelf.
    game::GameConstructor<game::TouchControl>{game::GameLoadAndStar::seceneName};
}

// Goes on whether or not the video was watched; a broken-off video just adds no gold. The
// interstitial is left out on this way, so it does not follow the video.
void GameOverUI::LookVideoCall(bool watched) {
    if (goingOn_) return;
    if (watched) GameControl::I().SetGold(GameControl::I().Gold() + winAward_);
    Click_noADS_Btn();
}

void GameOverUI::onclick_BoxContinue() {
    // The award is paid before Click_Btn reaches its own gate, so this check is what stops a
    // second press from paying again.
    if (goingOn_) return;
    if (Cur_ArardCfg) GetAward(*Cur_ArardCfg);
    Click_Btn();
}

// An unwatched video changes nothing and leaves the panel open, so the player can still take the
// single award with Box_continue.
void GameOverUI::LookVideoGetBoxAward(bool watched) {
    if (!watched || goingOn_) return;
    if (Cur_ArardCfg) {
        // Two grants make the doubled award: 100 coins in the row add 200.
        GetAward(*Cur_ArardCfg);
        GetAward(*Cur_ArardCfg);
    }
    Click_Btn();
}

// Here the first entry of the played level's list is the saviour's id, not an award id as for a
// box of kind 1.
void GameOverUI::LookVideoGetSaviourAward(bool watched) {
    const auto& played = GameControl::I().LevelCfgConfig;
    if (!watched || goingOn_ || !played || played->gameoverbarard.empty()) return;
    if (auto* saviour = Saviour(played->gameoverbarard[0])) saviour->Is_Own = 1;
    Click_Btn();
}

void GameOverUI::onclick_OK_GetFirstSaviour() {
    if (goingOn_) return;
    if (auto* saviour = Saviour(1)) saviour->Is_Own = 1;
    Click_Btn();
}

// --- animations ---

void GameOverUI::Show_V_Plane() {
    StartTitle("Victory_Bg", "V_Bg");
    StartLight("V_Light", 2.0f);
    for (const char* name : {"star_L", "star_M", "star_R"}) {
        platform::SceneObject* starObject = Get(name);
        if (!starObject) continue;
        starObject->transform().SetLocalScale(glm::vec3(1.0f));
        auto* rect = dynamic_cast<platform::RectTransform*>(&starObject->transform());
        // Without a RectTransform the height is 0, so the star stays where it is instead of
        // jumping.
        const float h = rect ? rect->rect().height : 0.0f;
        const float y0 = starObject->transform().localPosition().y;
        const float rise = std::string(name) == "star_M" ? 0.15f : 0.25f;
        // For a height of 100 the star rises 145 and falls back to 100 above its start. Both
        // targets use the y0 taken before the move, so the second step does not add to the first.
        tweens_.push_back(
            platform::Sequence::Create()
                .Append(platform::DOLocalMoveY(starObject->transform(), y0 + kStarRise * h, rise))
                .Append(platform::DOLocalMoveY(starObject->transform(), y0 + h, 0.1f)));
    }
    RaiseTree("V_tree");
}

void GameOverUI::Show_F_Plane() {
    StartTitle("Defeat_Bg", "F_Bg");
    StartLight("F_Light", 1.0f);
    RaiseTree("F_tree");
}

// Pops the background up while the title unfolds, dips 50 below its place, swings 15 above it and
// ends at y0, where the layout put it.
void GameOverUI::StartTitle(const char* background, const char* panel) {
    if (platform::SceneObject* bg = Get(background))
        tweens_.push_back(platform::DOScale(bg->transform(), 1.0f, 0.2f));
    platform::SceneObject* title = Get(panel);
    if (!title) return;
    const float y0 = title->transform().localPosition().y;
    tweens_.push_back(platform::Sequence::Create()
                          .Append(platform::DOScaleY(title->transform(), 1.0f, 0.1f))
                          .Append(platform::DOLocalMoveY(title->transform(), y0 - 50.0f, 0.1f))
                          .Append(platform::DOLocalMoveY(title->transform(), y0 + 15.0f, 0.1f))
                          .Append(platform::DOLocalMoveY(title->transform(), y0, 0.1f)));
}

void GameOverUI::StartLight(const char* light, float scale) {
    platform::SceneObject* glow = Get(light);
    if (!glow) return;
    // 90 degrees a second for 4000 seconds is 360000 degrees, exactly 1000 turns, so each loop
    // begins at the angle where the last one ended. Linear easing keeps the speed even across that
    // joint.
    DoRotate = platform::DOLocalRotate(glow->transform(),
                                       glm::vec3(0.0f, 0.0f, kLightDegreesPerSecond * kLightTurnSeconds),
                                       kLightTurnSeconds, platform::RotateMode::FastBeyond360)
                   .SetEase(platform::Ease::Linear)
                   .SetLoops(-1);
    tweens_.push_back(platform::DOScale(glow->transform(), scale, 0.4f));
}

// Grows the tree to full size first and then lifts it by its own height; Append makes the lift
// wait for the scaling.
void GameOverUI::RaiseTree(const char* tree) {
    platform::SceneObject* object = Get(tree);
    if (!object) return;
    auto* rect = dynamic_cast<platform::RectTransform*>(&object->transform());
    const float h = rect ? rect->rect().height : 0.0f;
    const float y0 = object->transform().localPosition().y;
    tweens_.push_back(platform::Sequence::Create()
                          .Append(platform::DOScale(object->transform(), 1.0f, 0.2f))
                          .Append(platform::DOLocalMoveY(object->transform(), y0 + h, 0.25f)));
}

// An outlet missing from objectList is skipped silently, so callers can name parts that a layout
// does not have.
void GameOverUI::Show(const char* outlet, bool shown) {
    if (platform::SceneObject* object = objectList.contains(outlet) ? Get(outlet) : nullptr)
        object->SetActive(shown);
}

void GameOverUI::SetText(const char* outlet, const std::string& text) {
    if (auto* label = objectList.contains(outlet) ? Get<platform::Text>(outlet) : nullptr)
        label->SetText(text);
}

}  // namespace Quellmoor::UI::MainMenu
