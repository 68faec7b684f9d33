#pragma once

#include <memory>
#include <queue>
#include <string>

#include "framework/BootWatchdog.h"
#include "framework/GameFrameModule.h"
#include "platform/Behaviour.h"

namespace framework {

// The object of the boot scene "GameFrameworkLoad". Each entry shuts the previous game's modules down, then
// starts this game, hands over to the game collection or waits for the native SDK to name a game. Starting
// this game initialises the version, asset package and resources modules strictly one after another, at most
// one a frame, each once the one before has called back; then it starts the modules and loads the game's
// scene.
class GameFrameworkLoad : public platform::Behaviour {
public:
    static constexpr const char* kSceneName = "GameFrameworkLoad";

    // Registers the built-in boot scene: one object carrying this component.
    static void RegisterBootScene();

    static inline bool IsFirstEnterLoadScene = true;

    bool InitializeNextGameFrameModule = false;
    bool IsStartInitialize = false;
    std::queue<std::shared_ptr<GameFrameModule>> queue;

    // The previous game's windows go at once, before its modules are shut down.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartEngineGame();
    void OneGameFrameModuleInitializeOver();
    void GameFrameInitOver();
    void StartMineGame();

private:
    void OnStartGameRequest(const std::string& gameName);
    void InitializeNextModule();
    void CheckStartFiles();

    bool gameStarted_ = false;  // this entry started a game; a later request must not start another under it
    std::string initializing_;
    BootWatchdog watchdog_;
};

}  // namespace framework
