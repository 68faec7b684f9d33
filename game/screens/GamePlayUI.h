#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/BaseUI.h"
#include "ui/InputManager.h"

namespace platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace sdk {
class UIVideoBtn;
}

namespace Quellmoor::UI::MainMenu {

// The battle screen. It sweeps the camera over both fortresses before the player's first turn, turns the
// player's drag into a force and an angle for the archers with a dotted preview, and on release cancels or
// launches the shot. Beside the aim it offers a skill button per owned saviour (once a turn, refilled by a
// video), the bomb props, the prop box of a treasure box, both sides' living-archer counters, a notice per
// enemy killed, the boss banner and the boss's life bar, and the tutorials of the first three levels.
class GamePlayUI : public ui::BaseUI {
public:
    static constexpr float kFullForceDrag = 300.0f;
    static constexpr float kCancelForce = 15.0f;
    static constexpr float kHomingAngle = 13.0f;
    static constexpr float kHomingReach = 30.0f;
    static constexpr float kSweepSeconds = 3.0f;
    static constexpr int kPreviewSteps = 20;
    static constexpr const char* kAtlas = "gamePlayUI";
    static constexpr const char* kKillNotice = "kill_Tips";
    static constexpr const char* kMainScreen = "GameMainUI";
    static constexpr const char* kRestartDialog = "GameRevertUI";
    static constexpr int kSoundShoot = 2005;
    static constexpr int kSoundFly = 2002;
    static constexpr int kSoundBossWarning = 2010;

    // The fortress distance of a level: fixed for the first four, a draw of the random source afterwards.
    static int FortressDistance(int level);
    // Force (0 to 100) and angle (degrees) of a drag from start to end, screen pixels with y up.
    static float DragForce(const glm::vec2& start, const glm::vec2& end);
    static float DragAngle(const glm::vec2& start, const glm::vec2& end);
    // The aim share of an angle: 100 at 45 degrees, falling to 0 at 0 and at 90.
    static float AngleShare(float angle);

    glm::vec2 Star_Pos2{0.0f};
    glm::vec2 End_Pos2{0.0f};
    float F = 0.0f;
    float A = 0.0f;
    float _Angle_x = 0.0f;
    glm::vec2 newHand_StarV2{537.8f, 849.5f};
    glm::vec2 newHand_EndV2{392.6f, 465.9f};
    bool _IsTouching = false;
    std::vector<glm::vec2> point_List;
    std::vector<glm::vec2> pointList_newHand;
    glm::vec2 origin{0.0f};
    std::vector<platform::Ref<platform::Transform>> _iamges;
    std::vector<platform::Ref<platform::Transform>> _iamges_last;
    std::vector<platform::Ref<platform::Transform>> _iamges_newhand;
    platform::Ref<platform::Transform> Data;
    glm::vec3 data_Scale{1.3f};
    platform::Tween new_hand_Move;

    std::vector<platform::Ref<platform::SceneObject>> Killed_Pool;
    std::array<platform::Tween, 3> showORhide_BoomPropIcon;
    std::array<platform::Tween, 3> showORhide_BoomADSPropIcon;
    platform::Sequence startBtnSquence;
    platform::Sequence repetBtnSquence;
    platform::Tween open_PropBox;

    GamePlayUI();

    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void Dispose() override;

    void onDown(float x, float y);
    void onMove(float x, float y);
    void onUp(float x, float y);
    void TouchDraw(float strength);
    void TouchNewDraw(float strength, const glm::vec2& end, const glm::vec2& start);
    glm::vec3 GetScreenPosition(const platform::Transform& target) const;
    void Revert_Btn();

    void Show_BoomPropIcon();
    void Hide_BoomPropIcon();
    void Refresh_Saviour_SkillCount();
    void Show_Savioir_Skill();
    void Show_BOSS_Tween();
    void Hide_BOSS_Tween();
    void Use_1_Saviour_Skill() { UseSkill(1); }
    void Use_2_Saviour_Skill() { UseSkill(2); }
    void Use_3_Saviour_Skill() { UseSkill(3); }
    void LookSkill_1_VideoCall(bool watched) { LookSkillVideo(1, watched); }
    void LookSkill_2_VideoCall(bool watched) { LookSkillVideo(2, watched); }
    void LookSkill_3_VideoCall(bool watched) { LookSkillVideo(3, watched); }
    void LookBoomPropVideoCall(bool watched);
    void Use_Boom_Prop();
    void onClickClaim_Btn() { HidePropBoxUI(); }
    void HidePropBoxUI();

private:
    struct Skill {
        platform::Ref<platform::Button> button;
        platform::Ref<sdk::UIVideoBtn> video;
        platform::Ref<platform::Text> count;
    };

