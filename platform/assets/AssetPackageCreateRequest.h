#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AsyncRequest.h"

namespace platform {

class AssetPackage;

// The asynchronous open of a package file: done on a later frame, with the package or, when the file is
// missing or no valid package, none and an error naming the file.
class AssetPackageCreateRequest : public AsyncRequest {
public:
    explicit AssetPackageCreateRequest(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // None until done, and none when the open failed.
    const std::shared_ptr<AssetPackage>& assetPackage() const { return package_; }

    void OnCompleted(std::function<void(AssetPackageCreateRequest&)> handler) {
        AddCompletion([this, handler = std::move(handler)] { handler(*this); });
    }

private:
    friend class AssetPackage;
    void Complete(std::shared_ptr<AssetPackage> package, std::string error) {
        package_ = std::move(package);
        Finish(std::move(error));
    }
    void Advance(float progress) { SetProgress(progress); }

    std::string path_;
    std::shared_ptr<AssetPackage> package_;
};

}  // namespace platform
