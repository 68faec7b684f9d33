#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/GPAssetPackType.h"
#include "framework/GameFrameModule.h"
#include "framework/GameInfo.h"
#include "framework/TypeRegistration.h"
#include "platform/Delegate.h"
#include "platform/Routine.h"

namespace framework {

// The registry of framework modules: one module per class, created on first request, kept in priority order
// (highest first; equal priorities in order of creation), started together, stepped every frame in order and
// shut down from the last to the first. It is also the hub of the game collection: which game to start, the
// way back to the collection's menu, the pause of the running game and the asset packs of the collection's
// games.
class GameFrameEntry {
public:
    using ModuleList = std::list<std::shared_ptr<GameFrameModule>>;

    // The module whose class is exactly T, created (not initialised) when there is none yet.
    template <class T>
    static T& GetModule() {
        static_assert(std::is_base_of_v<GameFrameModule, T>);
        RegisterType<T, GameFrameModule>();
        return static_cast<T&>(FindOrCreateModule(typeid(T)));
    }

    // The module whose class is exactly T, or null; never creates one.
    template <class T>
    static T* HaveModule() {
        return static_cast<T*>(FindModule(typeid(T)));
    }

    // Takes the module of class T out of the list and shuts it down when it was initialised.
    template <class T>
    static void ShutdownModule() {
        ShutdownModule(typeid(T));
    }

    // Stores the callback in the module and runs its Init, whether or not it was initialised before.
    static void Initialize(GameFrameModule& module, std::function<void()> callback);
    static void Start();
    static void Update(float elapseSeconds, float realElapseSeconds);
    static void LateUpdate();
    // Steps the resources module alone (creating it when absent), while the rest of the game is not ready.
    static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
    static void Shutdown();

    // A snapshot of the list, head first.
    static std::queue<std::shared_ptr<GameFrameModule>> GetAllModule();

    static bool IsStarted() { return isStarted_; }
    static const ModuleList& Modules() { return moduleList_; }

    // Run at the end of every Shutdown.
    static inline platform::Event<void()> disposableActions;

    // The collection's menu scene, and whether the next entry of the boot scene returns to the menu.
    static inline std::string GameMenuSceneName;
    static inline bool IsGoGameMenu = false;
    // 2 for each game whose asset pack was asked for and has not arrived yet.
    static inline std::map<std::string, int> AssetPackStates;
    // The asset-pack info table by game name; absent until it is read.
    static inline std::optional<std::map<std::string, GameInfo>> GameInfoTable;
    static inline int HomeUIEnterCount = 0;

    // Leaves the running game for this engine's game appName through the boot scene, once the transition
    // curtain has come down; a menu scene name that is not empty becomes the collection's menu scene.
    static void StartGame(const std::string& appName, const std::string& gameMenuScene);
    // Leaves the running game for the collection's menu, once the curtain has come down.
    static void BackToGameGameMenu();
    // Leaves the running game for a game of another engine, which the boot scene asks the SDK to show.
    static void StartOtherEngineGame(int engineType, const std::string& gameName);
    static void EnterHomeUI();
    // The settings every game runs with: the SDK bridge, 60 frames a second, a screen that never sleeps.
    static void CommonSettings();
    // Pauses or resumes the game as its own request, which focus changes cannot lift; the time scale goes to
    // 0 or back to 1 when asked.
    static void PauseGame(bool isPause, bool changeTimeScale);
    static bool IsPauseGame();
    // 0 when the game's asset pack is not on the device, 1 when it is ready, 2 while it downloads.
    static int GetGameAssetState(const std::string& gameName);
    // Asks the SDK for the game's asset pack unless the game has none or it is on the device already.
    static void DownGameAsset(const std::string& gameName);
    // Disable when the table is absent or does not name the game.
    static GPAssetPackType GetAssetPackType(const std::string& gameName);
    // Reads the packaged asset-pack info table; a missing or damaged table stops the boot.
    static platform::Routine LoadGameInfoConfig();
    // The table's text: a JSON array of rows, the first of several rows of one name winning. A text that is
    // not such an array leaves the table as it was and answers the problem.
    static std::optional<std::string> ReadGameInfoConfig(const std::string& text);

    // The collection's state back to that of a fresh process (tests).
    static void ResetCollectionState();

private:
    static GameFrameModule& FindOrCreateModule(std::type_index type);
    static GameFrameModule* FindModule(std::type_index type);
    static GameFrameModule& CreateModule(std::type_index type);
    static void ShutdownModule(std::type_index type);
    static void ShutdownOrWarn(GameFrameModule& module);
    // Walks the list from head to tail; a walk stops when the list is cleared or loses a module under it.
    static void ForEachModule(const std::function<void(GameFrameModule&)>& step);

    static inline ModuleList moduleList_;
    static inline bool isStarted_ = false;
    static inline unsigned listGeneration_ = 0;
};

}  // namespace framework
