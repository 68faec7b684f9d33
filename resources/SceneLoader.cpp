/*
 * Loads a scene from its package in two stages. Start only queues the loader with the module,
 * whose update calls LoadBundle once a load slot is free; that starts a routine which follows the
 * load operation frame by frame, reports progress and ends in Complete or Error.
 */
#include "resources/SceneLoader.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "resources/AssetPackageManager.h"
#include "resources/ResourcesModule.h"

namespace resources {

using AssetPackages::AssetPackageManager;

void SceneLoader::Start() {
    ResLoader::Start();
    state = LoadState::State_Loading;
    if (auto owner = module.lock()) owner->EnqueueLoader(shared_from_this());
}

// Runs on the asset package manager's host, so that it goes on when the resources module stops its own
// routines.
void SceneLoader::LoadBundle() {
    auto owner = module.lock();
    auto* host = owner ? owner->AssetPackageManagerComponent() : nullptr;
    if (!host) return;
    platform::StartRoutine(host, LoadFromPackage());
}

platform::Routine SceneLoader::LoadFromPackage() {
    return LoadRoutine(std::static_pointer_cast<SceneLoader>(shared_from_this()));
}

// Static, with the loader as a parameter, so that the coroutine's frame owns it. A member
// coroutine would hold only a bare this, and the loader could be destroyed between two frames.
platform::Routine SceneLoader::LoadRoutine(std::shared_ptr<SceneLoader> self) {
    if (self->state == LoadState::State_Error) co_return;
    const double started = platform::Time::realtimeSinceStartup();
    auto operation = AssetPackageManager::LoadLevelAsync(self->bundleName, self->sceneName, self->isAdditive);
    if (!operation) {
        self->Error();
        co_return;
    }
    // An operation that is done at 0.9 leaves by the break, and the report after the loop supplies
    // the 1. If the last frame already read 1, ReportProgress is called with 1 twice.
    while (operation->Progress() < 1.0f) {
        co_await platform::EndOfFrame{};
        self->ReportProgress(operation->Progress());
        if (operation->IsDone()) break;
    }
    self->ReportProgress(1.0f);
    const auto seconds = static_cast<float>(platform::Time::realtimeSinceStartup() - started);
    platform::Log::Info("Finished loading scene " + self->sceneName + " in " +
                        platform::Value(seconds).ToString() + " seconds");
    platform::Log::Info("当前场景 " + platform::SceneManager::GetActiveScene().name());
    self->Complete();
}

// The state changes before the base class runs, so whatever ResLoader::Complete calls already sees
// the load as complete.
void SceneLoader::Complete() {
    state = LoadState::State_Complete;
    ResLoader::Complete();
}

}  // namespace resources
