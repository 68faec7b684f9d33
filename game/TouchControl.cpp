/*
 * Fills GameControl with the battle scene's objects in two passes and then starts the battle.
 * GameContent holds the references; Awake copies a first set and Start copies the rest. The
 * battle's data and the main screen follow only after the second pass, so both find their
 * references bound.
 */
#include "game/TouchControl.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/GameContent.h"
#include "game/GameControl.h"
#include "game/GameScreens.h"
#include "platform/ComponentRegistry.h"
#include "ui/UIModule.h"

QUELLMOOR_COMPONENT("game.TouchControl", game::TouchControl, platform::Behaviour)

namespace game {
namespace {

// Resolves a reference from the content object and wraps the result, so GameControl holds the
// object itself and not its path.
template <class T>
platform::Ref<T> Bound(const GameContent& content, const platform::TreeRef<T>& reference) {
    return platform::Ref<T>(reference.get(content));
}

}  // namespace

void TouchControl::Awake() {
    GameContent* content = GameContent::Find();
    if (!content) {
        framework::CLog::Error("战斗场景中没有GameContent");
        return;
    }
    gameContent = content;
    BindOnCreation(*content);
}

void TouchControl::Start() {
    // Looks the content up again instead of relying on Awake's result. Without it Start returns,
    // so the battle is not set up and the main screen does not open.
    GameContent* content = GameContent::Find();
    if (!content) return;
    gameContent = content;
    BindOnFirstFrame(*content);
    GameControl::I().OnInitData();
    framework::GameFrameEntry::GetModule<ui::UIModule>().Open(GameScreens::kNamespace,
                                                              GameScreens::kMainScreen);
}

// The references both bindings copy: the creation's first nine, which the first frame copies again.
void TouchControl::BindShared(GameContent& content) {
    GameControl& control = GameControl::I();
    control._Fortress = Bound(content, content._Fortress);
    control.Camere_Par = Bound(content, content.Camere_Par);
    control.boom_bird = Bound(content, content.boom_bird);
    control.normal_arrow = Bound(content, content.normal_arrow);
    control._Self_heros = Bound(content, content._Self_heros);
    control._MoveCamera = Bound(content, content._MoveCamera);
    control.Enemy_Target = Bound(content, content.Enemy_Target);
    control.Self_Target = Bound(content, content.Self_Target);
    control.ALL_Star_Point = Bound(content, content.ALL_Star_Point);
}

void TouchControl::BindOnCreation(GameContent& content) {
    BindShared(content);
    GameControl& control = GameControl::I();
    // These five are not copied again by Start, so a change to them in the content after creation
    // does not reach GameControl.
    control._Enemy_Fortress = Bound(content, content._Enemy_Fortress);
    control._Enemy_heros = Bound(content, content._Enemy_heros);
    control.saviour_1 = Bound(content, content.saviour_1);
    control.saviour_2 = Bound(content, content.saviour_2);
    control.saviour_3 = Bound(content, content.saviour_3);
}

void TouchControl::BindOnFirstFrame(GameContent& content) {
    BindShared(content);
    GameControl& control = GameControl::I();
    // ReleaseExplosion parents its effect to the sun, so this binding must precede the first
    // explosion.
    control.sun = Bound(content, content.sun);
    control.Self_Attacks = Bound(content, content.Self_Attacks);
    control.enemy_Attacks = Bound(content, content.enemy_Attacks);
    control.texture2D = content.texture2D;
}

}  // namespace game
