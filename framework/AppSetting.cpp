/*
 * Holds process-wide settings in static fields and builds folder paths on demand, so the paths
 * follow the engine's current folders and the game name. A routine reads the project settings file
 * and passes either its text or an error to one handler, which records the outcome. Reset puts the
 * shared state back to its defaults.
 */
#include "framework/AppSetting.h"

#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FileManager.h"
#include "framework/GamePath.h"
#include "framework/ResourcesBridge.h"
#include "framework/StringTools.h"
#include "platform/ProcessState.h"

namespace framework {

std::string AppSetting::MineGameName() {
    // An empty stored name counts as unset, so storing "" brings back the folder-derived name.
    if (mineGameName_ && !mineGameName_->empty()) return *mineGameName_;
    const auto pieces = StringTools::SplitStr(EngineFolders::Current().dataPath, '/');
    if (!pieces || pieces->size() < 2) return "";
    // The second-last piece is the parent folder: "/games/Demo/Data" gives "Demo", which is then
    // kept for later calls.
    mineGameName_ = (*pieces)[pieces->size() - 2];
    return *mineGameName_;
}

void AppSetting::SetMineGameName(const std::string& name) {
    mineGameName_ = name;
}

std::string AppSetting::PlatformName() {
    return GamePath::PlatformFolder;
}

std::string AppSetting::PersistentDataPath() {
    return EngineFolders::Current().persistentDataPath + "/" + PlatformName() + "/";
}

std::string AppSetting::PersistentDataURL() {
    return "file:///" + PersistentDataPath();
}

std::string AppSetting::DataPath() {
    return EngineFolders::Current().dataPath + "/";
}

std::string AppSetting::StreamingAssetsPath() {
    return EngineFolders::Current().streamingAssetsPath + "/" + PlatformName() + "/" +
           ResourcesBridge::Get().KeywordValue(MineGameName()) + "/";
}

platform::Routine AppSetting::LoadProjectSetting() {
    if (isProjectSettingLoaded_) co_return;
    const std::string path = EngineFolders::Current().streamingAssetsPath + "/" + ProjectSettingFile;
    CLog::LogCode("加载工程配置表=" + path);
    auto& files = FileManager::Instance();
    if (!files.IsFileExists(path)) {
        OnProjectSettingLoaded(std::nullopt, "file not found: " + path);
        co_return;
    }
    std::string text;
    try {
        text = files.ReadFileText(path);
    } catch (const std::exception& error) {  // unreadable, or larger than any setting file
        OnProjectSettingLoaded(std::nullopt, error.what());
        co_return;
    }
    OnProjectSettingLoaded(text, "");
}

void AppSetting::OnProjectSettingLoaded(const std::optional<std::string>& text, const std::string& error) {
    // Set before parsing, so a missing or malformed file also counts as loaded and
    // LoadProjectSetting does not try again until Reset.
    isProjectSettingLoaded_ = true;
    projectSettingError_.reset();
    std::string failure = error;
    if (text) {
        try {
            projectSetting_ = ProjectSetting::Parse(*text);
            CLog::LogCode("加载工程配置表成功" + *text);
            return;
        } catch (const std::exception& parseError) {
            // A parse failure joins the path of a read failure, and both end in the stored error
            // and the warnings.
            failure = parseError.what();
        }
    }
    projectSettingError_ = failure;
    CLog::Warning("未加载成功工程配置表，如不需要请忽略");
    CLog::Warning(failure);
}

QUELLMOOR_PROCESS_STATE(AppSetting, [] { AppSetting::Reset(); });

// Repeats the initial values in the class declaration; a new static field must be added here too.
void AppSetting::Reset() {
    IsPortrait = false;
    isHeightCtrWidthFixedWidth = true;
    IsBangs = false;
    BangsPixel = 0.0f;
    GameId = 0;
    mineGameModel = MineGameModel::None;
    mineGameModelName = "None";
    IsVersionPackage = false;
    IsIgnoreSDK = false;
    appBuildTestApkVer.reset();
    mineGameName_.reset();
    // Zero matches no enumerator, as they start at 1, and so marks a platform not yet set.
    platformType_ = static_cast<EReleasePlatform>(0);
    isReleaseAB_ = false;
    isGameColletion_ = false;
    projectSetting_.reset();
    isProjectSettingLoaded_ = false;
    projectSettingError_.reset();
}

}  // namespace framework
