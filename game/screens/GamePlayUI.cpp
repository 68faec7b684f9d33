/*
 * Runs the player's side of a battle: it brings on the scene, turns a drag into a shot, offers the
 * saviour skills and keeps the archer counts. GameControl is the state it shares with the rest of
 * the game; the window writes force, angle and turn there and announces shots and skill uses
 * through MsgDispatcher. Initialize lays out the field and starts a chain of camera tweens whose
 * last step sets _Bout to self, and touches are ignored until then. A touch then goes through
 * onDown, onMove and onUp, with Aim computing the shot and Launch sending it. Tweens, video
 * answers and loads may finish late, so their callbacks hold a weak pointer and go through Open,
 * while Dispose undoes the listeners, the tweens and the paused time.
 */
#include "game/screens/GamePlayUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TypeRegistration.h"
#include "framework/UpdateManager.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesInfo.h"
#include "sdk/AdsManager.h"
#include "sdk/UIVideoBtn.h"
#include "ui/ClickIsOverUI.h"
#include "ui/UIAudioManager.h"
#include "ui/UIExtension.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GamePlayUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

using game::Bout;
using game::GameControl;
using game::GameEvent;

constexpr const char* kScreensNamespace = "Quellmoor.UI.MainMenu";
// Compared with LEVEL(), which the missing-row log raises by one for display, so this value
// appears there as level 3.
constexpr int kTutorialLevel = 2;
constexpr int kTutorialSkillUses = 3;
constexpr float kNoticeSeconds = 0.8f;
// The local y a kill notice moves to, not a distance added to where it starts.
constexpr float kNoticeRise = 80.0f;

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

void Send(const char* message) {
    framework::MsgDispatcher::SendMessage(message);
}

// The pointer leads to GameControl's own row, so a change to skill_count through it is a change
// for the whole game. Callers test it for null before use.
game::SaviourCfgConfig* Saviour(int number) {
    return GameControl::I().Get_Saviour_for_ID(number);
}

bool Owned(int number) {
    const auto* saviour = Saviour(number);
    return saviour && saviour->Is_Own == 1;
}

// Rounds to the nearest whole number with halves away from zero: 72.5 gives 73 and -12.5 gives
// -13.
int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

// Looks the name up in objectList first and gives null when the window has no such entry. The
// fields filled from here may therefore be null, and code that uses them has to test before
// dereferencing.
template <class T>
platform::Ref<T> Outlet(const ui::UIObject& window, const char* name) {
    return window.objectList.contains(name) ? window.Get<T>(name) : nullptr;
}

platform::Transform* TransformOutlet(const ui::UIObject& window, const char* name) {
    platform::SceneObject* object = window.objectList.contains(name) ? window.Get(name) : nullptr;
    return object ? &object->transform() : nullptr;
}

// A scale up past its size and back, the skill buttons' and the boxes' pop.
platform::Tween Pop(platform::Transform& target, float over, float overSeconds, float end, float endSeconds) {
    return platform::Sequence::Create()
        .Append(platform::DOScale(target, over, overSeconds))
        .Append(platform::DOScale(target, end, endSeconds));
}

}  // namespace

