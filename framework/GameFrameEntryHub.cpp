// The game-collection half of GameFrameEntry: switching games, pause, the asset-pack info table and the asset
// packs of the collection's games.
#include <nlohmann/json.hpp>

#include "framework/AppSetting.h"
#include "framework/BootFailure.h"
#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FilePathHelper.h"
#include "framework/GameConst.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/GameFrameworkLoad.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/SdkBridge.h"
#include "framework/UiBridge.h"
#include "platform/Application.h"
#include "platform/ProcessState.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/net/WebRequest.h"

namespace framework {
namespace {

// The engine kind of the collection's games that run inside this engine.
constexpr int kThisEngine = 1;

// The request's own error text wins. When it is empty the status code stands in, so a 404 without
// a text reads "HTTP 404".
std::string RequestError(const platform::net::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    return "HTTP " + std::to_string(request.responseCode());
}

// A missing path and an empty path both count as having no local pack.
bool HasLocalPack(const std::string& gameName) {
    const auto path = SdkBridge::Get().GetGoogleAssetPath(gameName);
    return path && !path->empty();
}

// The boot scene's Start reads IsGoGameMenu and GlobalData::MineAppName to choose its route, so
// callers set both before they call this.
void LoadBootScene() {
    platform::SceneManager::LoadScene(GameFrameworkLoad::kSceneName);
}

}  // namespace

void GameFrameEntry::StartGame(const std::string& appName, const std::string& gameMenuScene) {
    // The name becomes the game's folder name in every path.
    if (!FilePathHelper::IsPlainPathComponent(appName)) {
        CLog::Error("游戏名[" + appName + "]不是单独的文件夹名，不启动");
        return;
    }
    // Both names are captured by copy, so the callback does not depend on the caller's strings
    // still existing when it runs.
    UiBridge::Get().HideTransition([appName, gameMenuScene] {
        // An empty argument keeps the menu scene stored by an earlier start, which the boot scene
        // loads on the way back to the menu.
        if (!gameMenuScene.empty()) GameMenuSceneName = gameMenuScene;
        // Sent while MineAppName still names the outgoing game; the new name is stored only
        // further down.
        MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
        SdkBridge::Get().HideBanner();
        IsGoGameMenu = false;
        GlobalData::MineAppName = appName;
        LoadBootScene();
    });
}

void GameFrameEntry::BackToGameGameMenu() {
    UiBridge::Get().HideTransition([] {
        SdkBridge::Get().HideBanner();
        MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
        IsGoGameMenu = true;
        // The boot scene compares this with "-1": that value hands the home screen to the native
        // side, while "0" makes it load GameMenuSceneName.
        GlobalData::MineAppName = SdkBridge::Get().IsGameHomeEngine() ? "0" : "-1";
        LoadBootScene();
    });
}

// Leaves the engine type and name in GlobalData. The boot scene passes them to ShowUnionGameStatic
// once it finds "-1" as the app name, except on the first such entry, which waits for a request
// instead.
void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
    if (engineType == kThisEngine) {
        CLog::Error("[" + gameName + "]是本引擎的游戏，请用StartGame启动");
        return;
    }
    MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
    // The boot scene tests this flag before anything else; left true, it would open the menu
    // instead of the requested game.
    IsGoGameMenu = false;
    GlobalData::MineAppName = "-1";
    GlobalData::EngineType = engineType;
    GlobalData::GameName = gameName;
    LoadBootScene();
}

void GameFrameEntry::EnterHomeUI() {
    // Counted before the call, so the first visit after a reset passes 1.
    ++HomeUIEnterCount;
    SdkBridge::Get().RequestPermissionOnHomeUI(HomeUIEnterCount, platform::Time::realtimeSinceStartup());
    SdkBridge::Get().ShowUpdateDalogStatic();
}

void GameFrameEntry::CommonSettings() {
    SdkBridge::Get().InitSDK();
    platform::Application::SetTargetFrameRate(AppSetting::GameFrameRate);
    platform::Screen::SetSleepTimeout(platform::Screen::kNeverSleep);
    // Numbers and dates are always written the "en-US" way by the platform.
    SdkBridge::Get().SetAdsGameName(AppSetting::MineGameName() + "," + AppSetting::mineGameModelName);
}

void GameFrameEntry::PauseGame(bool isPause, bool changeTimeScale) {
    // The time scale is set apart from the host's pause state: without an initialised host it is
    // the only thing that changes.
    if (changeTimeScale) platform::Time::SetTimeScale(isPause ? 0.0f : 1.0f);
    // Existing() is used because asking for a pause must not create the host as a side effect.
    GameFrameWorkMono* host = GameFrameWorkMono::Existing();
    if (host && host->IsInited) host->SetGamePause(isPause, PauseSource::ActiveTriggerPause);
}

