/*
 * Runs the start of a battle as a chain of callbacks: the loading picture, then the loading screen
 * and the scene, then the battle's driving component. Each step starts inside the previous one's
 * callback, so the order holds however long a load takes.
 */
#include "game/GameConstructor.h"

#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameScreens.h"
#include "platform/Time.h"
#include "platform/tween/TransformTweens.h"
#include "resources/ResLoadHelper.h"
#include "ui/UIModule.h"

namespace game {

void GameConstructorBase::Construct(const std::string& name, AddDriver addDriver) {
    // The texture is only warmed up; the loading screen's picture comes from its layout.
    resources::ResLoadHelper::LoadTexture(
        kLoadingTexture, [name, addDriver](const std::shared_ptr<resources::ResourcesInfo>&) {
            framework::GameFrameEntry::GetModule<ui::UIModule>().Open(GameScreens::kNamespace,
                                                                      GameScreens::kLoadingScreen);
            LoadSecene(name, addDriver);
        });
}

void GameConstructorBase::LoadSecene(const std::string& name, AddDriver addDriver) {
    resources::ResLoadHelper::LoadScene(name,
                                        [name, addDriver](const std::shared_ptr<resources::ResourcesInfo>&) {
                                            OnSceneLoaded(name, addDriver);
                                        });
}

// Time scale and game state are set before the driver is added, so the new component finds a
// running game. The loading screen closes after that.
void GameConstructorBase::OnSceneLoaded(const std::string& name, AddDriver addDriver) {
    platform::Time::SetTimeScale(1.0f);
    GameControl& control = GameControl::I();
    control.GameState = GameState::Gaming;
    auto* object = platform::SceneObject::Create(name);
    addDriver(*object);
    framework::MsgDispatcher::SendMessage(GameEvent::HideLosdUI);
    framework::GameFrameEntry::GetModule<ui::UIModule>().CloseForName(GameScreens::kLoadingScreen);
    // The rig is looked up after the driver has been added; without one the battle starts with no
    // camera move. Turn and shift run together over the same 0.6 seconds.
    if (!control.Camere_Par) return;
    platform::DORotate(*control.Camere_Par, glm::vec3(kRigPitch, 0.0f, 0.0f), kRigSeconds);
    platform::DOMoveZ(*control.Camere_Par, kRigZ, kRigSeconds);
}

}  // namespace game
