#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// One analytics record at each step of a player-data sync, each with the user id of the sync in progress.
class DataSyncReporter {
public:
    // Stores the uid as the sync's user id first.
    static void ReportLoginStartSynData(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer);
    static void ReportLoginSynDataChangeUser(const std::string& lastUid);
    static void ReportLoginFocusUpdate();
    static void ReportLoginFocusUpload();
    static void ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataActionSucess();

    // Every key followed by "*": "A*B*".
    static std::string JoinKeys(const std::vector<std::string>& keys);
    static const std::string& CurrentUid() { return currentUid_; }

private:
    static inline std::string currentUid_;
};

}  // namespace resources
