#include "resources/AssetPackageLoadOperation.h"

#include "platform/Log.h"

namespace AssetPackages {

// An empty error means no failure; otherwise the text is logged on every call.
bool AssetPackageLoadOperation::DoneOnError() const {
    if (m_DownloadingError.empty()) return false;
    platform::Log::Error(m_DownloadingError);
    return true;
}

}  // namespace AssetPackages
