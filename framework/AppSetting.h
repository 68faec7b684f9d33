#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ProjectSetting.h"
#include "platform/Routine.h"

namespace framework {

enum class MineGameModel { None = 0, LevelModel = 1, InterminableModel = 2, PVPModel = 3, Customize = 4 };
enum class EReleasePlatform { RPAndroid = 1, RPGoogle = 2, RPIOS = 3, RPWebGL = 4 };

// The application's settings: fixed folder and file names, the running game's name and mode, build flags,
// the derived packaged and persistent paths, and the project settings read once from "ProjectSetting.json".
class AppSetting {
public:
    static constexpr int GameFrameRate = 60;
    static constexpr const char* ExtName = ".engine3d";
    static constexpr const char* UIAtlasDir = "UIAtlas/";
    static constexpr const char* ConfigBundleDir = "Data/Config/";
    static constexpr const char* FGUIBundleDir = "FGUI/";
    static constexpr const char* ABFiles = "ABFiles.txt";
    static constexpr const char* VersionFile = "Version.txt";
    static constexpr const char* BusinessModuleDir = "Script/UI/";
    static constexpr const char* CommonGameModule = "CommonGameModule";
    static constexpr const char* BundleResDir = "Assets/GameRes/BundleRes/";
    static constexpr const char* BundleArtResDir = "Assets/GameRes/ArtRes/";
    static constexpr const char* ProjectSettingFile = "ProjectSetting.json";
    static inline const std::vector<std::string> BundleArtResFolders = {"Textures", "Prefabs", "Materials",
                                                                        "Model"};

    static inline bool IsPortrait = false;
    static inline bool isHeightCtrWidthFixedWidth = true;
    static inline bool IsBangs = false;
    static inline float BangsPixel = 0.0f;
    static inline int GameId = 0;
    static inline MineGameModel mineGameModel = MineGameModel::None;
    static inline std::string mineGameModelName = "None";
    static inline bool IsVersionPackage = false;
    static inline bool IsIgnoreSDK = false;
    static inline std::optional<std::string> appBuildTestApkVer;

    // The running game's name; when none is stored, the name of the folder that holds the data folder.
    static std::string MineGameName();
    static void SetMineGameName(const std::string& name);
    static EReleasePlatform EPlatformType() { return platformType_; }
    static void SetEPlatformType(EReleasePlatform platform) { platformType_ = platform; }
    static bool IsReleaseAB() { return isReleaseAB_; }
    static void SetIsReleaseAB(bool value) { isReleaseAB_ = value; }
    static bool IsGameColletion() { return isGameColletion_; }
    static void SetIsGameColletion(bool value) { isGameColletion_ = value; }

    static const std::optional<ProjectSetting>& PSetting() { return projectSetting_; }
    static std::optional<ProjectSetting>& MutablePSetting() { return projectSetting_; }
    static bool IsProjectSettingLoaded() { return isProjectSettingLoaded_; }
    // Why the project settings could not be read; none while they are not loaded or were read.
    static const std::optional<std::string>& ProjectSettingError() { return projectSettingError_; }

    // Derived paths, each ending with "/".
    static std::string PlatformName();
    static std::string PersistentDataPath();
    static std::string PersistentDataURL();
    static std::string DataPath();
    static std::string StreamingAssetsPath();
    static std::string StreamingAssetsURL() { return StreamingAssetsPath(); }
    static std::string ABStreamingAssetsPath() { return StreamingAssetsPath(); }

    // Reads "ProjectSetting.json" from the streaming-assets folder once per process.
    static platform::Routine LoadProjectSetting();
    // The routine's work on the file's outcome: its text, or the error that kept it from being read.
    static void OnProjectSettingLoaded(const std::optional<std::string>& text, const std::string& error);

    // Back to the state of a fresh process (tests).
    static void Reset();

private:
    static inline std::optional<std::string> mineGameName_;
    static inline EReleasePlatform platformType_ = static_cast<EReleasePlatform>(0);
    static inline bool isReleaseAB_ = false;
    static inline bool isGameColletion_ = false;
    static inline std::optional<ProjectSetting> projectSetting_;
    static inline bool isProjectSettingLoaded_ = false;
    static inline std::optional<std::string> projectSettingError_;
};

}  // namespace framework
