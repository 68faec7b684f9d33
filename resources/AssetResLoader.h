#pragma once

#include <memory>

#include "platform/Routine.h"
#include "platform/assets/AssetPackage.h"
#include "resources/ResLoader.h"

namespace resources {

// The loader of an asset package: opens it (with its dependencies) through the asset package manager once,
// and answers later requests from the resource info it made, until that info is unloaded.
class AssetResLoader : public ResLoader {
public:
    // A loader with this set fails at every start.
    bool _hasError = false;

    void Start() override;
    void LoadBundle() override;
    void Complete() override;
    void Abandon() override;

    platform::Routine LoadFromPackage();

private:
    static platform::Routine LoadRoutine(std::shared_ptr<AssetResLoader> self);
    void OnInfoUnloaded();

    std::shared_ptr<platform::AssetPackage> _bundle;
    // The load holds a reference on the package from the request until its info takes it over.
    bool holdsPackage_ = false;
};

}  // namespace resources
