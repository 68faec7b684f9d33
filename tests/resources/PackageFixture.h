#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/PackageWriter.h"
#include "resources/IBundleServices.h"
#include "tests/framework/DataFolderFixture.h"

namespace resources {
class ResourcesInfo;
}  // namespace resources

namespace resources_testing {

// A bundle service over a table the test fills: package name to file and enciphered mark.
class TableBundleServices : public resources::IBundleServices {
public:
    struct Entry {
        std::string path;
        bool enciphered = false;
    };

    std::map<std::string, Entry> entries;

    bool CheckContentIntegrity(const std::string&) const override { return true; }
    resources::BundleAssetInfo GetAssetPackageInfo(const std::string& bundleName) const override;
    bool CheckHaveLocalAsset(const std::string& bundleName) const override {
        return entries.contains(bundleName);
    }
};

// A package of text assets named as given, each holding its own name as text.
platform::PackageWriter TextPackage(const std::string& name, const std::vector<std::string>& assets);
std::string PngOf(int width, int height);
// A silent mono 16-bit WAV of that many frames.
std::string WavOf(int frequency, int frames);

// A headless world with an engine folder tree, the game "Game", and a bundle service of the test's own
// packages; every module, the asset package manager and every package are let go after each test.
class PackageTest : public framework_tests::DataFolderFixture {
protected:
    static constexpr const char* kGame = "Game";

    void SetUp() override;
    void TearDown() override;

    // Writes the package's file and makes the bundle service know it; answers its path.
    std::string AddPackage(const platform::PackageWriter& writer, bool enciphered = false);
    std::string AddPackage(const std::string& name, const std::vector<std::string>& assets,
                           bool enciphered = false) {
        return AddPackage(TextPackage(name, assets), enciphered);
    }
    // The game's manifest package with these dependencies (every named package is listed) and variants.
    void AddManifest(const std::map<std::string, std::vector<std::string>>& dependencies,
                     const std::vector<std::string>& variants = {});
    // Sets the asset package manager up and installs the manifest.
    void StartManager();

    // Steps frames, with the module registry's update before each (once it is started).
    void StepGame(int frames, double dt = 1.0 / 60.0);
    // Steps the game until the condition holds, with a real-time limit; answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    // The streaming folder the build packs content/ into.
    static inline const std::string kPackedStreaming =
        std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";
    // Sets the engine folders over the packed streaming folder, whose packages the game's own bundle service
    // finds in place of the test's.
    void UsePackedStreaming();
    // Initialises the version, asset package and resources modules in the start-up's order, each once the one
    // before has called back, then starts the modules.
    void BootModules();
    // The packed configuration package, loaded through the resources module as the start-up loads it; null
    // when it does not load.
    std::shared_ptr<resources::ResourcesInfo> LoadPackedConfig();

    std::shared_ptr<TableBundleServices> services;
    int packageFiles = 0;
};

}  // namespace resources_testing