GamePlayUI::GamePlayUI() {
    // The middle of the screen stands in as the drag's start until the first accepted press
    // replaces it.
    Star_Pos2 = {static_cast<float>(platform::Screen::width()) * 0.5f,
                 static_cast<float>(platform::Screen::height()) * 0.5f};
    startBtnSquence = platform::Sequence::Create();
    repetBtnSquence = platform::Sequence::Create();
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

// Gives the x at which PlaceEnemyFortress puts the enemy fortress. The early levels have fixed
// values, -40 up to level 2 and -20 at level 3; later ones draw a number, so two runs of the same
// level can differ.
int GamePlayUI::FortressDistance(int level) {
    if (level <= kTutorialLevel) return -40;
    if (level == 3) return -20;
    return GameControl::getRandomNum(-150, -40);
}

// Drag length as a percentage of kFullForceDrag. Half that length gives 50, and a longer drag than
// the full one stays at 100.
float GamePlayUI::DragForce(const glm::vec2& start, const glm::vec2& end) {
    return std::clamp(glm::distance(start, end) / kFullForceDrag * 100.0f, 0.0f, 100.0f);
}

// Angle of the drag against the horizontal, from 0 for a level drag to 90 for an upright one. Both
// parts are forced negative, so the direction of the drag does not matter here; Aim handles the
// sign afterwards. A drag of 30 across and 40 along y has length 50 and cosine 0.6, which gives
// about 53 degrees.
float GamePlayUI::DragAngle(const glm::vec2& start, const glm::vec2& end) {
    const glm::vec2 v(-std::abs(end.x - start.x), -std::abs(end.y - start.y));
    const float length = glm::length(v);
    // A press without movement has no direction, and dividing by its zero length below would give
    // NaN.
    if (length <= 0.0f) return 0.0f;
    // The screen's left is (-1, 0); the angle between it and v.
    const float cosine = std::clamp(-v.x / length, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

// Scores how near an angle is to 45 degrees, in percent: 45 gives 100, while 0 and 90 both give 0.
// At 60 the distance from the nearer edge is 30, so the result is about 67. Aim uses it to set how
// far the target point can reach.
float GamePlayUI::AngleShare(float angle) {
    const float fromEdge = angle > 45.0f ? 90.0f - angle : angle;
    return std::clamp(fromEdge / 45.0f * 100.0f, 0.0f, 100.0f);
}

// Fills the fields from the window's named outlets and must run before anything that shows, binds
// or animates them. The names are matched as strings, so a renamed outlet leaves its field null
// instead of failing to compile.
void GamePlayUI::InitializeComponent() {
    FORCE = Outlet<platform::Text>(*this, "FORCE");
    ANGLE = Outlet<platform::Text>(*this, "ANGLE");
    pointList = TransformOutlet(*this, "pointList");
    pointList_Last = TransformOutlet(*this, "pointList_Last");
    pointList_NewHand = TransformOutlet(*this, "pointList_NewHand");
    Last_Data = Outlet<platform::Text>(*this, "Last_Data");
    S_Count_Bg = Outlet<platform::Image>(*this, "S_Count_Bg");
    E_Count_Bg = Outlet<platform::Image>(*this, "E_Count_Bg");
    S_Count_num = Outlet<platform::Text>(*this, "S_Count_num");
    E_Count_num = Outlet<platform::Text>(*this, "E_Count_num");
    NewHand_Spine = TransformOutlet(*this, "NewHand_Spine");
    kill_Tips = TransformOutlet(*this, "kill_Tips");
    boom_Prop = Outlet<platform::Button>(*this, "boom_Prop");
    boom_Prop_ADS = Outlet<sdk::UIVideoBtn>(*this, "boom_Prop_ADS");
    prop_count = Outlet<platform::Text>(*this, "prop_count");
    Mask = TransformOutlet(*this, "Mask");
    new_hand = TransformOutlet(*this, "new_hand");
    Revert = Outlet<platform::Button>(*this, "Revert");
    Boss_Show = TransformOutlet(*this, "Boss_Show");
    Top_Text = TransformOutlet(*this, "Top_Text");
    Bottom_Text = TransformOutlet(*this, "Bottom_Text");
    toleft = Outlet<platform::Image>(*this, "toleft");
    toright = Outlet<platform::Image>(*this, "toright");
    BOSS_text = TransformOutlet(*this, "BOSS_text");
    BOSS_Icon = TransformOutlet(*this, "BOSS_Icon");
    Get_Prop = TransformOutlet(*this, "Get_Prop");
    Claim_Btn = Outlet<platform::Button>(*this, "Claim_Btn");
    Skill_icon = Outlet<platform::Image>(*this, "Skill_icon");
    Boss_HP_Bg = TransformOutlet(*this, "Boss_HP_Bg");
    Boss_HP = Outlet<platform::Image>(*this, "Boss_HP");
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        // Saviours are numbered from 1 and the array from 0, hence the n - 1 here and wherever
        // skills_ is indexed.
        Skill& skill = skills_[static_cast<std::size_t>(n - 1)];
        skill.button = Outlet<platform::Button>(*this, ("Saviour_Skill_" + number).c_str());
        skill.video = Outlet<sdk::UIVideoBtn>(*this, ("Saviour_Skill_" + number + "_ADS").c_str());
        skill.count = Outlet<platform::Text>(*this, ("Skill_" + number + "_count").c_str());
    }
}

// --- set-up ---

void GamePlayUI::Initialize() {
    new_hand_Move.Kill();
    GameControl& control = GameControl::I();
    control.saviour_1_Skill_UseCount = 0;
    control.saviour_2_Skill_UseCount = 0;
    control.saviour_3_Skill_UseCount = 0;
    control.Boom_Bird.clear();
    // With no side on turn, onDown, onMove and onUp return early, so the entrance cannot be
    // interrupted by a shot. BeginFirstTurn hands the turn to the player.
    control._Bout = Bout::none;
    if (control.LEVEL() == kTutorialLevel)
        if (auto* first = Saviour(1)) first->skill_count = kTutorialSkillUses;
    Data = transform ? transform->Find("Data") : nullptr;
    // The force and angle readout is hidden by scaling it to zero; the first Aim of a drag brings
    // it back at data_Scale, and Launch hides it again.
    if (Data) Data->SetLocalScale(glm::vec3(0.0f));
    control.Fortress_Distance = FortressDistance(control.LEVEL());
    framework::CLog::Log("敌方城堡距离[" + std::to_string(control.Fortress_Distance) + "]");
    if (control.LEVEL() <= kTutorialLevel) Show(pointList_NewHand.get(), true);
    // A starting offset taken from the distance: -100 gives 0.5. It holds until the first release,
    // where onUp replaces it with a value taken from the angle.
    if (control.LEVEL() > 3)
        control.ballisticOffset = std::abs(static_cast<float>(control.Fortress_Distance) * 0.005f);
    SetUpBattleField();
    TakePreviewDots();
    Send(GameEvent::REFRESH_ONSELF);
    Send(GameEvent::REFRESH_ONENEMY);
    Listen(true);
    CountStartingArchers();
    control.SetA(0.0f);
    control.F = 0.0f;
    BindControls();
    if (auto* ads = sdk::AdsManager::Instance()) ads->ShowBanner(1, true);
    // GameControl is lent this window's boss bar for the length of the battle. Dispose takes it
    // back.
    control.Boss_HP_Bg = Boss_HP_Bg;
    control.Boss_lifebar = Boss_HP;
    if (control.Enemy_BOSS) Show(Boss_HP_Bg.get(), true);
    Refresh_Saviour_SkillCount();
    Show_Savioir_Skill();
}

// Starts the entrance at once when the camera, the enemy fortress and the level row are all there,
// and otherwise leaves it to a routine that looks again each frame. StartEntrance dereferences all
// three without a test, so both routes check them first.
void GamePlayUI::SetUpBattleField() {
    GameControl& control = GameControl::I();
    TurnRig();
    if (control._MoveCamera && control.Enemy_Fortress_Obj && control.LevelCfgConfig) {
        PlaceEnemyFortress();
        StartEntrance();
        return;
    }
    // A start tapped before the enemy fortress has arrived: the turn begins once it stands.
    platform::StartRoutine(&framework::UpdateManager::Instance(), WaitForBattleField(weak_from_this()));
}

// Polls once per frame until the battlefield is complete, then does the same two steps as
// SetUpBattleField. The weak pointer is taken by value so that the routine owns its copy across
// suspensions, and the routine ends quietly once the window has closed.
platform::Routine GamePlayUI::WaitForBattleField(std::weak_ptr<ui::UIObject> self) {
    for (;;) {
        auto window = Open(self);
        if (!window) co_return;
        GameControl& control = GameControl::I();
        // Without a level row there is no battle to start, so the routine returns the player to
        // the main screen instead of polling on.
        if (!control.LevelCfgConfig) {
            framework::CLog::Error("关卡[" + std::to_string(control.LEVEL() + 1) + "]没有配置，回到主界面");
            window->CloseSelf();
            if (auto* windows = framework::GameFrameEntry::HaveModule<ui::UIModule>())
                windows->Open(kScreensNamespace, kMainScreen, {});
            co_return;
        }
        if (control._MoveCamera && control.Enemy_Fortress_Obj) {
            window->PlaceEnemyFortress();
            window->StartEntrance();
            co_return;
        }
        // The strong reference is dropped before the wait; kept across it, the routine itself
        // would hold a closed window in memory until the next frame.
        window.reset();
        co_await platform::NextFrame{};
    }
}

// Moves the fortress object to the chosen distance, taking y and z from the _Enemy_Fortress
// transform, then moves that transform onto the object so both stand at the same place. It has to
// run before StartEntrance, which reads the object's x as the camera's goal.
void GamePlayUI::PlaceEnemyFortress() {
    GameControl& control = GameControl::I();
    if (!control.Enemy_Fortress_Obj || !control._Enemy_Fortress) return;
    const glm::vec3 anchor = control._Enemy_Fortress->position();
    control.Enemy_Fortress_Obj->SetPosition(
        {static_cast<float>(control.Fortress_Distance), anchor.y, anchor.z});
    control._Enemy_Fortress->SetPosition(control.Enemy_Fortress_Obj->position());
}

void GamePlayUI::TurnRig() {
    platform::Transform* rig = GameControl::I().Camere_Par.get();
    if (!rig) return;
    platform::Ref<platform::Transform> held(rig);
    // The tween can outlive the window, so its completion checks both the window and the rig again
    // before it starts the second turn.
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    Keep(platform::DORotate(*rig, glm::vec3(0.0f), 0.4f).OnComplete([self, held] {
        if (auto window = Open(self); window && held)
            window->Keep(platform::DORotate(*held, glm::vec3(0.0f), 0.15f));
    }));
}

// First link of the entrance chain: the camera runs to the enemy fortress, SweepBack brings it to
// the player's, and BeginFirstTurn opens the turn. Each link starts from the completion of the one
// before, so killing a tween in Dispose stops the rest.
void GamePlayUI::StartEntrance() {
    GameControl& control = GameControl::I();
    // A positive enemy_Level2 marks a level with a boss. SweepBack repeats this test so that the
    // banner is taken away just when it was put up.
    if (control.LevelCfgConfig->enemy_Level2 > 0) {
        PlaySound(kSoundBossWarning);
        Show_BOSS_Tween();
    }
    platform::Transform& eye = control._MoveCamera->transform();
    Keep(platform::DOMoveX(eye, control.Enemy_Fortress_Obj->position().x, kSweepSeconds)
             .SetEase(platform::Ease::OutExpo)
             .OnComplete(WhileOpen(&GamePlayUI::SweepBack)));
}

void GamePlayUI::SweepBack() {
    GameControl& control = GameControl::I();
    if (control.LevelCfgConfig && control.LevelCfgConfig->enemy_Level2 > 0) Hide_BOSS_Tween();
    if (!control._MoveCamera || !control._Fortress) return;
    Keep(platform::DOMoveX(control._MoveCamera->transform(), control._Fortress->position().x, kSweepSeconds)
             .SetEase(platform::Ease::OutExpo)
             .OnComplete(WhileOpen(&GamePlayUI::BeginFirstTurn)));
}

void GamePlayUI::BeginFirstTurn() {
    GameControl& control = GameControl::I();
    // From here on touches are accepted, so this belongs at the end of the camera chain.
    control._Bout = Bout::self;
    Send(GameEvent::SHOE_NEWHAND_SPINE);
    if (control.LEVEL() == kTutorialLevel) {
        if (auto* first = Saviour(1)) first->skill_count = kTutorialSkillUses;
        Show(Mask.get(), true);
        Show(new_hand.get(), true);
        StartHandPingPong(true);
    }
    Show_BoomPropIcon();
    if (control.LEVEL() > 0) Send(GameEvent::REFRESH_BOOMPROP_COUNT);
}

// Moves the tutorial hand between two fixed local points, each leg starting the opposite one when
// it completes. new_hand_Move holds the current leg, which lets Initialize and Dispose stop the
// chain with a single Kill; the weak pointer keeps a finished leg from reviving a closed window.
void GamePlayUI::StartHandPingPong(bool outward) {
    if (!new_hand || m_isDispose) return;
    const glm::vec3 to = outward ? glm::vec3(29.0f, -62.0f, 0.0f) : glm::vec3(63.0f, -103.0f, 0.0f);
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    new_hand_Move = platform::DOLocalMove(*new_hand, to, 0.3f).OnComplete([self, outward] {
        if (auto window = Open(self)) window->StartHandPingPong(!outward);
    });
}

// Collects the dots of the three previews into lists that match by index, which KeepLastShot
// relies on when it copies one preview to another. The last-shot and tutorial lists stop at their
// own child count, so they can be shorter than the main one, and dots beyond the main list's
// length are not taken.
void GamePlayUI::TakePreviewDots() {
    if (!pointList || pointList->childCount() == 0) return;
    platform::Color colour = platform::Color::White();
    if (auto* first = pointList->GetChild(0)->gameObject().GetComponent<platform::Image>())
        colour = first->color();
    for (int i = 0; i < pointList->childCount(); ++i) {
        platform::Transform* dot = pointList->GetChild(i);
        _iamges.emplace_back(dot);
        if (auto* image = dot->gameObject().GetComponent<platform::Image>()) {
            platform::Color faded = colour;
            faded.a = static_cast<float>(5 * i + 20) * 0.1f;
            image->SetColor(faded);
        }
        if (pointList_Last && i < pointList_Last->childCount())
            _iamges_last.emplace_back(pointList_Last->GetChild(i));
        if (pointList_NewHand && i < pointList_NewHand->childCount())
            _iamges_newhand.emplace_back(pointList_NewHand->GetChild(i));
    }
}

// The player's total is the size of the hero list at this moment and is kept as the divisor for
// the bar in ShowCount. The enemy's remaining number is read as GameControl already has it.
void GamePlayUI::CountStartingArchers() {
    GameControl& control = GameControl::I();
    control.Self_Hero_Count = static_cast<int>(control.Cur_Self_heros_List.size());
    control.Self_residue = control.Self_Hero_Count;
    if (E_Count_num) E_Count_num->SetText(std::to_string(control.Enemy_residue));
    if (S_Count_num) S_Count_num->SetText(std::to_string(control.Self_residue));
}

void GamePlayUI::BindControls() {
    for (int n = 1; n <= 3; ++n) {
        Skill& skill = skills_[static_cast<std::size_t>(n - 1)];
        if (skill.button) ui::UIExtension::AddClick(*skill.button, [this, n] { UseSkill(n); });
    }
    BindVideo(skills_[0].video.get(), &GamePlayUI::LookSkill_1_VideoCall);
    BindVideo(skills_[1].video.get(), &GamePlayUI::LookSkill_2_VideoCall);
    BindVideo(skills_[2].video.get(), &GamePlayUI::LookSkill_3_VideoCall);
    BindVideo(boom_Prop_ADS.get(), &GamePlayUI::LookBoomPropVideoCall);
    if (Revert) ui::UIExtension::AddClick(*Revert, [this] { Revert_Btn(); });
    if (Claim_Btn) ui::UIExtension::AddClick(*Claim_Btn, [this] { onClickClaim_Btn(); });
}

// Gives a video button a handler that receives whether the video was watched. The handler is a
// member pointer and is called through the window found by Open.
void GamePlayUI::BindVideo(sdk::UIVideoBtn* button, void (GamePlayUI::*handler)(bool)) {
    if (!button) return;
    // A video answer that arrives after the battle has ended grants nothing to the next one.
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    button->AddVideoPlayCallBack([self, handler](bool watched) {
        if (auto window = Open(self)) ((*window).*handler)(watched);
    });
}

void GamePlayUI::Listen(bool on) {
    using Handler = framework::MsgDispatcher::EventHandler;
    // Makes a repeated call harmless: without it a second Listen(true) would register the handlers
    // twice, and Dispose could not remove both sets.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // The bound handlers are stored because removal needs the same name and handler pairs that
        // were added. They hold a plain this, so Listen(false) has to run before the window goes
        // away.
        handlers_ = {
            {GameEvent::SELF_DEAD, Handler::Bind(this, &GamePlayUI::onSELFDEAD)},
            {GameEvent::ENEMY_DEAD, Handler::Bind(this, &GamePlayUI::onENEMYDEAD)},
            {GameEvent::SHOW_LAST_LINE, Handler::Bind(this, &GamePlayUI::onShowlastline)},
            {GameEvent::ENEMY_KILLDE, Handler::Bind(this, &GamePlayUI::onShowEnemyKilled)},
            {GameEvent::SHOE_NEWHAND_SPINE, Handler::Bind(this, &GamePlayUI::onShow_NEWHAND_SPINE)},
            {GameEvent::REFRESH_BOOMPROP_COUNT, Handler::Bind(this, &GamePlayUI::onREFRESH_BOOMPROP_COUNT)},
            {GameEvent::SHOW_BOOMPROP_ICON, Handler::Bind(this, &GamePlayUI::onSHOW_BOOMPROP_ICON)},
            {GameEvent::HIDE_BOOMPROP_ICON, Handler::Bind(this, &GamePlayUI::onHIDE_BOOMPROP_ICON)},
            {GameEvent::ATKBOX_GETPROP, Handler::Bind(this, &GamePlayUI::onATKBOX_GETPROP)}};
        for (const auto& [name, handler] : handlers_)
            framework::MsgDispatcher::AddEventListener(name, handler);
        return;
    }
    for (const auto& [name, handler] : handlers_)
        framework::MsgDispatcher::RemoveEventListener(name, handler);
    handlers_.clear();
}

// Adds the touch listeners once and not after disposal. The three handles are kept as members so
// that Dispose can pass the same ones to the remove calls.
void GamePlayUI::OpenLater() {
    if (touchListening_ || m_isDispose) return;
    touchListening_ = true;
    down_ = ui::InputManager::OnTouchHandle::Bind(this, &GamePlayUI::onDown);
    move_ = ui::InputManager::OnTouchHandle::Bind(this, &GamePlayUI::onMove);
    up_ = ui::InputManager::OnTouchHandle::Bind(this, &GamePlayUI::onUp);
    ui::InputManager::AddTouchBeginListener(down_);
    ui::InputManager::AddTouchMoveListener(move_);
    ui::InputManager::AddTouchEndListener(up_);
}

// Takes the listeners off first, so that no touch or message reaches the window while its tweens
// are being stopped, and leaves the base class for last.
void GamePlayUI::Dispose() {
    if (touchListening_) {
        ui::InputManager::RemoveTouchBeginListener(down_);
        ui::InputManager::RemoveTouchMoveListener(move_);
        ui::InputManager::RemoveTouchEndListener(up_);
        touchListening_ = false;
    }
    Listen(false);
    open_PropBox.Kill();
    new_hand_Move.Kill();
    startBtnSquence.Kill();
    repetBtnSquence.Kill();
    for (auto& tween : showORhide_BoomPropIcon) tween.Kill();
    for (auto& tween : showORhide_BoomADSPropIcon) tween.Kill();
    for (auto& tween : tweens_) tween.Kill();
    // The prop box may have stopped time when the window closes; without this the next screen
    // would begin with the time scale still at zero.
    platform::Time::SetTimeScale(1.0f);
    GameControl& control = GameControl::I();
    // Cleared if it is still this window's bar, so that closing an old window does not wipe out
    // the bar a newer one has set.
    if (control.Boss_HP_Bg == Boss_HP_Bg) control.Boss_HP_Bg = nullptr;
    if (control.Boss_lifebar == Boss_HP) control.Boss_lifebar = nullptr;
    BaseUI::Dispose();
}

void GamePlayUI::Revert_Btn() {
    if (auto* windows = framework::GameFrameEntry::HaveModule<ui::UIModule>())
        windows->Open(kScreensNamespace, kRestartDialog, {});
}

// --- aiming ---

void GamePlayUI::onDown(float x, float y) {
    GameControl& control = GameControl::I();
    if (control._Bout != Bout::self) return;
    // A press on a button (a skill, the restart) is the button's: as a drag it would be a cancelled shot,
    // whose pop of the skill buttons takes the pressed button away before its click.
    if (OverOwnButton(x, y)) return;
    Show(Mask.get(), false);
    _IsTouching = true;
    Star_Pos2 = {x, y};
    // Clears the force of the previous shot, so a press released without a move is not judged by
    // it in onUp.
    control.F = 0.0f;
    if (control.Camera_Move) control.Camera_Move->ChangeTo_self_Fortress();
    Show(pointList_Last.get(), true);
    Show(pointList.get(), true);
    Send(GameEvent::REFRESH_ONSELF);
    PlaySound(kSoundShoot);
    // The previous shot's numbers are shown once there is an angle to show; a scale of zero hides
    // them before that.
    if (Last_Data) Last_Data->transform().SetLocalScale(glm::vec3(control.angle != 0.0f ? 1.0f : 0.0f));
}

bool GamePlayUI::OverOwnButton(float x, float y) const {
    const auto* canvas = sceneObject ? sceneObject->GetComponent<platform::Canvas>() : nullptr;
    return canvas && ui::ClickIsOverUI::Instance().IsPointerOverUIObject(*canvas, {x, y});
}

void GamePlayUI::onMove(float x, float y) {
    if (GameControl::I()._Bout != Bout::self || !_IsTouching) return;
    Aim(x, y);
}

// Works out the shot from the drag's start and the given point, and writes it to the readout, to
// GameControl and to the preview. onMove calls it for each movement and onUp once more for the
// release point, so what is launched matches where the finger left.
void GamePlayUI::Aim(float x, float y) {
    GameControl& control = GameControl::I();
    if (Data) Data->SetLocalScale(data_Scale);
    End_Pos2 = {x, y};
    F = DragForce(Star_Pos2, End_Pos2);
    A = DragAngle(Star_Pos2, End_Pos2);
    const float share = AngleShare(A);
    if (control._Fortress && control.Self_Target) {
        const float fx = control._Fortress->position().x;
        glm::vec3 target = control.Self_Target->position();
        // Moves the target point away from the fortress in proportion to force, over the reach
        // that the previous call left in _Angle_x. With the fortress at x 0 and a share of 100 the
        // reach is 400, so a force of 50 puts the target at -200.
        target.x = fx - F * std::abs(fx - _Angle_x) * 0.01f;
        control.Self_Target->SetPosition(target);
        // Stores the reach for the next call, four units for each percent of the angle share.
        _Angle_x = fx - 4.0f * share;
    }
    // A drag that ends at a larger y than it began becomes a negative angle, held to 20 degrees:
    // 12 turns into -12 and 53 into -20. This comes after AngleShare, which expects the unsigned
    // angle.
    if (End_Pos2.y > Star_Pos2.y) A = -std::clamp(A, 0.0f, 20.0f);
    if (FORCE) FORCE->SetText(std::to_string(Whole(F)) + "%");
    if (ANGLE) ANGLE->SetText(std::to_string(Whole(A)) + "°");
    // GameControl receives nine tenths of the displayed force, so a readout of 100% is 90 there.
    // The cancel test in onUp uses this reduced number.
    control.F = F * 0.9f;
    control.SetA(A);
    if (control.LEVEL() <= kTutorialLevel) TouchNewDraw(100.0f, newHand_EndV2, newHand_StarV2);
    TouchDraw(F);
}

// Ends the drag by cancelling it or launching. A release below kCancelForce brings the skill
// buttons back and keeps the turn; otherwise the old preview is saved, the aim is taken again at
// the release point and the shot goes out.
void GamePlayUI::onUp(float x, float y) {
    GameControl& control = GameControl::I();
    if (control._Bout != Bout::self || !_IsTouching) return;
    _IsTouching = false;
    control.ballisticOffset = A * 0.01f;
    Show(NewHand_Spine.get(), false);
    if (control.F < kCancelForce) {
        Show_BoomPropIcon();
        return;
    }
    if (Last_Data)
        Last_Data->SetText(std::to_string(static_cast<int>(std::floor(F))) + "% " +
                           std::to_string(static_cast<int>(std::floor(A))) + "°");
    // Must come before the Aim below, which redraws the main dots that this copies from.
    KeepLastShot();
    if (control._Bout != Bout::self || glm::distance(End_Pos2, Star_Pos2) < 0.5f) return;
    End_Pos2 = {x, y};
    Aim(x, y);
    Hide_BoomPropIcon();
    Launch();
}

// Copies position and scale from the current preview to the last-shot dots, up to the shorter of
// the two lists. The copy stays hidden until the next press or a SHOW_LAST_LINE message shows it.
void GamePlayUI::KeepLastShot() {
    Show(pointList_Last.get(), false);
    const std::size_t n = std::min(_iamges.size(), _iamges_last.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!_iamges[i] || !_iamges_last[i]) continue;
        _iamges_last[i]->SetPosition(_iamges[i]->position());
        _iamges_last[i]->SetLocalScale(_iamges[i]->localScale());
    }
}

