#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace framework {

// Where the system keeps its files: every local folder, derived once from the engine's persistent data folder
// (EngineFolders), under the root "LocalFile/". The game's and the player's folders follow the running game's
// name and the logged-in user id when they are recomputed. Every folder text ends with "/". A game name or
// user id that is not a plain path component never becomes a folder: the folder that needs it stays "".
class GamePath {
public:
    static constexpr const char* PlatformFolder = "Android";

    static GamePath& Instance();
    // Forgets the singleton, so that the next Instance() derives the folders again (a fresh process, tests).
    static void Reset();

    const std::string& RootPath() const { return RootPath_; }
    const std::string& LogPath() const { return LogPath_; }
    const std::string& UserDataPath() const { return UserDataPath_; }
    const std::string& StreamingAssetsPath() const { return StreamingAssetsPath_; }
    const std::string& MineGameDataBasePath() const { return MineGameDataBasePath_; }
    const std::string& MineGameDataPath() const { return MineGameDataPath_; }
    const std::string& PatchMainfestPath() const { return PatchMainfestPath_; }
    const std::string& PatchAseetsPath() const { return PatchAseetsPath_; }

    // Recomputes the game's folders, creates them, then prepares the patch folders.
    void FindMineGamePath();
    // Recomputes the game's folders from the current game name and user id without creating anything.
    void ReshMineGameDataPath();
    void CreateUserFolder(std::string_view userId);
    static std::string GetXcodeIosPath();
    // The path with the logged-in user id, where it is a folder's name, written as "***": log lines and the
    // crash report built from them must not carry the id.
    static std::string MaskUserId(std::string_view path);

private:
    GamePath();
    void InitPaths();
    void InitStreamingAssetsPath();
    void InitPatchPaths();
    static bool CheckedGameName(std::string& name);

    bool isInitialized_ = false;
    std::string RootPath_;
    std::string LogPath_;
    std::string assetsDataPath_;
    std::string UserDataPath_;
    std::string StreamingAssetsPath_;
    std::string MineGameDataPath_;
    std::string MineGameDataBasePath_;
    std::string PatchMainfestPath_;
    std::string PatchAseetsPath_;
};

}  // namespace framework
