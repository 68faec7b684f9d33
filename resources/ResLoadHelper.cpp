/*
 * Puts the game's folder in front of a path and passes the request to the resources module, moving
 * the handlers and arguments along. Nothing is kept here, and results reach the caller only
 * through its handlers.
 */
#include "resources/ResLoadHelper.h"

#include "framework/GameFrameEntry.h"

namespace resources {
namespace {

// Asks for the module on every call instead of keeping a reference, so none can go stale here.
ResourcesModule& Module() {
    return framework::GameFrameEntry::GetModule<ResourcesModule>();
}

}  // namespace

void ResLoadHelper::LoadPrefab(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    Module().LoadPrefab("Prefabs/" + path, std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadModelPrefab(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    Module().LoadPrefab("Model/" + path, std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadMaterial(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    // The extension is added here, so pass "Stone", not "Stone.mat", to load
    // "Materials/Stone.mat".
    Module().LoadAsset("Materials/" + path + ".mat", std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadTexture(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    // Unlike materials, no extension is added; the path must bring its own if one is needed.
    Module().LoadAsset("Textures/" + path, std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadAsset(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    Module().LoadAsset(path, std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadAssetNoExtName(const std::string& path, CompleteHandler onComplete, LoadArgs args) {
    Module().LoadAssetNoExtName(path, std::move(onComplete), std::move(args));
}

void ResLoadHelper::LoadScene(const std::string& path, CompleteHandler onComplete, bool isAdditive,
                              ProgressHandler onProgress) {
    Module().LoadScene(path, std::move(onComplete), isAdditive, std::move(onProgress));
}

}  // namespace resources
