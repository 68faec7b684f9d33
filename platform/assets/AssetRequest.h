#pragma once

#include <functional>
#include <string>

#include "platform/assets/AssetRef.h"
#include "platform/assets/AsyncRequest.h"

namespace platform {

// The asynchronous load of one asset from an open package: done on a later frame, with the asset, or none
// when the package does not hold an asset of that name and kind, is unloaded meanwhile, or the asset is
// damaged.
class AssetRequest : public AsyncRequest {
public:
    explicit AssetRequest(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // None until done.
    const AssetRef<Asset>& asset() const { return asset_; }
    template <class T>
    AssetRef<T> GetAsset() const {
        return asset_.As<T>();
    }

    void OnCompleted(std::function<void(AssetRequest&)> handler) {
        AddCompletion([this, handler = std::move(handler)] { handler(*this); });
    }

private:
    friend class AssetPackage;
    void Complete(AssetRef<Asset> asset, std::string error) {
        asset_ = std::move(asset);
        Finish(std::move(error));
    }
    void Advance(float progress) { SetProgress(progress); }

    std::string name_;
    AssetRef<Asset> asset_;
};

}  // namespace platform