// Announces the shot to whoever listens for LAUNCH and clears the aiming display. A steep shot
// whose target point lies within kHomingReach of the enemy fortress is sent with a true argument
// as a homing one; an ordinary shot carries no argument.
void GamePlayUI::Launch() {
    GameControl& control = GameControl::I();
    const bool homing =
        A > kHomingAngle && control.Self_Target && control._Enemy_Fortress &&
        glm::distance(control.Self_Target->position(), control._Enemy_Fortress->position()) < kHomingReach;
    framework::CLog::Log("玩家发射：力度[" + std::to_string(Whole(F)) + "]，角度[" +
                         std::to_string(Whole(A)) + "]" + (homing ? "，追踪" : ""));
    if (homing) {
        // The enemy list is prepared before the message goes out, so that it is ready for whoever
        // handles the homing launch.
        control.Set_Temp_Enemy_List_Data();
        framework::MsgDispatcher::SendMessage(GameEvent::LAUNCH, framework::MsgArgs{{std::any(true)}});
    } else {
        Send(GameEvent::LAUNCH);
    }
    if (control.Camera_Move) control.Camera_Move->ChangeTo_self_arrow();
    Show(pointList.get(), false);
    Show(pointList_NewHand.get(), false);
    if (Data) Data->SetLocalScale(glm::vec3(0.0f));
    PlaySound(kSoundFly);
}

