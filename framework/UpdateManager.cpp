#include "framework/UpdateManager.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/NextFreeId.h"
#include "platform/SceneObject.h"

namespace framework {
namespace {

constexpr const char* kObjectName = "UpdateManager";
// Above this the stored last id goes back to 0, so that numbering starts again from 1.
constexpr int kLastIdLimit = 2147483645;

template <class List>
bool EraseFirst(List& list, const UpdateManager::UpdateHandle& handle) {
    auto it = std::find(list.begin(), list.end(), handle);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

UpdateManager& UpdateManager::Instance() {
    if (instance_) return *instance_;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) object = platform::SceneObject::Create(kObjectName);
    UpdateManager* manager = object->GetComponent<UpdateManager>();
    if (!manager) manager = object->AddComponent<UpdateManager>();
    object->DontDestroyOnLoad();
    instance_ = manager;
    return *manager;
}

int UpdateManager::AddHandle(UpdateHandle handle) {
    auto& self = Instance();
    return self.Register(self.handleList_, std::move(handle));
}

int UpdateManager::AddForceHandle(UpdateHandle handle) {
    auto& self = Instance();
    return self.Register(self.forceHandleList_, std::move(handle));
}

int UpdateManager::AddFixedHandle(UpdateHandle handle) {
    auto& self = Instance();
    return self.Register(self.fixedUpdateHandle_, std::move(handle));
}

void UpdateManager::RemoveHandle(const UpdateHandle& handle) {
    auto& queue = Instance().removeHandleList_;
    if (std::find(queue.begin(), queue.end(), handle) == queue.end()) queue.push_back(handle);
}

void UpdateManager::RemoveHandleById(int id) {
    auto& queue = Instance().removeIdList_;
    if (std::find(queue.begin(), queue.end(), id) == queue.end()) queue.push_back(id);
}

void UpdateManager::AddUpdateData(int id, const std::string& actionName, const std::string& handle) {
    auto& labels = Instance().updateDataDict_;
    if (labels.contains(id)) {
        CLog::Error("重复添加：" + std::to_string(id));
        return;
    }
    labels.emplace(id, UpdateData{actionName, handle});
}

void UpdateManager::Update() {
    if (isPause) return;
    FlushRemovals();
    CallFirst(forceHandleList_, forceHandleList_.size());
    CallFirst(handleList_, handleList_.size());
}

void UpdateManager::FixedUpdate() {
    if (isPause) return;
    CallFirst(fixedUpdateHandle_, fixedUpdateHandle_.size());
}

int UpdateManager::NextId() {
    const int id =
        NextFreeId(lastHandleId_, [this](int candidate) { return indexDict_.contains(candidate); });
    lastHandleId_ = id > kLastIdLimit ? 0 : id;
    return id;
}

int UpdateManager::Register(std::deque<UpdateHandle>& list, UpdateHandle handle) {
    const int id = NextId();
    indexDict_.emplace(id, handle);
    list.push_back(std::move(handle));
    return id;
}

void UpdateManager::FlushRemovals() {
    for (int id : removeIdList_) {
        auto it = indexDict_.find(id);
        if (it == indexDict_.end()) continue;
        const UpdateHandle handle = it->second;
        Remove(handle);
        updateDataDict_.erase(id);
    }
    removeIdList_.clear();
    for (const auto& handle : removeHandleList_) Remove(handle);
    removeHandleList_.clear();
}

void UpdateManager::Remove(const UpdateHandle& handle) {
    if (!EraseFirst(handleList_, handle)) EraseFirst(forceHandleList_, handle);
    EraseFirst(fixedUpdateHandle_, handle);
    auto entry =
        std::find_if(indexDict_.begin(), indexDict_.end(), [&](const auto& e) { return e.second == handle; });
    if (entry != indexDict_.end()) indexDict_.erase(entry);
}

void UpdateManager::CallFirst(std::deque<UpdateHandle>& list, std::size_t count) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i]) list[i]();
    }
}

}  // namespace framework
