/*
 * Loads an asset package once and shares the result through a ResourcesInfo. Start queues the
 * loader with its module, LoadBundle runs the coroutine that opens the package, and Complete hands
 * the package to the info. The package reference taken by the load is released once, by Abandon
 * before that handover or by OnInfoUnloaded after it.
 */
#include "resources/AssetResLoader.h"

#include "platform/Log.h"
#include "resources/AssetPackageManager.h"
#include "resources/ResourcesModule.h"

namespace resources {

using AssetPackages::AssetPackageManager;

void AssetResLoader::Start() {
    ResLoader::Start();
    if (_hasError) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    switch (state) {
        case LoadState::State_None:
            // Set before queueing, so a second Start during the load falls into the Loading case
            // and does not queue the loader again.
            state = LoadState::State_Loading;
            if (auto owner = module.lock()) owner->EnqueueLoader(shared_from_this());
            break;
        case LoadState::State_Loading:
            break;  // the callers' handlers fire when the running load ends
        case LoadState::State_Error:
            Error();
            break;
        case LoadState::State_Complete:
            Complete();
            break;
    }
}

void AssetResLoader::LoadBundle() {
    auto owner = module.lock();
    // Without a live module or its component there is nothing to run the coroutine on, so the
    // state stays as it is.
    if (!owner || !owner->ResourcesMonoComponent()) return;
    platform::StartRoutine(owner->ResourcesMonoComponent(), LoadFromPackage());
}

platform::Routine AssetResLoader::LoadFromPackage() {
    return LoadRoutine(std::static_pointer_cast<AssetResLoader>(shared_from_this()));
}

// Static with a shared pointer parameter: the coroutine frame owns the loader, which therefore
// outlives the waits.
platform::Routine AssetResLoader::LoadRoutine(std::shared_ptr<AssetResLoader> self) {
    if (self->state == LoadState::State_Error) co_return;
    auto operation = AssetPackageManager::LoadAssetPackageAsync(self->bundleName);
    if (!operation) {
        self->Error();
        co_return;
    }
    // Set before the wait, so that an Abandon during the load still releases the reference.
    self->holdsPackage_ = true;
    co_await *operation;
    if (const auto package = operation->GetAssetPackage())
        self->_bundle = package->m_AssetPackage;
    else
        platform::Log::Error("加载资源发生错误" + operation->error());
    self->Complete();
}

void AssetResLoader::Complete() {
    // With an info already present, from an earlier load, only the base completion runs.
    if (!resourcesInfo) {
        state = LoadState::State_Complete;
        if (auto owner = module.lock()) resourcesInfo = owner->RegisterResourcesInfo(*this, nullptr, _bundle);
        if (!resourcesInfo) resourcesInfo = std::make_shared<ResourcesInfo>();
        resourcesInfo->SetIsReady(true);
        resourcesInfo->args = args;
        // The loader owns the info and the info owns this handler; a strong pointer here would
        // form a cycle that keeps both alive.
        std::weak_ptr<ResLoader> weak = shared_from_this();
        resourcesInfo->onUnloaded = [weak](ResourcesInfo&) {
            if (auto self = std::static_pointer_cast<AssetResLoader>(weak.lock())) self->OnInfoUnloaded();
        };
        _bundle.reset();
        holdsPackage_ = false;
    }
    ResLoader::Complete();
}

void AssetResLoader::Abandon() {
    if (holdsPackage_) AssetPackageManager::UnloadAssetPackage(bundleName);
    holdsPackage_ = false;
    _bundle.reset();
    ResLoader::Abandon();
}

// Back to State_None without an info, the next Start loads the package afresh.
void AssetResLoader::OnInfoUnloaded() {
    resourcesInfo.reset();
    state = LoadState::State_None;
    AssetPackageManager::UnloadAssetPackage(bundleName);
}

}  // namespace resources
