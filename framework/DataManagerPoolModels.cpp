/*
 * Forwards the calls of the player data interface to the DataManagerPool singleton and keeps no
 * state of its own. Each call asks the pool afresh, so models added later are included and an
 * emptied pool gives empty results.
 */
#include "framework/DataManagerPoolModels.h"

#include "framework/DataManagerBase.h"
#include "framework/DataManagerPool.h"

namespace framework {

std::vector<std::string> DataManagerPoolModels::AutoSynDataKeys() const {
    std::vector<std::string> keys;
    for (const DataManagerBase* model : DataManagerPool::Instance().Models())
        if (model->IsAutoSyn) keys.push_back(model->DataKey());
    return keys;
}

void DataManagerPoolModels::OnServerTime(std::int64_t serverTime) {
    for (DataManagerBase* model : DataManagerPool::Instance().Models()) model->OnServerTime(serverTime);
}

// Runs OnInit again on the existing objects instead of creating new ones, so a synchronised
// model's OnInit must replace its earlier state and bear being called repeatedly.
void DataManagerPoolModels::ReloadAutoSynModels() {
    for (DataManagerBase* model : DataManagerPool::Instance().Models())
        if (model->IsAutoSyn) model->OnInit();
}

void DataManagerPoolModels::UploadModels(const std::vector<std::string>& keys) {
    DataManagerPool::Instance().UploadModels(keys);
}

void DataManagerPoolModels::OnServerData(const std::string& key, const std::string& json) {
    DataManagerPool::Instance().OnServerData(key, json);
}

void DataManagerPoolModels::SetSaveDisabled(bool disabled) { DataManagerPool::SetSaveDisabled(disabled); }

}  // namespace framework