void GamePlayUI::TouchDraw(float strength) {
    FillPreview(point_List, glm::vec2(0.0f), 0, Star_Pos2, End_Pos2, strength);
    PlaceDots(point_List, _iamges);
}

// Draws the tutorial's sample curve, from a fixed drag and not the player's. It starts at
// ALL_Star_Point's place on the screen; without that point it starts at zero.
void GamePlayUI::TouchNewDraw(float strength, const glm::vec2& end, const glm::vec2& start) {
    // The star point's place on the screen, in the canvas's units: the dots are placed in world units.
    glm::vec2 from(0.0f);
    if (const auto& star = GameControl::I().ALL_Star_Point) {
        const glm::vec3 onScreen = GetScreenPosition(*star);
        const float scale = transform ? transform->lossyScale().x : 1.0f;
        from = glm::vec2(onScreen) * scale;
    }
    FillPreview(pointList_newHand, from, 1, start, end, strength);
    PlaceDots(pointList_newHand, _iamges_newhand);
}

// Fills the list with points of a thrown body's path, one every 0.02 seconds. The horizontal part
// is made positive, and the vertical part is flipped, so a pull downwards draws a curve that rises
// first. A pull of (-3, -4) at strength 100 gives v = (-18, -24); at t = 0.2 and a gravity of 10
// the point lies 3.6 across and 4.6 up from the start.
void GamePlayUI::FillPreview(std::vector<glm::vec2>& points, glm::vec2 start, int firstStep,
                             const glm::vec2& from, const glm::vec2& to, float strength) {
    points.clear();
    origin = start;
    points.push_back(origin);
    const glm::vec2 direction = to - from;
    const float length = glm::length(direction);
    // The length test keeps a zero drag from being divided by zero; its points then just fall from
    // the start.
    const glm::vec2 v = length > 0.0f ? direction / length * strength * 0.3f : glm::vec2(0.0f);
    const float g = glm::length(platform::Physics2D::gravity);
    // A copy and not a reference, because the emplace_back calls below may move the vector's
    // storage.
    const glm::vec2 p0 = points.front();
    // The start is already in the list. A firstStep of 0 adds it a second time, since t is then 0,
    // while 1 goes straight on to the next point.
    for (int k = firstStep; k < kPreviewSteps; ++k) {
        const float t = 0.02f * static_cast<float>(k);
        // Offsets from the first point, so that a preview from the star point starts where it is drawn.
        points.emplace_back(p0.x + std::abs(v.x * t), p0.y - (v.y * t + g * 0.5f * t * t));
    }
}

