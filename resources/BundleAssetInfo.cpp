/*
 * Builds the answer for one package, either with only a name and path or with all its details,
 * which are also logged.
 */
#include "resources/BundleAssetInfo.h"

#include "framework/CLog.h"
#include "framework/Utility.h"

namespace resources {

BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath)
    : bundleName_(std::move(bundleName)), localPath_(std::move(localPath)) {}

BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL,
                                 int version, bool isEncrypAB, std::string obfuscatorName)
    : bundleName_(std::move(bundleName)),
      obfuscatorName_(std::move(obfuscatorName)),
      localPath_(std::move(localPath)),
      remoteURL_(std::move(remoteURL)),
      version_(version),
      isEncrypAB_(isEncrypAB) {
    framework::CLog::Log(
        framework::Utility::Text::Format("CreateBundleAssetInfo:BundleName=[{0}] LocalPath=[{1}] "
                                         "RemoteURL=[{2}] Version=[{3}]  IsEncrypAB=[{4}]",
                                         bundleName_, localPath_, remoteURL_, version_, isEncrypAB_));
}

}  // namespace resources
