/*
 * Sends one named analytics record per step of a player-data sync. ReportLoginStartSynData stores
 * the user id in a static field that the other reports read, so it must come first; before it,
 * they send an empty id. The field is shared by the whole program, so only one sync can be tracked
 * at a time.
 */
#include "resources/DataSyncReporter.h"

#include "resources/ServerReports.h"

namespace resources {

void DataSyncReporter::ReportLoginStartSynData(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer) {
    currentUid_ = std::to_string(uid);
    // The flags go out as the numbers 1 and 0.
    ServerReports::NewReport("login_startsyndata", {{"login_uid", currentUid_},
                                                    {"login_isfocusupdate", isFocusUpdate ? 1 : 0},
                                                    {"login_isnewplayer", isNewPlayer ? 1 : 0}});
}

void DataSyncReporter::ReportLoginSynDataChangeUser(const std::string& lastUid) {
    // login_uid is the user of the running sync; login_lastuid comes from the caller.
    ServerReports::NewReport("login_SynDatachangeuser",
                             {{"login_uid", currentUid_}, {"login_lastuid", lastUid}});
}

void DataSyncReporter::ReportLoginFocusUpdate() {
    ServerReports::NewReport("login_focusupdate", {{"login_uid", currentUid_}});
}

void DataSyncReporter::ReportLoginFocusUpload() {
    ServerReports::NewReport("login_focusupload", {{"login_uid", currentUid_}});
}

void DataSyncReporter::ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys) {
    ServerReports::NewReport("login_synData_needUpdateData",
                             {{"login_uid", currentUid_}, {"login_keys", JoinKeys(keys)}});
}

void DataSyncReporter::ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys) {
    ServerReports::NewReport("login_syndata_needuploaddata",
                             {{"login_uid", currentUid_}, {"login_keys", JoinKeys(keys)}});
}

void DataSyncReporter::ReportLoginSynDataActionSucess() {
    ServerReports::NewReport("login_syndata_actionsuccess", {{"login_uid", currentUid_}});
}

// The separator also follows the last key: "gold" and "items" give "gold*items*", and an empty
// list gives an empty string.
std::string DataSyncReporter::JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += key + "*";
    return joined;
}

}  // namespace resources
