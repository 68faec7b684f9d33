/*
 * Carries one model's JSON text between the model, its local file and the data server. A derived
 * OnSave hands its text to SaveLocalData, which writes the file, bumps the version and requests
 * the upload as the flags allow. DataKey ties the three places together.
 */
#include "framework/DataManagerBase.h"

#include "framework/DataServerLink.h"
#include "framework/EncryptedFileStore.h"
#include "framework/ResourcesBridge.h"
#include "framework/SdkBridge.h"
#include "framework/TypeRegistration.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(DataManagerBase, void);

namespace {

// The account types TryGame and OnlyLogin never write files.
bool AccountWritesFiles() {
    return ResourcesBridge::Get().WritesLocalDataFiles();
}

}  // namespace

// typeid on the object gives the derived class, so renaming a model class changes its file name
// and server key.
std::string DataManagerBase::DataKey() const {
    return TypeShortName(typeid(*this));
}

// The two flags act separately: with IsLocalSave off, a synchronised model is still uploaded, but
// its file and version stay as they are. DataManagerPool::UploadModels relies on this.
void DataManagerBase::SaveLocalData(const std::string& json) {
    const bool synced = IsAutoSyn && SdkBridge::Get().IsUseServer();
    if (IsLocalSave) {
        WriteLocalFile(json);
        if (synced) DataServerLink::Current().AddGameVer(DataKey());
    }
    if (synced) DataServerLink::Current().RequestUploadGameData(DataKey(), json);
}

std::string DataManagerBase::ReadLocalData() {
    return EncryptedFileStore::ReadLocalDataFile(DataKey(), IsAutoSyn);
}

void DataManagerBase::KeepLocalDataAside() {
    EncryptedFileStore::KeepLocalDataFileAside(DataKey(), IsAutoSyn);
}

void DataManagerBase::UpdataData(bool fromServer) {
    // The local file is read unless all three conditions hold, even when the caller asked for the
    // server.
    if (fromServer && IsAutoSyn && SdkBridge::Get().IsUseServer()) {
        DataServerLink::Current().DownloadGameData(DataKey());
        return;
    }
    UpdateDataCallBack(ReadLocalData());
}

void DataManagerBase::UpdateDataCallBack(const std::string& /*json*/) {}

void DataManagerBase::SynServerTime(std::int64_t /*serverTime*/) {}

void DataManagerBase::WriteLocalFile(const std::string& json) {
    if (AccountWritesFiles()) EncryptedFileStore::SaveLocalDataFile(DataKey(), json, IsAutoSyn);
}

std::string DataManagerBase::ToString() const {
    return TypeFullName(typeid(*this));
}

}  // namespace framework