    void SetUpBattleField();
    // Waits for the camera and the enemy fortress, or gives the battle up when the level has no row.
    static platform::Routine WaitForBattleField(std::weak_ptr<ui::UIObject> self);
    void PlaceEnemyFortress();
    void TurnRig();
    void StartEntrance();
    void SweepBack();
    void BeginFirstTurn();
    void TakePreviewDots();
    void CountStartingArchers();
    void BindControls();
    void BindVideo(sdk::UIVideoBtn* button, void (GamePlayUI::*handler)(bool));
    void Listen(bool on);
    // Whether the point lies on one of this screen's own buttons.
    bool OverOwnButton(float x, float y) const;
    void Aim(float x, float y);
    void Launch();
    void KeepLastShot();
    void PlaceDots(const std::vector<glm::vec2>& points,
                   const std::vector<platform::Ref<platform::Transform>>& dots);
    void FillPreview(std::vector<glm::vec2>& points, glm::vec2 start, int firstStep, const glm::vec2& from,
                     const glm::vec2& to, float strength);
    void StartHandPingPong(bool outward);
    void HideTutorial();

    void UseSkill(int number);
    void LookSkillVideo(int number, bool watched);
    void PopSkills(bool in);
    int& UseCount(int number);
    void ShowSkillFace(int number);

    void onSELFDEAD(const framework::MsgArgs& args);
    void onENEMYDEAD(const framework::MsgArgs& args);
    void onShowlastline(const framework::MsgArgs& args);
    void onShowEnemyKilled(const framework::MsgArgs& args);
    void onShow_NEWHAND_SPINE(const framework::MsgArgs& args);
    void onREFRESH_BOOMPROP_COUNT(const framework::MsgArgs& args);
    void onSHOW_BOOMPROP_ICON(const framework::MsgArgs& args);
    void onHIDE_BOOMPROP_ICON(const framework::MsgArgs& args);
    void onATKBOX_GETPROP(const framework::MsgArgs& args);
    void ShowCount(platform::Image* fill, platform::Text* number, int residue, int count);
    void AnimateKillNotice(platform::SceneObject& notice);

    void Show(platform::Transform* target, bool shown);
    void Show(platform::Component* target, bool shown);
    // The screen while it is open: a tween, a load or an answer that arrives after closing finds none.
    static std::shared_ptr<GamePlayUI> Open(const std::weak_ptr<ui::UIObject>& self);
    // Runs the step only while this screen is open.
    std::function<void()> WhileOpen(void (GamePlayUI::*step)());
    platform::Tween& Keep(platform::Tween tween);

    platform::Ref<platform::Text> FORCE;
    platform::Ref<platform::Text> ANGLE;
    platform::Ref<platform::Transform> pointList;
    platform::Ref<platform::Transform> pointList_Last;
    platform::Ref<platform::Transform> pointList_NewHand;
    platform::Ref<platform::Text> Last_Data;
    platform::Ref<platform::Image> S_Count_Bg;
    platform::Ref<platform::Image> E_Count_Bg;
    platform::Ref<platform::Text> S_Count_num;
    platform::Ref<platform::Text> E_Count_num;
    platform::Ref<platform::Transform> NewHand_Spine;
    platform::Ref<platform::Transform> kill_Tips;
    platform::Ref<platform::Button> boom_Prop;
    platform::Ref<sdk::UIVideoBtn> boom_Prop_ADS;
    platform::Ref<platform::Text> prop_count;
    platform::Ref<platform::Transform> Mask;
    platform::Ref<platform::Transform> new_hand;
    platform::Ref<platform::Button> Revert;
    platform::Ref<platform::Transform> Boss_Show;
    platform::Ref<platform::Transform> Top_Text;
    platform::Ref<platform::Transform> Bottom_Text;
    platform::Ref<platform::Image> toleft;
    platform::Ref<platform::Image> toright;
    platform::Ref<platform::Transform> BOSS_text;
    platform::Ref<platform::Transform> BOSS_Icon;
    platform::Ref<platform::Transform> Get_Prop;
    platform::Ref<platform::Button> Claim_Btn;
    platform::Ref<platform::Image> Skill_icon;
    platform::Ref<platform::Transform> Boss_HP_Bg;
    platform::Ref<platform::Image> Boss_HP;
    std::array<Skill, 3> skills_;

    ui::InputManager::OnTouchHandle down_;
    ui::InputManager::OnTouchHandle move_;
    ui::InputManager::OnTouchHandle up_;
    std::vector<std::pair<const char*, framework::MsgDispatcher::EventHandler>> handlers_;
    std::vector<platform::Tween> tweens_;
    bool listening_ = false;
    bool touchListening_ = false;
};

}  // namespace Quellmoor::UI::MainMenu
