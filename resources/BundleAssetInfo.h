#pragma once

#include <optional>
#include <string>

namespace resources {

// A bundle service's answer for one package: where its file lies (empty when the service does not know the
// package) and whether it is enciphered.
class BundleAssetInfo {
public:
    BundleAssetInfo(std::string bundleName, std::string localPath);
    // Logs the answer ("CreateBundleAssetInfo:...").
    BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, int version,
                    bool isEncrypAB, std::string obfuscatorName = {});

    const std::string& BundleName() const { return bundleName_; }
    // None for an answer about a package the service does not know.
    const std::optional<std::string>& ObfuscatorName() const { return obfuscatorName_; }
    const std::string& LocalPath() const { return localPath_; }
    const std::string& RemoteURL() const { return remoteURL_; }
    int Version() const { return version_; }
    bool IsEncrypAB() const { return isEncrypAB_; }

private:
    std::string bundleName_;
    std::optional<std::string> obfuscatorName_;
    std::string localPath_;
    std::string remoteURL_;
    int version_ = 0;
    bool isEncrypAB_ = false;
};

}  // namespace resources
