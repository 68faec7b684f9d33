#pragma once

namespace game {

// The game's screens as the battle opens and closes them: by their registered names through the UI module, so
// that the battle's code never depends on the screens, which depend on it.
struct GameScreens {
    static constexpr const char* kNamespace = "Quellmoor.UI.MainMenu";
    static constexpr const char* kMainScreen = "GameMainUI";
    static constexpr const char* kLoadingScreen = "GameLoadingUI";
};

}  // namespace game
