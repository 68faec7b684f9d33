#pragma once

#include <string>

#include "platform/assets/AssetRef.h"

namespace AssetPackages {

class LoadedAssetPackage;

// The handle of one asynchronous load the asset package manager runs. The manager calls Update() once a
// frame while it answers true; callers wait for IsDone() (routines and tasks co_await the operation, which
// tests it once a frame) and then read the result.
class AssetPackageLoadOperation {
public:
    virtual ~AssetPackageLoadOperation() = default;

    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;

    // What routines and tasks wait for.
    bool isDone() const { return IsDone(); }

    // Ends the operation with the error: IsDone() answers true from now on and the result is none. The
    // manager does this to operations it stops stepping, so that no caller waits for ever.
    virtual void Abandon(const std::string& error) { m_DownloadingError = error; }
    const std::string& error() const { return m_DownloadingError; }

protected:
    // An error the operation ends with; IsDone() writes it to the engine's error log each time it answers
    // on it.
    bool DoneOnError() const;

    std::string m_DownloadingError;
};

// An operation whose result is one asset.
class AssetPackageLoadAssetOperation : public AssetPackageLoadOperation {
public:
    template <class T>
    platform::AssetRef<T> GetAsset() const {
        return LoadedAsset().template As<T>();
    }

protected:
    virtual platform::AssetRef<platform::Asset> LoadedAsset() const = 0;
};

// An operation whose result is an opened package.
class AssetPackageLoadPackageOperation : public AssetPackageLoadOperation {
public:
    virtual std::shared_ptr<LoadedAssetPackage> GetAssetPackage() const = 0;
};

}  // namespace AssetPackages