// Lays the dots in reverse: the last dot goes on the first point and is the largest, and they
// shrink along the curve. With ten dots, dot 9 sits on point 0 at scale 1.0 and dot 0 on point 9
// at scale 0.1. Dots without a point stay where they were.
void GamePlayUI::PlaceDots(const std::vector<glm::vec2>& points,
                           const std::vector<platform::Ref<platform::Transform>>& dots) {
    const std::size_t n = dots.size();
    for (std::size_t i = n; i-- > 0;) {
        const std::size_t j = n - 1 - i;
        if (!dots[i] || j >= points.size()) continue;
        dots[i]->SetLocalScale(glm::vec3(0.1f * static_cast<float>(i + 1)));
        dots[i]->SetPosition({points[j].x, points[j].y, 0.0f});
    }
}

// Converts a world position to canvas units measured from the canvas centre. On a screen 1080
// pixels wide with a canvas of 720, pixel 540 gives 0 and pixel 1080 gives 360. Without a camera
// or a RectTransform the result is zero.
glm::vec3 GamePlayUI::GetScreenPosition(const platform::Transform& target) const {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(transform.get());
    const auto& eye = GameControl::I()._MoveCamera;
    if (!rect || !eye) return glm::vec3(0.0f);
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    const glm::vec3 p = eye->WorldToScreenPoint(target.position());
    return {p.x * w / static_cast<float>(platform::Screen::width()) - w * 0.5f,
            p.y * h / static_cast<float>(platform::Screen::height()) - h * 0.5f, p.z};
}

