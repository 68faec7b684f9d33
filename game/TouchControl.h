#pragma once

#include "game/ItemPicker.h"
#include "platform/Ref.h"

namespace game {

class GameContent;

// The battle scene's driver, added once the scene has loaded: it binds the scene's references into the game
// control, builds the battle and shows the main screen. Its creation hook replaces the picker's, so it
// registers no touch listeners.
class TouchControl : public ItemPicker {
public:
    platform::Ref<GameContent> gameContent;

    void Awake() override;
    void Start() override;

private:
    // The references the creation binds; the first frame binds them again with the rest.
    void BindShared(GameContent& content);
    void BindOnCreation(GameContent& content);
    void BindOnFirstFrame(GameContent& content);
};

}  // namespace game
