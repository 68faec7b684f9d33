/*
 * Runs the data sync that follows a login. UserLogin picks the mode, loads the local version table
 * and asks for the server's versions; OnServerVersions then fills the download and upload lists
 * and starts the transfers. OnPlayerData and OnUploadSuccess strike keys off those lists, and when
 * both are empty the table is saved and the end is announced. The local table and versionList_
 * share their entries, so a version set through one shows in the other.
 */
#include "resources/GameDataVersionMgr.h"

#include <algorithm>
#include <exception>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "framework/EncryptedFileStore.h"
#include "framework/FileManager.h"
#include "framework/FilePathHelper.h"
#include "framework/GamePath.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/PlayerDataModels.h"
#include "framework/UserDataPrefs.h"
#include "framework/Utility.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Value.h"
#include "resources/DataSyncReporter.h"
#include "resources/HttpManager.h"

namespace resources {
namespace {

using framework::CLog;

// Holds the one instance in a function-local static, so it exists before its first use whatever
// the order of static initialisation.
std::unique_ptr<GameDataVersionMgr>& Slot() {
    static std::unique_ptr<GameDataVersionMgr> instance;
    return instance;
}

// Removes every occurrence of the key; a key that is not in the list changes nothing.
void Erase(std::vector<std::string>& keys, const std::string& key) {
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

std::string Flag(bool value) {
    return platform::Value(value).ToString();
}

}  // namespace

// Makes the object on first use and again after Reset. Reset destroys the old one, so a reference
// kept across it dangles; call Instance afresh instead.
GameDataVersionMgr& GameDataVersionMgr::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<GameDataVersionMgr>();
    return *slot;
}

// The upload switch is a static member outside the instance, so Reset alone would leave it as it
// was.
QUELLMOOR_PROCESS_STATE(GameDataVersionMgr, [] {
    GameDataVersionMgr::Reset();
    GameDataVersionMgr::IsUseOldDataUpload = true;
});

void GameDataVersionMgr::Reset() {
    Slot().reset();
}

// Only starts the sync: the comparison waits for OnServerVersions, and isSyncing_ is not set
// before StartTransfers. Until then the models may already have been reloaded and the local table
// replaced.
void GameDataVersionMgr::UserLogin(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer) {
    DataSyncReporter::ReportLoginStartSynData(uid, isFocusUpdate, isNewPlayer);
    platform::Log::Info(
        framework::Utility::Text::Format("GameData:开始数据同步：Uid={0} IsNewPlayer={1} IsFocusUpdate={2}",
                                         uid, Flag(isNewPlayer), Flag(isFocusUpdate)));
    forceDownload_ = isFocusUpdate;

    const std::string uidText = std::to_string(uid);
    // The old id must be read before SetLoginUserID overwrites it, or a change of user would go
    // unnoticed and the models would keep the former user's data.
    const std::string previous = framework::GlobalData::LoginUserID();
    bool reload = false;
    if (previous == uidText) {
        platform::Log::Info("GameData:和上次登陆ID一样 不用刷新内存数据");
    } else {
        DataSyncReporter::ReportLoginSynDataChangeUser(previous);
        platform::Log::Info("GameData:上次登陆的UserID:" + previous);
        reload = true;
    }
    framework::GlobalData::SetLoginUserID(uidText);

    if (forceDownload_) {
        DataSyncReporter::ReportLoginFocusUpdate();
        platform::Log::Warning("GameData:强制下载数据");
        reload = true;
    }
    framework::GamePath::Instance().ReshMineGameDataPath();

    // The instance outlives a login, so a forced upload left over from an earlier one has to be
    // cleared before this one is judged.
    forceUpload_ = false;
    platform::Log::Info("GameData:IsSynLocalData：" +
                        std::to_string(framework::GlobalData::IsSynLocalData()));
    if (framework::GlobalData::IsSynLocalData() == 0 && isNewPlayer) {
        // The models keep the offline state that is about to be uploaded.
        DataSyncReporter::ReportLoginFocusUpload();
        forceUpload_ = true;
        platform::Log::Warning("GameData:强制上传数据");
    } else if (reload) {
        platform::Log::Info("GameData:刷新一下内存数据");
        framework::PlayerDataModels::Current().ReloadAutoSynModels();
    }

    LoadLocalVersions(uidText);
    // OnServerVersions adds to this table without emptying it, so keys from an earlier login would
    // otherwise take part in the new comparison.
    serverVersions_.clear();
    HttpManager::Instance().RequestAllGameDataVer();
}

// One entry that cannot be converted throws and rejects the whole table, so the caller gets either
// a full list or none. An empty array is a valid table with no entries.
std::optional<std::vector<DataVersionInfo>> GameDataVersionMgr::ParseVersionTable(const std::string& text) {
    try {
        const nlohmann::json table = nlohmann::json::parse(text);
        if (!table.is_array()) return std::nullopt;
        std::vector<DataVersionInfo> entries;
        for (const auto& entry : table) entries.push_back(entry.get<DataVersionInfo>());
        return entries;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A missing or unreadable table is rebuilt from the models, every version at -1.
void GameDataVersionMgr::LoadLocalVersions(const std::string& uid) {
    framework::GamePath::Instance().CreateUserFolder(uid);
    const std::string text = framework::EncryptedFileStore::ReadLocalDataFile(kVersionFileName, true);
    // Emptied before the file is looked at, so a missing or unreadable file leaves no entry of the
    // previous user and the loop over the model keys below fills in the whole table.
    localVersions_.clear();
    if (text.empty()) {
        CLog::Warning("Login:用户[" + uid + "] 本地为拥有版本文件");
    } else if (const auto entries = ParseVersionTable(text)) {
        for (const auto& entry : *entries)
            localVersions_[entry.dataKey] = std::make_shared<DataVersionInfo>(entry);
    } else {
        CLog::Error("Login:用户[" + uid + "] 本地版本文件无法读取，按模型重建");
    }
    const auto keys = framework::PlayerDataModels::Current().AutoSynDataKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& key : keys)
        if (!localVersions_.count(key))
            localVersions_[key] = std::make_shared<DataVersionInfo>(DataVersionInfo{key, -1});
    // Drops entries that no model answers for. Without this, a key left in an old file would be
    // listed for upload whenever the server lacks it.
    std::erase_if(localVersions_, [&](const auto& entry) { return !known.count(entry.first); });
    // Besides writing the file, this builds versionList_, which OnPlayerData searches; it must
    // come after the table has its final entries.
    SaveLocalVersions();
}

// Rebuilds versionList_ with the table's own pointers, not copies, so it has to run after an entry
// is added or replaced. It writes the complete table each time.
void GameDataVersionMgr::SaveLocalVersions() {
    versionList_.clear();
    nlohmann::json table = nlohmann::json::array();
    for (const auto& [key, entry] : localVersions_) {
        versionList_.push_back(entry);
        table.push_back(*entry);
    }
    framework::EncryptedFileStore::SaveLocalDataFile(kVersionFileName, table.dump(), true);
}

void GameDataVersionMgr::AddGameVer(const std::string& key) {
    if (key.empty()) {
        CLog::Error("GameData:AddGameVer时，DataKey为空");
        return;
    }
    // The lookup inserts a null pointer for an unknown key, which the next line replaces with an
    // entry at -1; the increment then makes it 0. A known key at 4 becomes 5.
    auto& entry = localVersions_[key];
    if (!entry) entry = std::make_shared<DataVersionInfo>(DataVersionInfo{key, -1});
    ++entry->versionNumber;
    SaveLocalVersions();
}

// None means the key is not in the table; -1 means it is there but has no saved version yet.
std::optional<int> GameDataVersionMgr::LocalVersion(const std::string& key) const {
    const auto found = localVersions_.find(key);
    if (found == localVersions_.end()) return std::nullopt;
    return found->second->versionNumber;
}

void GameDataVersionMgr::RequestGameData(const std::vector<std::string>& keys) {
    HttpManager::Instance().RequestGameData(keys);
}

void GameDataVersionMgr::OnServerVersions(const std::map<std::string, int>& versions) {
    for (const auto& [key, version] : versions)
        serverVersions_[key] = std::make_shared<DataVersionInfo>(DataVersionInfo{key, version});
    CompareVersions();
}

// Rebuilds both lists from nothing and goes straight on to the transfers. The forced download is
// tested first, so it wins if both flags are set.
void GameDataVersionMgr::CompareVersions() {
    needDownload_.clear();
    needUpload_.clear();
    if (forceDownload_) {
        for (const auto& [key, entry] : serverVersions_) needDownload_.push_back(key);
    } else if (forceUpload_) {
        for (const auto& [key, entry] : localVersions_) {
            needUpload_.push_back(key);
            CLog::Warning("GameData:触发老用户数据绑定,强制上传本地数据");
        }
    } else {
        // With local 3 and server 5 the key is downloaded, with local 5 and server 3 it is
        // uploaded, and equal versions move nothing. A key known to one side alone goes to the
        // other, even a local one at -1.
        for (const auto& [key, server] : serverVersions_) {
            const auto local = localVersions_.find(key);
            if (local == localVersions_.end() || local->second->versionNumber < server->versionNumber)
                needDownload_.push_back(key);
        }
        for (const auto& [key, local] : localVersions_) {
            const auto server = serverVersions_.find(key);
            if (server == serverVersions_.end() || server->second->versionNumber < local->versionNumber)
                needUpload_.push_back(key);
        }
    }
    StartTransfers();
}

void GameDataVersionMgr::StartTransfers() {
    isSyncing_ = true;
    // With nothing to transfer no answer will come to end the sync, so it has to be ended here.
    // The flag is set first because FinishSync clears it.
    CheckSyncFinished();
    if (!needDownload_.empty()) {
        DataSyncReporter::ReportLoginSynDataNeedUpdateData(needDownload_);
        RequestGameData(needDownload_);
    }
    if (needUpload_.empty()) return;
    DataSyncReporter::ReportLoginSynDataNeedUploadData(needUpload_);
    if (IsUseOldDataUpload) {
        framework::PlayerDataModels::Current().UploadModels(needUpload_);
        return;
    }
    // These calls queue the texts in HttpManager, which sends them together a few frames later, so
    // the loop does not make one request per key.
    for (const auto& key : needUpload_) {
        HttpManager::Instance().RequestUploadGameData(
            key, framework::EncryptedFileStore::ReadLocalDataFile(key, true));
        CLog::Log("Login:需要上传数据[" + key + "]");
    }
}

// Data goes to the models even outside a sync, as when a single key was asked for; the lists and
// versions are touched only during one.
void GameDataVersionMgr::OnPlayerData(const std::vector<PlayerDataItem>& items) {
    for (const auto& item : items) {
        framework::PlayerDataModels::Current().OnServerData(item.dataKey, item.JsonData);
        if (!isSyncing_) continue;
        // Struck off before the version is checked, so an answer with version -1 or without a
        // local entry cannot keep the sync waiting.
        Erase(needDownload_, item.dataKey);
        const auto entry = std::find_if(versionList_.begin(), versionList_.end(),
                                        [&](const auto& info) { return info->dataKey == item.dataKey; });
        // versionList_ shares its objects with localVersions_, so the version set below reaches
        // the table; FinishSync writes it to the file.
        if (entry == versionList_.end()) continue;
        if (item.versionNumber == -1) {
            CLog::Warning(
                framework::Utility::Text::Format("GameData:数据[{0}]版本号异常[{1}]", item.dataKey, -1));
            continue;
        }
        (*entry)->versionNumber = item.versionNumber;
    }
    if (isSyncing_) CheckSyncFinished();
}

void GameDataVersionMgr::OnUploadSuccess(const std::map<std::string, int>& versions) {
    if (!isSyncing_) return;
    for (const auto& [key, version] : versions) {
        CLog::Log("GameData:数据上传成功" + key);
        Erase(needUpload_, key);
        const auto local = localVersions_.find(key);
        // Takes over the version the server confirmed, so the next login finds both sides equal
        // and does not upload the key again.
        if (local != localVersions_.end()) local->second->versionNumber = version;
        // Only a key of one of the models names a file: the answer's keys come from outside.
        if (forceUpload_ && local != localVersions_.end()) MoveOfflineFile(key);
    }
    CheckSyncFinished();
}

// The offline file replaces the account's copy of it.
void GameDataVersionMgr::MoveOfflineFile(const std::string& key) const {
    try {
        if (!framework::FilePathHelper::IsPlainPathComponent(key))
            throw std::invalid_argument("数据键不能用作文件名");
        const auto& paths = framework::GamePath::Instance();
        const std::string source = paths.MineGameDataBasePath() + key + ".txt";
        const std::string target = paths.MineGameDataPath() + key + ".txt";
        CLog::Log("源路径：" + source);
        CLog::Log("目标路径：" + target);
        auto& files = framework::FileManager::Instance();
        if (!files.IsFileExists(source)) throw std::runtime_error("源文件不存在");
        files.CopyFile(source, target);
    } catch (const std::exception& failure) {
        CLog::Error(std::string("离线数据覆盖账号数据发生错误：") + failure.what());
    }
}

// Does nothing while either list still holds a key, so it can be called after each answer.
void GameDataVersionMgr::CheckSyncFinished() {
    if (!needDownload_.empty() || !needUpload_.empty()) return;
    if (forceUpload_) {
        platform::Log::Info("Login:账号数据同步 强制上传数据完成，把本地数据标识成无法再次绑定");
        // Marks the offline data as bound once the uploads are confirmed; a later login then finds
        // a value other than 0 and does not force the upload again.
        framework::GlobalData::SetIsSynLocalData(1);
        framework::UserDataPrefs::OnSave();
    }
    FinishSync();
}

// The flag is cleared and the table saved before the message goes out, so a listener that asks
// IsSyncing gets false and one that reads the file finds the new versions.
void GameDataVersionMgr::FinishSync() {
    DataSyncReporter::ReportLoginSynDataActionSucess();
    isSyncing_ = false;
    SaveLocalVersions();
    platform::Log::Info("Login:同步数据完成");
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::LoginSynDataOver);
}

}  // namespace resources