// --- skills and props ---

int& GamePlayUI::UseCount(int number) {
    GameControl& control = GameControl::I();
    if (number == 1) return control.saviour_1_Skill_UseCount;
    if (number == 2) return control.saviour_2_Skill_UseCount;
    return control.saviour_3_Skill_UseCount;
}

// Chooses between a skill's two faces: the plain button while uses are in stock, the video button
// when the stock is empty or the saviour has no row. A counter of -1 withdraws the skill and hides
// both.
void GamePlayUI::ShowSkillFace(int number) {
    Skill& skill = skills_[static_cast<std::size_t>(number - 1)];
    if (UseCount(number) == -1) {
        Show(skill.button.get(), false);
        Show(skill.video.get(), false);
        return;
    }
    // Both faces are set to zero scale so that the pop which follows in PopSkills grows from
    // nothing.
    if (skill.button) skill.button->transform().SetLocalScale(glm::vec3(0.0f));
    if (skill.video) skill.video->transform().SetLocalScale(glm::vec3(0.0f));
    const auto* saviour = Saviour(number);
    const bool spent = !saviour || saviour->skill_count <= 0;
    Show(skill.button.get(), !spent);
    Show(skill.video.get(), spent);
}

// Pops the skill buttons of the owned saviours in or out. Both faces are animated, but a scale
// does not activate an object, so the face that ShowSkillFace switched off stays unseen.
void GamePlayUI::PopSkills(bool in) {
    for (int n = 1; n <= 3; ++n) {
        if (!Owned(n)) continue;
        ShowSkillFace(n);
        const auto index = static_cast<std::size_t>(n - 1);
        // Stops the earlier pop of the same button; two tweens left running would both write its
        // scale.
        showORhide_BoomPropIcon[index].Kill();
        showORhide_BoomADSPropIcon[index].Kill();
        Skill& skill = skills_[index];
        const auto pop = [in](platform::Transform& target) {
            return in ? Pop(target, 1.3f, 0.3f, 1.0f, 0.1f) : Pop(target, 1.3f, 0.1f, 0.0f, 0.3f);
        };
        if (skill.button) showORhide_BoomPropIcon[index] = pop(skill.button->transform());
        if (skill.video) showORhide_BoomADSPropIcon[index] = pop(skill.video->transform());
    }
}

void GamePlayUI::Show_BoomPropIcon() {
    if (GameControl::I().LEVEL() <= 0) return;
    PopSkills(true);
}

void GamePlayUI::Hide_BoomPropIcon() {
    PopSkills(false);
}

void GamePlayUI::Refresh_Saviour_SkillCount() {
    for (int n = 1; n <= 3; ++n) {
        const auto* saviour = Saviour(n);
        if (auto& count = skills_[static_cast<std::size_t>(n - 1)].count; count && saviour)
            count->SetText(std::to_string(saviour->skill_count));
    }
}

void GamePlayUI::Show_Savioir_Skill() {
    for (int n = 1; n <= 3; ++n) Show(skills_[static_cast<std::size_t>(n - 1)].button.get(), Owned(n));
}

// Spends one use of a skill and announces it with the saviour's number as the argument. A positive
// counter or the -1 mark turns the press away, so a second tap on the same button does not spend
// twice.
void GamePlayUI::UseSkill(int number) {
    int& uses = UseCount(number);
    if (uses > 0 || uses == -1) return;
    ++uses;
    GameControl& control = GameControl::I();
    if (number == 1) control.Use_saviour_1();
    auto* saviour = Saviour(number);
    Skill& skill = skills_[static_cast<std::size_t>(number - 1)];
    if (!saviour || saviour->skill_count <= 0) {
        Show(skill.video.get(), true);
        return;
    }
    --saviour->skill_count;
    framework::MsgDispatcher::SendMessage(GameEvent::USE_SACIOUR_SKILL,
                                          framework::MsgArgs{{std::any(number)}});
    Refresh_Saviour_SkillCount();
    if (number == 1 && control.LEVEL() == kTutorialLevel) HideTutorial();
}

