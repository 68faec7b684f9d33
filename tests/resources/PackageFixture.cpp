/*
 * Builds small asset packages on disk and runs the resource modules on them without a window.
 * Packages written by a test are entered in a table that maps bundle names to files, and the
 * resource code finds them through that table. The helpers then start either the package manager
 * alone or the whole chain of modules, and step frames until loads finish. The state behind all
 * this is static, so TearDown has to put it back after each test.
 */
#include "tests/resources/PackageFixture.h"

#include <chrono>

#include "framework/ConfigRead.h"
#include "framework/EncryptedFileStore.h"
#include "framework/EngineFolders.h"
#include "framework/GameFrameEntry.h"
#include "platform/DateTime.h"
#include "platform/MainThread.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "platform/assets/Texture2D.h"
#include "resources/AssetPackageLoadManifestOperation.h"
#include "resources/AssetPackageManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/LoadHelper.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"

namespace resources_testing {

using AssetPackages::AssetPackageManager;

resources::BundleAssetInfo TableBundleServices::GetAssetPackageInfo(const std::string& bundleName) const {
    const auto it = entries.find(bundleName);
    // An unknown bundle gives an entry with an empty path, not an error.
    if (it == entries.end()) return resources::BundleAssetInfo(bundleName, "");
    return resources::BundleAssetInfo(bundleName, it->second.path, "", 1, it->second.enciphered);
}

// The content of each asset is its own name, so a test can tell from the text which asset was
// loaded.
platform::PackageWriter TextPackage(const std::string& name, const std::vector<std::string>& assets) {
    platform::PackageWriter writer(name);
    for (const auto& asset : assets)
        writer.AddAsset(asset, platform::AssetType::TextAsset, asset + ".txt", asset);
    return writer;
}

// The colour encodes the position: pixel (3, 2) is 30, 20, 7 and opaque. From coordinate 26 on the
// byte wraps, 260 becoming 4, so larger pictures repeat colours.
std::string PngOf(int width, int height) {
    platform::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 7, 255});
    const auto png = texture.EncodeToPNG();
    return {png.begin(), png.end()};
}

// Makes a silent WAV file with one channel of 16-bit samples, hence two bytes per frame.
std::string WavOf(int frequency, int frames) {
    // Writes the lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const auto dataSize = static_cast<std::uint32_t>(frames * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes and counts 36 bytes of headers plus the samples. 100
    // frames give 200 bytes of samples, 236 here and a file of 244 bytes.
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    // Format 1 is plain PCM; the 1 after it is the number of channels.
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(frequency), 4);
    // Bytes per second: the frequency times the two bytes of a frame.
    put(out, static_cast<std::uint32_t>(frequency * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataSize, 4);
    out.append(dataSize, '\0');
    return out;
}

void PackageTest::SetUp() {
    DataFolderFixture::SetUp();
    framework::AppSetting::SetMineGameName(kGame);
    // The table is shared with the resource module, so packages added later in a test are found
    // without installing it again.
    services = std::make_shared<TableBundleServices>();
    resources::ResourcesModule::bundleServices = services;
    resources::LoadHelper::ResetLoadId();
}

void PackageTest::TearDown() {
    // The modules go first, while the package manager and the packages they may still use exist;
    // the packages are unloaded after both.
    framework::GameFrameEntry::Shutdown();
    AssetPackageManager::Shutdown();
    AssetPackageManager::SetActiveVariants({});
    AssetPackageManager::SetLogMode(AssetPackages::LogMode::All);
    platform::AssetPackage::UnloadAll(true);
    platform::SpriteAtlasManager::Reset();
    platform::Resources::UnloadUnusedAssets();
    platform::ProcessState::ResetAll();
    // A test's clock may read members of its fixture, so it must not stay behind.
    platform::DateTime::SetNowSource({});
    DataFolderFixture::TearDown();
}

