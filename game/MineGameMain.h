#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "ui/ELangType.h"

namespace platform {
struct FieldAccessor;
}
namespace resources {
class ResourcesInfo;
}

namespace game {

// The host of the game in the scene "MineGameMain": it brings the framework's modules up one at a time,
// loads the configuration tables, registers the procedures and controllers and starts the first procedure;
// afterwards it drives the modules every frame. It survives scene loads until "ExitGame" tears it down.
class MineGameMain : public platform::Behaviour {
public:
    static constexpr const char* kConfigPackage = "data/config";

    // True while the player is inside the game; focus changes then pause and save.
    static inline bool EnterGame = false;

    // Scene values.
    std::string AppName = "Quellmoor";
    int gameId = 0;
    ui::LocalELangLibrary langLibrary = ui::LocalELangLibrary::ZH_CN;
    ui::ELangType appDefaultLangType = ui::ELangType::ZH_CN;

    bool IsInitialize = false;
    bool IsStartInitialize = false;
    bool InitializeNextGameFrameModule = false;
    std::queue<std::shared_ptr<framework::GameFrameModule>> queue;
    bool IsCanStartGame = false;
    bool IsDestory = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void ExitGame(const framework::MsgArgs& args);
    void TEST_STARTGAME(const framework::MsgArgs& parms);

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void MineGameDefaultProjectSetting();
    void RegisterModule();
    void UpdateInitialize();
    void InitializeNext();
    void OneGameFrameModuleInitializeOver();
    void GameFrameInitOver();
    platform::Routine OpenLoadingUI();
    void LoadingUIShow();
    void ConfigLoadOver(const std::shared_ptr<resources::ResourcesInfo>& package);
    void StartGame();
    void RegisterProcedure();
    void SetLangData();
    void SetAutioData();
    void SetEffectData();
    void RegisterLogicCtr();
};

}  // namespace game