// Adds one use for a watched video and swaps the video button for the plain one, so the skill can
// be pressed again. A video broken off changes nothing.
void GamePlayUI::LookSkillVideo(int number, bool watched) {
    if (!watched) return;
    auto* saviour = Saviour(number);
    if (!saviour) return;
    ++saviour->skill_count;
    Skill& skill = skills_[static_cast<std::size_t>(number - 1)];
    if (skill.count) skill.count->SetText(std::to_string(saviour->skill_count));
    Show(skill.video.get(), false);
    Show(skill.button.get(), true);
}

void GamePlayUI::HideTutorial() {
    Show(Mask.get(), false);
    Show(new_hand.get(), false);
}

// Works on the player's own turn alone. In the tutorial level it also takes the mask and the
// pointing hand away, as using the first skill does.
void GamePlayUI::Use_Boom_Prop() {
    GameControl& control = GameControl::I();
    if (control._Bout != Bout::self) return;
    if (control.LEVEL() == kTutorialLevel) HideTutorial();
    control.Use_Boom_Prop();
}

void GamePlayUI::LookBoomPropVideoCall(bool watched) {
    if (watched) GameControl::I().Change_BoomProp_Count(true);
}

// At level 0 the prop is hidden altogether; on later levels the number shown is read afresh from
// GameControl, not carried in the message.
void GamePlayUI::onREFRESH_BOOMPROP_COUNT(const framework::MsgArgs&) {
    GameControl& control = GameControl::I();
    if (control.LEVEL() <= 0) {
        Show(boom_Prop.get(), false);
        Show(boom_Prop_ADS.get(), false);
        return;
    }
    if (prop_count) prop_count->SetText(std::to_string(control.Get_BoomProp_Count()));
}

void GamePlayUI::onSHOW_BOOMPROP_ICON(const framework::MsgArgs&) {
    Show_BoomPropIcon();
}

void GamePlayUI::onHIDE_BOOMPROP_ICON(const framework::MsgArgs&) {
    Hide_BoomPropIcon();
}

// Grants one use of a skill picked at random and shows it in the prop box. The draw uses the
// number of owned saviours, not their identities, so it depends on saviours being owned in the
// order 1, 2, 3; with two owned the call is getRandomNum(1, 3).
void GamePlayUI::onATKBOX_GETPROP(const framework::MsgArgs&) {
    int owned = 0;
    for (int n = 1; n <= 3; ++n) owned += Owned(n) ? 1 : 0;
    const int id = GameControl::getRandomNum(1, owned + 1);
    if (auto* saviour = Saviour(id)) ++saviour->skill_count;
    Refresh_Saviour_SkillCount();
    if (Skill_icon) ui::UIExtension::SetSprite(Skill_icon.get(), "skill_" + std::to_string(id), kAtlas);
    // The use is already granted and counted at this point, so a window without the box loses the
    // display but not the reward.
    if (!Get_Prop) return;
    Show(Get_Prop.get(), true);
    open_PropBox.Kill();
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    open_PropBox = Pop(*Get_Prop, 1.2f, 0.2f, 1.0f, 0.1f).OnComplete([self] {
        // The battle pauses until the box is claimed.
        if (Open(self)) platform::Time::SetTimeScale(0.0f);
    });
}

// Lets the battle run again before anything else, so it resumes even when the window has no box to
// close.
void GamePlayUI::HidePropBoxUI() {
    platform::Time::SetTimeScale(1.0f);
    if (!Get_Prop) return;
    // If the box is claimed while still popping open, this keeps the completion of that pop from
    // stopping time again.
    open_PropBox.Kill();
    platform::Ref<platform::Transform> box = Get_Prop;
    Keep(Pop(*Get_Prop, 1.2f, 0.1f, 0.0f, 0.2f).OnComplete([box] {
        if (box) box->gameObject().SetActive(false);
    }));
}

// --- counters and notices ---

void GamePlayUI::ShowCount(platform::Image* fill, platform::Text* number, int residue, int count) {
    // A side without archers (a boss alone) shows an empty bar.
    if (fill) fill->SetFillAmount(count > 0 ? static_cast<float>(residue) / static_cast<float>(count) : 0.0f);
    if (number) number->SetText(std::to_string(residue));
}

void GamePlayUI::onSELFDEAD(const framework::MsgArgs&) {
    GameControl& control = GameControl::I();
    --control.Self_residue;
    ShowCount(S_Count_Bg.get(), S_Count_num.get(), control.Self_residue, control.Self_Hero_Count);
}

void GamePlayUI::onENEMYDEAD(const framework::MsgArgs&) {
    GameControl& control = GameControl::I();
    --control.Enemy_residue;
    ShowCount(E_Count_Bg.get(), E_Count_num.get(), control.Enemy_residue, control.Enemy_Hero_Count);
}

void GamePlayUI::onShowlastline(const framework::MsgArgs&) {
    Show(pointList_Last.get(), true);
}

void GamePlayUI::onShow_NEWHAND_SPINE(const framework::MsgArgs&) {
    if (GameControl::I().LEVEL() <= 1) Show(NewHand_Spine.get(), true);
}

// Shows a notice for a killed enemy, taking a finished one from Killed_Pool when there is one and
// loading the prefab otherwise. Notices return to the pool at the end of their animation, so
// several quick kills each get an object of their own.
void GamePlayUI::onShowEnemyKilled(const framework::MsgArgs&) {
    if (!kill_Tips) return;
    if (!Killed_Pool.empty()) {
        platform::Ref<platform::SceneObject> notice = Killed_Pool.front();
        Killed_Pool.erase(Killed_Pool.begin());
        if (!notice) return;
        // A pooled notice still sits where its last rise ended, so it has to be put back at the
        // start.
        notice->transform().SetPosition(kill_Tips->position());
        AnimateKillNotice(*notice);
        return;
    }
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    resources::ResLoadHelper::LoadPrefab(kKillNotice,
                                         [self](const std::shared_ptr<resources::ResourcesInfo>& info) {
                                             // The battle may have ended while the prefab was
                                             // loading; then no notice is created.
                                             auto window = Open(self);
                                             if (!window || !window->kill_Tips || !info) return;
                                             platform::SceneObject* notice = info->Instantiate();
                                             if (!notice) return;
                                             notice->transform().SetPosition(window->kill_Tips->position());
                                             notice->transform().SetParent(window->kill_Tips.get());
                                             notice->transform().SetLocalScale(glm::vec3(1.0f));
                                             window->AnimateKillNotice(*notice);
                                         });
}

