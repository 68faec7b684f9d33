/*
 * Drives one visit to the boot scene. Start picks a route from IsGoGameMenu and MineAppName, which
 * the switching code sets before it loads the scene. The game route fills a queue of modules; each
 * module's callback merely raises a flag, and Update starts the next module when it sees that
 * flag. With the queue empty, Update finishes the boot and the game's scene is requested. A game
 * named later by the SDK joins the same route through OnStartGameRequest.
 */
#include "framework/GameFrameworkLoad.h"

#include "framework/AppSetting.h"
#include "framework/BootFailure.h"
#include "framework/BootModules.h"
#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FilePathHelper.h"
#include "framework/GameConst.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/SdkBridge.h"
#include "framework/TypeRegistration.h"
#include "framework/UiBridge.h"
#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/android/Device.h"

QUELLMOOR_COMPONENT("framework.GameFrameworkLoad", framework::GameFrameworkLoad, platform::Behaviour)

namespace framework {
namespace {

// The MineAppName value for "no game of this engine"; BackToGameGameMenu and StartOtherEngineGame
// write the same text.
constexpr const char* kNoGame = "-1";

std::string FrameText() {
    return "，第" + std::to_string(platform::Time::frameCount()) + "帧";
}

}  // namespace

QUELLMOOR_PROCESS_STATE(GameFrameworkLoad, [] { GameFrameworkLoad::IsFirstEnterLoadScene = true; });

void GameFrameworkLoad::RegisterBootScene() {
    platform::SceneManager::RegisterScene(
        kSceneName,
        R"({"roots": [{"name": "GameFrameworkLoad", "components": [{"type": "GameFrameworkLoad"}]},
                       {"name": "Reporter", "components": [{"type": "DebuggerSystem"}]}]})");
}

void GameFrameworkLoad::Awake() {
    UiBridge::Get().CloseAllWindowsNow();
}

void GameFrameworkLoad::Start() {
    // The phone's launcher waits for the engine's first scene before it names the game to start.
    platform::android::Device::Get().EngineStarted();
    // A request that arrives after this entry has ended reaches nothing of it.
    SdkBridge::Get().AddStartGameAction(
        [self = platform::Ref<GameFrameworkLoad>(this)](const std::string& gameName) {
            if (self)
                self->OnStartGameRequest(gameName);
            else
                CLog::Warning("启动游戏的请求到达时启动场景已经关闭，忽略[" + gameName + "]");
        });
    CLog::Log("进入到GameFrameworkLoad场景");
    // Comes before the choice of route, so the old modules are shut down even when only a menu or
    // another engine's game follows.
    GameFrameEntry::Shutdown();
    if (GameFrameEntry::IsGoGameMenu) {
        if (GlobalData::MineAppName == kNoGame)
            SdkBridge::Get().GoUnionGameHomeStatic();
        else if (!GameFrameEntry::GameMenuSceneName.empty())
            platform::SceneManager::LoadScene(GameFrameEntry::GameMenuSceneName);
        else
            CLog::Error("游戏菜单场景是空的");
        return;
    }
    if (GlobalData::MineAppName != kNoGame) {
        StartEngineGame();
        return;
    }
    // The first entry that gets here has no game to show yet, so it stays in this scene until the
    // SDK callback registered above names one.
    if (IsFirstEnterLoadScene) {
        IsFirstEnterLoadScene = false;
        return;
    }
    // Both values were left by StartOtherEngineGame; an unset name is passed as an empty string.
    SdkBridge::Get().ShowUnionGameStatic(GlobalData::EngineType, GlobalData::GameName.value_or(""));
}

void GameFrameworkLoad::OnStartGameRequest(const std::string& gameName) {
    // Checked before MineAppName is written, so a refused request leaves the current name
    // untouched.
    if (!FilePathHelper::IsPlainPathComponent(gameName)) {
        CLog::Error("启动游戏的请求被拒绝：游戏名[" + gameName + "]不是单独的文件夹名");
        return;
    }
    if (gameStarted_) {
        CLog::Warning("游戏已经在启动，忽略再次启动游戏的请求[" + gameName + "]");
        return;
    }
    GlobalData::MineAppName = gameName;
    StartEngineGame();
}

void GameFrameworkLoad::StartEngineGame() {
    // The name becomes the game's folder name in every path.
    if (!FilePathHelper::IsPlainPathComponent(GlobalData::MineAppName)) {
        CLog::Error("游戏名[" + GlobalData::MineAppName + "]不是单独的文件夹名，不启动");
        return;
    }
    // Set only after the name has passed, so a refused name still leaves this entry open to a
    // later request.
    gameStarted_ = true;
    IsStartInitialize = false;
    AppSetting::SetMineGameName(GlobalData::MineAppName);
    BootModules::Create();
    queue = GameFrameEntry::GetAllModule();
    IsStartInitialize = true;
    InitializeNextModule();
}

// The queue must not be empty here: front() has no check of its own. Update tests for that before
// it calls.
void GameFrameworkLoad::InitializeNextModule() {
    auto module = queue.front();
    queue.pop();
    // typeid on a reference to a polymorphic type gives the dynamic type, so the log and the
    // watchdog name the concrete module.
    const GameFrameModule& next = *module;
    initializing_ = TypeShortName(typeid(next));
    CLog::LogCode("开始初始化模块[" + initializing_ + "]" + FrameText());
    // The watch begins before Initialize because a module may call back at once, and Done() has to
    // come after Watch().
    watchdog_.Watch(initializing_);
    GameFrameEntry::Initialize(*module, [self = platform::Ref<GameFrameworkLoad>(this)] {
        if (self) self->OneGameFrameModuleInitializeOver();
    });
}

// Only raises the flag. Starting the next module from here would nest one initialisation inside
// another whenever modules finish at once.
void GameFrameworkLoad::OneGameFrameModuleInitializeOver() {
    watchdog_.Done();
    CLog::LogCode("模块[" + initializing_ + "]初始化完成" + FrameText());
    InitializeNextGameFrameModule = true;
}

void GameFrameworkLoad::Update() {
    watchdog_.Check();
    // With three modules that each call back at once, StartEngineGame begins the first, two
    // Updates begin the others, and a third Update calls GameFrameInitOver.
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    // Cleared before the next module starts, since that module may raise it again during the call.
    // Clearing it afterwards would lose the signal and stall the boot.
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    InitializeNextModule();
}

// The next scene has taken over.
void GameFrameworkLoad::OnDestroy() {
    CLog::Log("离开GameFrameworkLoad场景" + FrameText());
}

void GameFrameworkLoad::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    // Only reports; the game is started whatever the check finds.
    CheckStartFiles();
    StartMineGame();
}

// The version module goes on without the project settings; a start that lacks them is reported all the same.
void GameFrameworkLoad::CheckStartFiles() {
    if (const auto& error = AppSetting::ProjectSettingError())
        BootFailure::Report("工程配置表[" + EngineFolders::Current().streamingAssetsPath + "/" +
                            AppSetting::ProjectSettingFile + "]未加载成功：" + *error);
}

// The modules are started before the scene is requested. The resources module then gets one update
// with this frame's scaled and unscaled times, directly after the request.
void GameFrameworkLoad::StartMineGame() {
    GameFrameEntry::Start();
    BootModules::LoadScene(GameConst::Current().MineGameMainScene);
    GameFrameEntry::ResourcesModuleUpdate(platform::Time::deltaTime(), platform::Time::unscaledDeltaTime());
}

}  // namespace framework
