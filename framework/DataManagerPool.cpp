/*
 * Owns the running game's models and drives them from creation to release. OnInit fills the list
 * and then installs the adapter through which PlayerDataModels reaches this pool; saves, uploads
 * and server data walk that list and pick models by class or data key. OnRelease saves once more
 * before it empties the list.
 */
#include "framework/DataManagerPool.h"

#include <exception>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/DataManagerPoolModels.h"
#include "framework/ModelRegister.h"
#include "framework/TypeRegistration.h"
#include "platform/Log.h"
#include "platform/TypeInfo.h"

namespace framework {
namespace {

// Player data stays out of the log: a line names the size of a text, never its content.
std::string Summary(const std::string& json) {
    return std::to_string(json.size()) + " bytes";
}

}  // namespace

DataManagerPool& DataManagerPool::Instance() {
    static DataManagerPool pool;
    return pool;
}

void DataManagerPool::OnInit() {
    isSaveDisabled_ = false;
    models_.clear();
    // Set before the models are created because GetModel finds nothing without it; a model's
    // OnInit can so look up the models stored before it.
    initialised_ = true;
    RegisterModels();
    PlayerDataModels::Install(std::make_shared<DataManagerPoolModels>());
    CLog::LogCode("初始化DataManagerPool完成");
}

void DataManagerPool::RegisterModels() {
    const std::string game = AppSetting::MineGameName();
    for (const platform::TypeInfo* info : platform::TypeRegistry::DerivedFrom<DataManagerBase>()) {
        const ModelRegister* mark = ModelRegister::Find(info->type);
        if (!mark || mark->GameName != game) continue;
        auto model = platform::TypeRegistry::Create<DataManagerBase>(*info);
        if (!model) continue;
        // Set before OnInit, since the flag is passed along when a model reads its local file.
        model->IsAutoSyn = mark->AutoSyn;
        DataManagerBase& created = *model;
        Store(info->type, std::move(model));
        // The reference outlives the move into the list: the list holds pointers, and its growth
        // does not move the models themselves.
        created.OnInit();
    }
}

void DataManagerPool::AddModel(std::unique_ptr<DataManagerBase> model) {
    if (!model) return;
    const DataManagerBase& added = *model;
    const std::type_index type(typeid(added));
    for (const auto& entry : models_) {
        // A rejected model is destroyed on return, as the pool has taken ownership of it by then.
        if (entry.first != type) continue;
        CLog::Error("已添加过数据管理器:", model->ToString());
        return;
    }
    DataManagerBase* stored = model.get();
    Store(type, std::move(model));
    stored->OnInit();
}

void DataManagerPool::Store(std::type_index type, std::unique_ptr<DataManagerBase> model) {
    models_.emplace_back(type, std::move(model));
}

DataManagerBase* DataManagerPool::GetModel(const platform::TypeInfo* type) const {
    if (!type) {
        CLog::Error("类型为null");
        return nullptr;
    }
    return GetModel(type->type);
}

// The class must match exactly; asking for a base class does not find a derived model. The
// static_cast in the GetModel template rests on this.
DataManagerBase* DataManagerPool::GetModel(std::type_index type) const {
    if (initialised_)
        for (const auto& entry : models_)
            if (entry.first == type) return entry.second.get();
    CLog::Error("未找到[" + TypeFullName(type) + "]数据管理器");
    return nullptr;
}

void DataManagerPool::SaveData() {
    if (isSaveDisabled_) {
        platform::Log::Warning("数据存储功能被禁用了");
        return;
    }
    // The loop walks the live list, so an OnSave must not add a model: growth of the list would
    // invalidate the loop.
    for (const auto& entry : models_) SaveOne(*entry.second);
}

// The exception ends here, which lets the loops in SaveData and UploadModels go on to the next
// model.
void DataManagerPool::SaveOne(DataManagerBase& model) {
    try {
        model.OnSave();
    } catch (const std::exception& error) {
        platform::Log::Error("保存数据[" + model.DataKey() + "]时发生异常=" + error.what());
    }
}

void DataManagerPool::OnRelease() {
    // Saving is enabled first, as SaveData would otherwise return early and the last state would
    // be lost with the models.
    isSaveDisabled_ = false;
    SaveData();
    for (const auto& entry : models_) entry.second->OnRelease();
    models_.clear();
    PlayerDataModels::Install(nullptr);
}

void DataManagerPool::SetSaveDisabled(bool disabled) {
    platform::Log::Warning(disabled ? "禁用数据存储" : "激活数据存储");
    isSaveDisabled_ = disabled;
}

void DataManagerPool::OnServerData(const std::string& key, const std::string& json) {
    CLog::LogCode("接收到服务器回传数据Key[" + key + "] Info[" + Summary(json) + "]");
    for (const auto& entry : models_) {
        DataManagerBase& model = *entry.second;
        if (model.DataKey() != key) continue;
        model.UpdateDataCallBack(json);
        // Writes the server's text directly rather than through SaveLocalData, so taking over
        // server data neither bumps the version nor uploads it again.
        model.WriteLocalFile(json);
    }
}

// Local saving is switched back on whatever the model's save does, so that one failing upload cannot leave
// the model unsaved for the rest of the session.
void DataManagerPool::UploadModels(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        for (const auto& entry : models_) {
            DataManagerBase& model = *entry.second;
            if (model.DataKey() != key) continue;
            CLog::Log("Login:账号数据同步 ------需要上传数据[" + key + "]");
            // Makes SaveLocalData skip the file and the version entry. The disabled switch is not
            // consulted here, so uploads work while SaveData is switched off.
            model.IsLocalSave = false;
            SaveOne(model);
            model.IsLocalSave = true;
            break;
        }
    }
}

// The list is a copy, but the pointers are borrowed: they hold until OnInit or OnRelease clears
// the pool.
std::vector<DataManagerBase*> DataManagerPool::Models() const {
    std::vector<DataManagerBase*> result;
    for (const auto& entry : models_) result.push_back(entry.second.get());
    return result;
}

}  // namespace framework