// Fades out the first child's image and the second child's text while the notice rises, and skips
// a child that is absent. The zero-second fade at the head of each sequence restores full opacity,
// which a reused notice has lost.
void GamePlayUI::AnimateKillNotice(platform::SceneObject& notice) {
    notice.SetActive(true);
    platform::Transform& at = notice.transform();
    if (at.childCount() > 0)
        if (auto* image = at.GetChild(0)->gameObject().GetComponent<platform::Image>())
            Keep(platform::Sequence::Create()
                     .Append(platform::DOFade(*image, 1.0f, 0.0f))
                     .Append(platform::DOFade(*image, 0.0f, kNoticeSeconds))
                     .SetUpdate(true));
    if (at.childCount() > 1)
        if (auto* label = at.GetChild(1)->gameObject().GetComponent<platform::Text>())
            Keep(platform::Sequence::Create()
                     .Append(platform::DOFade(*label, 1.0f, 0.0f))
                     .Append(platform::DOFade(*label, 0.0f, kNoticeSeconds))
                     .SetUpdate(true));
    platform::Ref<platform::SceneObject> held(&notice);
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    Keep(platform::DOLocalMoveY(at, kNoticeRise, kNoticeSeconds).OnComplete([self, held] {
        if (!held) return;
        held->SetActive(false);
        // A notice goes back to the pool once it is switched off, and just while the window is
        // open, since a closed window will not use it again.
        if (auto window = Open(self)) window->Killed_Pool.push_back(held);
    }));
}

// --- boss banner ---

void GamePlayUI::Show_BOSS_Tween() {
    if (!Boss_Show) return;
    framework::CLog::Log("首领出场横幅");
    Show(Boss_Show.get(), true);
    startBtnSquence.Kill();
    repetBtnSquence.Kill();
    startBtnSquence = platform::Sequence::Create();
    repetBtnSquence = platform::Sequence::Create();
    if (BOSS_text) startBtnSquence.Join(Pop(*BOSS_text, 1.2f, 0.2f, 1.0f, 0.1f));
    if (BOSS_Icon) startBtnSquence.Join(Pop(*BOSS_Icon, 1.2f, 0.2f, 1.0f, 0.1f));
    if (Top_Text)
        startBtnSquence.Join(platform::DOLocalMoveX(*Top_Text, Top_Text->localPosition().x - 5000.0f, 8.0f));
    if (Bottom_Text)
        startBtnSquence.Join(
            platform::DOLocalMoveX(*Bottom_Text, Bottom_Text->localPosition().x + 5000.0f, 8.0f));
    for (const auto& [arrow, step] : {std::pair{toleft.get(), -100.0f}, std::pair{toright.get(), 100.0f}}) {
        if (!arrow) continue;
        platform::Transform& at = arrow->transform();
        repetBtnSquence.Join(platform::DOLocalMoveX(at, at.localPosition().x + step, 1.0f));
        repetBtnSquence.Join(platform::DOFade(*arrow, 0.0f, 1.0f));
    }
    // The arrows repeat without an end of their own; Hide_BOSS_Tween or Dispose has to kill the
    // sequence.
    repetBtnSquence.SetLoops(-1);
}

// Closes the banner in steps: the icon swells, then the arrows stop and the backdrop fades, then
// the icon shrinks, and at the end the whole banner is switched off. The callbacks carry their own
// handles, so they need no access to the window.
void GamePlayUI::Hide_BOSS_Tween() {
    startBtnSquence.Kill();
    if (BOSS_text) Keep(Pop(*BOSS_text, 1.2f, 0.15f, 0.0f, 0.2f));
    if (!BOSS_Icon) return;
    platform::Ref<platform::Transform> banner = Boss_Show;
    auto* shade = Boss_Show ? Boss_Show->gameObject().GetComponent<platform::Image>() : nullptr;
    platform::Ref<platform::Image> fade(shade);
    platform::Sequence repeat = repetBtnSquence;
    Keep(platform::Sequence::Create()
             .Append(platform::DOScale(*BOSS_Icon, 1.2f, 0.15f))
             .AppendCallback([repeat, fade] {
                 repeat.Kill();
                 if (fade) platform::DOFade(*fade, 0.0f, 0.2f);
             })
             .Append(platform::DOScale(*BOSS_Icon, 0.0f, 0.2f))
             .OnComplete([banner] {
                 if (banner) banner->gameObject().SetActive(false);
             }));
}

// --- helpers ---

void GamePlayUI::Show(platform::Transform* target, bool shown) {
    if (target) target->gameObject().SetActive(shown);
}

void GamePlayUI::Show(platform::Component* target, bool shown) {
    if (target) target->gameObject().SetActive(shown);
}

// Turns a weak pointer into a usable window, or null when it is destroyed or already disposed. The
// result is a strong reference, so the window stays alive for the length of the callback. The
// static cast holds because the pointers passed in come from a GamePlayUI's own weak_from_this.
std::shared_ptr<GamePlayUI> GamePlayUI::Open(const std::weak_ptr<ui::UIObject>& self) {
    auto window = std::static_pointer_cast<GamePlayUI>(self.lock());
    return window && !window->m_isDispose ? window : nullptr;
}

// Wraps a member step for use as a tween's completion; it does nothing if the window has closed by
// the time the tween ends.
std::function<void()> GamePlayUI::WhileOpen(void (GamePlayUI::*step)()) {
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    return [self, step] {
        if (auto window = Open(self)) ((*window).*step)();
    };
}

// Holds a tween so that Dispose can kill it, and first drops finished ones to keep the list from
// growing through a long battle. The returned reference points into the vector, so it is good
// until the next Keep.
platform::Tween& GamePlayUI::Keep(platform::Tween tween) {
    std::erase_if(tweens_, [](const platform::Tween& kept) { return kept.isDone(); });
    tweens_.push_back(std::move(tween));
    return tweens_.back();
}

}  // namespace Quellmoor::UI::MainMenu
