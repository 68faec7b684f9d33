/*
 * Builds the folder texts in two stages: the constructor derives and creates the fixed folders,
 * and FindMineGamePath later adds those of the current game and user. The stored texts do not
 * follow a new game name or login by themselves. ReshMineGameDataPath refreshes the game and
 * player folders, but only FindMineGamePath also refreshes the patch folders. A refused name
 * leaves an empty text, which CreateWhenMissing skips.
 */
#include "framework/GamePath.h"

#include <stdexcept>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FileManager.h"
#include "framework/FilePathHelper.h"
#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "platform/ProcessState.h"

namespace framework {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialised.
std::unique_ptr<GamePath>& Slot() {
    static std::unique_ptr<GamePath> instance;
    return instance;
}

void CreateWhenMissing(const std::string& folder) {
    if (!folder.empty()) FileManager::Instance().CheckDirection(folder);
}

// The logged-in user's id, as the global data keeps it in the user preferences.
std::string LoginUserID() {
    return UserDataPrefs::GetString(UserDataKey::LoginUserID);
}

}  // namespace

GamePath& GamePath::Instance() {
    auto& slot = Slot();
    // The private constructor rules out make_unique. If the constructor throws, the slot stays
    // empty and the next call tries again.
    if (!slot) slot.reset(new GamePath());
    return *slot;
}

QUELLMOOR_PROCESS_STATE(GamePath, [] { GamePath::Reset(); });

// Destroys the object, so references obtained earlier from Instance() or its getters must not be
// used afterwards.
void GamePath::Reset() {
    Slot().reset();
}

GamePath::GamePath() {
    if (!isInitialized_) InitPaths();
}

void GamePath::InitPaths() {
    if (isInitialized_) return;
    const std::string persistent = EngineFolders::Current().persistentDataPath;
    // An unset folder would put every file at the file-system root.
    if (persistent.empty()) throw std::logic_error("the persistent data folder is not set");
    // With "/data/app" as the persistent folder, the root becomes "/data/app/LocalFile/" and the
    // log folder "/data/app/LocalFile/Log/".
    const std::string base = persistent + "/";
    RootPath_ = base + "LocalFile/";
    LogPath_ = RootPath_ + "Log/";
    UserDataPath_ = RootPath_ + "UserData/";
    assetsDataPath_ = RootPath_ + "AssetsData/";
    InitStreamingAssetsPath();
    for (const auto* folder : {&RootPath_, &LogPath_, &UserDataPath_, &assetsDataPath_})
        CreateWhenMissing(*folder);
    isInitialized_ = true;
}

void GamePath::InitStreamingAssetsPath() {
    StreamingAssetsPath_ = EngineFolders::Current().streamingAssetsPath;
}

// The name is filled in even when the answer is false, so callers must test the result before they
// use it.
bool GamePath::CheckedGameName(std::string& name) {
    name = AppSetting::MineGameName();
    if (FilePathHelper::IsPlainPathComponent(name)) return true;
    CLog::Error("游戏名不能用作文件夹名，已拒绝[" + name + "]");
    return false;
}

// Game "g" and user "u1" give "g/" and "g/u1/" under the root. With nobody logged in both texts
// are "g/". A refused user id empties only the player's folder, while a refused game name empties
// both.
void GamePath::ReshMineGameDataPath() {
    std::string game;
    if (!CheckedGameName(game)) {
        MineGameDataBasePath_.clear();
        MineGameDataPath_.clear();
        return;
    }
    MineGameDataBasePath_ = RootPath_ + game + "/";
    const std::string user = LoginUserID();
    if (user.empty()) {
        MineGameDataPath_ = MineGameDataBasePath_;
    } else if (FilePathHelper::IsPlainPathComponent(user)) {
        MineGameDataPath_ = MineGameDataBasePath_ + user + "/";
    } else {
        CLog::Error("用户ID不能用作文件夹名，已拒绝");
        MineGameDataPath_.clear();
    }
}

void GamePath::FindMineGamePath() {
    ReshMineGameDataPath();
    CreateWhenMissing(MineGameDataPath_);
    CreateWhenMissing(MineGameDataBasePath_);
    InitPatchPaths();
}

// Patch folders lie under the assets data folder and depend on the game alone, so all users of a
// game share them.
void GamePath::InitPatchPaths() {
    std::string game;
    if (!CheckedGameName(game)) {
        PatchMainfestPath_.clear();
        PatchAseetsPath_.clear();
        return;
    }
    PatchMainfestPath_ = assetsDataPath_ + game + "/";
    PatchAseetsPath_ = assetsDataPath_ + game + "/Data/";
    CreateWhenMissing(PatchMainfestPath_);
    CreateWhenMissing(PatchAseetsPath_);
}

std::string GamePath::MaskUserId(std::string_view path) {
    const std::string user = LoginUserID();
    std::string masked(path);
    if (user.empty()) return masked;
    const std::string component = "/" + user;
    // The search resumes one character after the slash just handled, so the slash that ends one
    // match can begin the next: "/12/12" has both parts masked.
    for (auto at = masked.find(component); at != std::string::npos; at = masked.find(component, at + 1)) {
        const std::size_t end = at + component.size();
        if (end != masked.size() && masked[end] != '/') continue;
        masked.replace(at + 1, user.size(), "***");
    }
    return masked;
}

// Builds the path from the current game name and not from the stored folders, so it works before
// FindMineGamePath has run. It creates the folder but changes no stored path.
void GamePath::CreateUserFolder(std::string_view userId) {
    if (userId.empty()) {
        CLog::LogCode("创建用户文件夹失败，用户ID为空");
        return;
    }
    if (!FilePathHelper::IsPlainPathComponent(userId)) {
        CLog::Error("用户ID不能用作文件夹名，已拒绝");
        return;
    }
    std::string game;
    if (!CheckedGameName(game)) return;
    CreateWhenMissing(RootPath_ + game + "/" + std::string(userId) + "/");
}

std::string GamePath::GetXcodeIosPath() {
    CLog::Warning("当前平台不是IOS，此方法返回null");
    return "";
}

}  // namespace framework