// Without a host the game counts as running.
bool GameFrameEntry::IsPauseGame() {
    const GameFrameWorkMono* host = GameFrameWorkMono::Existing();
    return host && host->State == PauseState::Pause;
}

// Answers 1 when nothing has to be fetched, 2 when a download was asked for but the pack is not
// local yet, and 0 when it was never asked for or the table is not loaded.
int GameFrameEntry::GetGameAssetState(const std::string& gameName) {
    if (!GameInfoTable) {
        CLog::Warning("GameInfo集合未null");
        return 0;
    }
    // A game that the table does not list also lands here and answers 1, because GetAssetPackType
    // gives Disable for it.
    if (GetAssetPackType(gameName) == GPAssetPackType::Disable) {
        CLog::LogCode("[" + gameName + "]不进行资源分包");
        return 1;
    }
    if (!HasLocalPack(gameName)) return AssetPackStates.contains(gameName) ? 2 : 0;
    // The request is forgotten once the pack is local. Should the pack disappear later, the answer
    // is 0 again and not 2.
    AssetPackStates.erase(gameName);
    return 1;
}

// Does nothing while the table is not loaded either, since GetAssetPackType then answers Disable.
void GameFrameEntry::DownGameAsset(const std::string& gameName) {
    if (GetAssetPackType(gameName) == GPAssetPackType::Disable) {
        CLog::LogCode("[" + gameName + "]不进行资源分包,不触发下载");
        return;
    }
    if (HasLocalPack(gameName)) {
        CLog::LogCode("本地拥有[" + gameName + "]资源包,不进行重复下载");
        return;
    }
    CLog::LogCode("本地未拥有[" + gameName + "]资源包");
    // Has to be read before the next line, which adds the entry. It only selects the log text; the
    // download is requested in both cases.
    const bool again = AssetPackStates.contains(gameName);
    AssetPackStates[gameName] = 2;
    CLog::LogCode(again ? "[" + gameName + "] 重新下载" : "开始下载[" + gameName + "]资源");
    SdkBridge::Get().DownloadGoogleAsset(gameName);
}

GPAssetPackType GameFrameEntry::GetAssetPackType(const std::string& gameName) {
    if (!GameInfoTable) return GPAssetPackType::Disable;
    const auto it = GameInfoTable->find(gameName);
    return it == GameInfoTable->end() ? GPAssetPackType::Disable : it->second.GPAssetPackType;
}

// Runs as a coroutine started by the host's Start. Any failure is reported and leaves
// GameInfoTable as it was.
platform::Routine GameFrameEntry::LoadGameInfoConfig() {
    const std::string path =
        EngineFolders::Current().streamingAssetsPath + "/" + GameConst::Current().GameInfoFileName;
    platform::net::WebRequest request(path);
    const auto sent = request.Send();
    co_await sent;
    // Both kinds of failure are ruled out first, so the body of an HTTP error answer is never
    // parsed as the table.
    if (request.isNetworkError() || request.isHttpError()) {
        BootFailure::Report("多玩法信息表[" + path + "]读取失败：" + RequestError(request));
        co_return;
    }
    if (const auto problem = ReadGameInfoConfig(request.downloadHandler().text()))
        BootFailure::Report("多玩法信息表[" + path + "]已损坏：" + *problem);
}

// Answers nullopt on success and otherwise the problem as text. Rows are collected in a local map
// that replaces GameInfoTable only after the last one was read, so a bad row cannot leave a
// half-filled table behind.
std::optional<std::string> GameFrameEntry::ReadGameInfoConfig(const std::string& text) {
    std::map<std::string, GameInfo> table;
    try {
        const auto rows = nlohmann::json::parse(text);
        if (!rows.is_array()) return "expected an array of games";
        for (const auto& row : rows) {
            GameInfo info;
            platform::ReadFields(row, info);
            // emplace keeps the first row of a name; a later duplicate is dropped with a warning
            // and does not fail the load.
            if (!table.emplace(info.GameName, info).second)
                CLog::Warning("多玩法信息表中有重复的GameName=[" + info.GameName + "]");
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    GameInfoTable = std::move(table);
    CLog::LogCode("加载多玩法信息配置表成功" + text);
    return std::nullopt;
}

QUELLMOOR_PROCESS_STATE(GameFrameEntryCollection, [] { GameFrameEntry::ResetCollectionState(); });

void GameFrameEntry::ResetCollectionState() {
    GameMenuSceneName.clear();
    IsGoGameMenu = false;
    AssetPackStates.clear();
    // A reset table differs from an empty one: without a table GetGameAssetState answers 0, with
    // an empty one it answers 1 for every name.
    GameInfoTable.reset();
    HomeUIEnterCount = 0;
}

}  // namespace framework
