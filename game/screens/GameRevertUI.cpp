/*
 * Runs the restart dialog of a battle, which ends either in going back or in giving the battle up.
 * Going back shrinks the panel and closes the window once the tween completes, while restarting
 * does its work and closes at once. Both paths share one flag, so whichever button is tapped first
 * wins and later taps do nothing. The tweens are kept as members so that disposal can stop them.
 */
#include "game/screens/GameRevertUI.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TypeRegistration.h"
#include "game/GameConstructor.h"
#include "game/GameControl.h"
#include "game/GameLoadAndStar.h"
#include "game/TouchControl.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "sdk/AdsManager.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GameRevertUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

constexpr const char* kPlayScreen = "GamePlayUI";
// Only the z axis has strength, so the trees rock within the screen plane.
const glm::vec3 kSwayStrength{0.0f, 0.0f, 3.0f};
constexpr int kSwayVibrato = 1;
constexpr float kSwayRandomness = 40.0f;

// The rule's second value is the first one-based level that shows the advert; a rule without it shows none.
bool RevertAdvertDue() {
    game::GameControl& control = game::GameControl::I();
    const auto& rule = control.BannerConfig_Revert;
    if (!rule) return false;
    if (rule->condition.size() < 2) {
        framework::CLog::Warning("重新开始的插屏规则少于两个值，不显示插屏");
        return false;
    }
    // LEVEL() counts from zero: with a second value of 5, LEVEL() 4 gives 5 >= 5 and shows the
    // advert, while 3 gives 4 and does not.
    return control.LEVEL() + 1 >= rule->condition[1];
}

}  // namespace

GameRevertUI::GameRevertUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
    startBtnSquence = platform::Sequence::Create();
}

void GameRevertUI::InitializeComponent() {
    if (auto* back = Get<platform::Button>("back_btn")) back->onClick().Add([this] { OnBack(); });
    if (auto* restart = Get<platform::Button>("restart_btn")) restart->onClick().Add([this] { OnRestart(); });
    if (platform::SceneObject* panel = Get("F_Bg"))
        panel_ =
            platform::DOScaleY(panel->transform(), 1.0f, kPanelInSeconds).SetEase(platform::Ease::OutBack);
    if (platform::SceneObject* right = Get("r_tree"))
        swayRight_ = platform::DOShakeRotation(right->transform(), kSwaySeconds, kSwayStrength, kSwayVibrato,
                                               kSwayRandomness, true);
    if (platform::SceneObject* left = Get("l_tree"))
        swayLeft_ = platform::DOShakeRotation(left->transform(), kSwaySeconds, kSwayStrength, kSwayVibrato,
                                              kSwayRandomness, true);
}

void GameRevertUI::Dispose() {
    // The sways run for 50 seconds and can outlast the window, so they are stopped before the base
    // class disposes it.
    panel_.Kill();
    swayLeft_.Kill();
    swayRight_.Kill();
    BaseUI::Dispose();
}

void GameRevertUI::OnBack() {
    if (leaving_) return;
    leaving_ = true;
    platform::SceneObject* panel = Get("F_Bg");
    if (!panel) {
        CloseSelf();
        return;
    }
    // A tap within the first 0.3 seconds finds the entrance still running; without this, two
    // tweens would drive the same y scale.
    panel_.Kill();
    // The window may be gone by the time the panel has shrunk (a battle that ended closed it).
    std::weak_ptr<ui::UIObject> self = weak_from_this();
    panel_ = platform::DOScaleY(panel->transform(), 0.0f, kPanelOutSeconds)
                 .SetEase(platform::Ease::InBack)
                 .OnComplete([self] {
                     if (auto window = std::static_pointer_cast<GameRevertUI>(self.lock()))
                         if (!window->m_isDispose) window->CloseSelf();
                 });
}

void GameRevertUI::OnRestart() {
    if (leaving_) return;
    leaving_ = true;
    // The advert rule is evaluated before Game_Fail, so it sees the level as it stood during the
    // battle.
    if (RevertAdvertDue())
        if (auto* ads = sdk::AdsManager::Instance()) ads->ShowInterst(true);
    game::GameControl::I().Game_Fail();
    game::GameConstructor<game::TouchControl>{game::GameLoadAndStar::seceneName};
    framework::GameFrameEntry::GetModule<ui::UIModule>().CloseForName(kPlayScreen);
    CloseSelf();
}

}  // namespace Quellmoor::UI::MainMenu
