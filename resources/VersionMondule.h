#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "platform/Routine.h"
#include "resources/IBundleServices.h"

namespace resources {

// The first module of a game's start: it waits for the keyword name table and the project settings, reads
// the game's file list from the streaming folder (or from the game's platform asset pack), installs the
// bundle service built on it in ResourcesModule::bundleServices, and only then completes. A file list that
// cannot be fetched, deciphered or read is logged and the module does not complete.
class VersionMondule : public framework::GameFrameModule {
public:
    int Priority() const override { return framework::ModulePriority::VersionMondule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override { IsInited = false; }

    // The streaming-folder services of every game started in this run, by game name.
    static std::map<std::string, std::shared_ptr<IBundleServices>>& BundleServicesCache();

    void OnManifestReady();

private:
    platform::Routine InitVersionRoutine();
    platform::Routine LoadStreamingFileList();
    platform::Routine LoadAssetPackFileList(int packType);

    std::shared_ptr<IBundleServices> m_BundleServices;
};

}  // namespace resources
