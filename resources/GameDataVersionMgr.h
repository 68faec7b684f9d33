#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/DataVersionInfo.h"
#include "resources/PlayerDataItem.h"

namespace resources {

// Keeps the local version of every synced data key, bumps it whenever its model is saved and, after a login,
// compares the local table with the server's: keys on which the server is ahead are downloaded into the
// models, keys on which the device is ahead are uploaded. A forced download takes every server key; a forced
// upload (the first login of a device that played offline) sends every local key and moves the offline files
// into the account's folder. The sync ends, with "GF_LoginSynDataOver", once every download has arrived and
// every upload is confirmed; it never times out.
class GameDataVersionMgr {
public:
    // The version table, an enciphered local file in the player's data folder.
    static constexpr const char* kVersionFileName = "GameDataVer";

    // The sync's uploads go through the models' own saving (true) or are read from their files (false).
    static inline bool IsUseOldDataUpload = true;

    static GameDataVersionMgr& Instance();
    // Forgets the singleton (a fresh process, tests).
    static void Reset();

    // Starts a sync for the logged-in user; isFocusUpdate asks for a forced download, isNewPlayer says the
    // account is new on the server.
    void UserLogin(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer);
    // Bumps one key's local version (a new key's first save gives 0) and saves the table.
    void AddGameVer(const std::string& key);
    // Asks the server for these keys' data.
    void RequestGameData(const std::vector<std::string>& keys);

    // The server's answers.
    void OnServerVersions(const std::map<std::string, int>& versions);
    void OnPlayerData(const std::vector<PlayerDataItem>& items);
    void OnUploadSuccess(const std::map<std::string, int>& versions);

    // A version table's text: its entries, or none when the text is not such a table.
    static std::optional<std::vector<DataVersionInfo>> ParseVersionTable(const std::string& text);

    bool IsSyncing() const { return isSyncing_; }
    const std::vector<std::string>& NeedDownload() const { return needDownload_; }
    const std::vector<std::string>& NeedUpload() const { return needUpload_; }
    // The local version of a key, or none.
    std::optional<int> LocalVersion(const std::string& key) const;

private:
    using Table = std::map<std::string, std::shared_ptr<DataVersionInfo>>;

    void LoadLocalVersions(const std::string& uid);
    void SaveLocalVersions();
    void CompareVersions();
    void StartTransfers();
    void CheckSyncFinished();
    void FinishSync();
    void MoveOfflineFile(const std::string& key) const;

    Table localVersions_;
    Table serverVersions_;
    // The entries of localVersions_ as last written to the file; they are the same objects.
    std::vector<std::shared_ptr<DataVersionInfo>> versionList_;
    std::vector<std::string> needDownload_;
    std::vector<std::string> needUpload_;
    bool isSyncing_ = false;
    bool forceDownload_ = false;
    bool forceUpload_ = false;
};

}  // namespace resources
