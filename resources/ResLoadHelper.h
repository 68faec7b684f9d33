#pragma once

#include <string>

#include "resources/ResourcesModule.h"

namespace resources {

// The game's short way to the resources module, with its folders: "Prefabs/" and "Model/" templates,
// "Materials/" + path + ".mat", "Textures/" + path.
class ResLoadHelper {
public:
    using CompleteHandler = ResourcesModule::LoadAssetCompleteHandler;
    using ProgressHandler = ResourcesModule::LoadProgressHandler;

    static void LoadPrefab(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadModelPrefab(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadMaterial(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadTexture(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadAsset(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadAssetNoExtName(const std::string& path, CompleteHandler onComplete, LoadArgs args = {});
    static void LoadScene(const std::string& path, CompleteHandler onComplete, bool isAdditive = false,
                          ProgressHandler onProgress = {});
};

}  // namespace resources