// Writes the package under a running number, not its name. Adding a bundle name twice therefore
// makes a second file, and the table then points to the newer one.
std::string PackageTest::AddPackage(const platform::PackageWriter& writer, bool enciphered) {
    std::string error;
    const auto bytes = writer.Build(error);
    EXPECT_TRUE(bytes) << error;
    const std::string path = root + "/packages/" + std::to_string(++packageFiles);
    // If the build failed, the expectation above has reported it and an empty file is written, so
    // the test goes on.
    Put(path, bytes.value_or(""));
    // Enciphers the file where it lies, so it has to be written first.
    if (enciphered) framework::EncryptedFileStore::EncryptAssetPackage(path);
    services->entries[writer.index().name] = {path, enciphered};
    return path;
}

// The manifest is itself an asset in a package named after the game, the name StartManager loads
// it by.
void PackageTest::AddManifest(const std::map<std::string, std::vector<std::string>>& dependencies,
                              const std::vector<std::string>& variants) {
    const platform::AssetPackageManifest manifest(kGame, dependencies, variants);
    platform::PackageWriter writer(kGame);
    writer.AddAsset(platform::AssetPackageManifest::kAssetName, platform::AssetType::Manifest,
                    "manifest.json", manifest.ToJson());
    AddPackage(writer);
}

// Needs AddManifest before it, or there is no manifest to load. A failed assertion leaves only
// this helper, not the calling test.
void PackageTest::StartManager() {
    AssetPackageManager::Initialize();
    const auto operation = AssetPackageManager::LoadManifest(kGame);
    ASSERT_TRUE(RunUntil([&] { return operation->IsDone(); }));
    RunFrames(1);
    ASSERT_TRUE(AssetPackageManager::AssetPackageManifestObject());
}

void PackageTest::StepGame(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        // The modules update before the world steps, both with the same time.
        framework::GameFrameEntry::Update(static_cast<float>(dt), static_cast<float>(dt));
        RunFrames(1, dt);
    }
}

// Stops at the frame limit or after 30 real seconds, whichever comes first.
bool PackageTest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < limit; ++frame) {
        if (condition()) return true;
        // Work of the package thread is awaited between frames, so that loads take no game time however
        // slow the machine.
        platform::MainThread::WaitForPosted(1.0);
        StepGame(1);
    }
    // Asked once more, because the last step may have fulfilled the condition.
    return condition();
}

void PackageTest::UsePackedStreaming() {
    framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", kPackedStreaming});
    // Takes out the table set by SetUp, so bundles are no longer looked up among those AddPackage
    // entered.
    resources::ResourcesModule::bundleServices.reset();
}

// Starts the modules one after another, waiting for each to report before the next begins.
void PackageTest::BootModules() {
    using framework::GameFrameEntry;
    bool version = false, assets = false, loaded = false;
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::VersionMondule>(),
                               [&] { version = true; });
    ASSERT_TRUE(RunUntil([&] { return version; }, 600));
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::AssetbundleModule>(),
                               [&] { assets = true; });
    ASSERT_TRUE(RunUntil([&] { return assets; }, 600));
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::ResourcesModule>(),
                               [&] { loaded = true; });
    // No frame is run here, so this module has to report within Initialize itself.
    ASSERT_TRUE(loaded);
    GameFrameEntry::Start();
}

std::shared_ptr<resources::ResourcesInfo> PackageTest::LoadPackedConfig() {
    // Held by the handler too, so that a load that ends after the wait has nothing to dangle.
    auto config = std::make_shared<std::shared_ptr<resources::ResourcesInfo>>();
    framework::GameFrameEntry::GetModule<resources::ResourcesModule>().LoadAsset(
        "Data/Config", [config](const std::shared_ptr<resources::ResourcesInfo>& info) { *config = info; });
    // A load that answers with null looks the same as no answer: the wait runs to its limit and
    // the result is null.
    if (!RunUntil([&] { return *config != nullptr; }, 600)) return nullptr;
    return *config;
}

}  // namespace resources_testing
