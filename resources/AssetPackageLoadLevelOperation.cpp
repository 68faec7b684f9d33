/*
 * Waits in Update() for the package to open, then starts one scene load and leaves the manager's
 * stepping list; from there IsDone() and Progress() read the scene request directly.
 */
#include "resources/AssetPackageLoadLevelOperation.h"

#include "platform/SceneManager.h"
#include "resources/AssetPackageManager.h"

namespace AssetPackages {

AssetPackageLoadLevelOperation::AssetPackageLoadLevelOperation(std::string packageName, std::string levelName,
                                                               bool isAdditive)
    : m_AssetPackageName(std::move(packageName)),
      m_LevelName(std::move(levelName)),
      m_IsAdditive(isAdditive) {}

bool AssetPackageLoadLevelOperation::Update() {
    if (m_Request) return false;
    // A null answer means either still opening or failed; m_DownloadingError, rewritten by this
    // call, tells IsDone() which.
    if (!AssetPackageManager::GetLoadedAssetPackage(m_AssetPackageName, m_DownloadingError)) return true;
    m_Request = platform::SceneManager::LoadSceneAsync(
        m_LevelName, m_IsAdditive ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single);
    return false;
}

bool AssetPackageLoadLevelOperation::IsDone() const {
    // A scene held back from activation does not count as done.
    if (m_Request) return m_Request->isDone() && m_Request->allowSceneActivation();
    return DoneOnError();
}

float AssetPackageLoadLevelOperation::Progress() const {
    return m_Request ? m_Request->progress() : 0.0f;
}

}  // namespace AssetPackages
