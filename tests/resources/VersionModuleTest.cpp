/*
 * Tests how the version module turns a package list in the streaming folder into the shared bundle
 * service. Each test writes files below the fixture's root, starts the module through Initialise,
 * and then checks the installed service, the log or the cache of services. The service pointer,
 * the cache and the release setting are static and outlive a single start, so tests that start the
 * module more than once either reset them or depend on what they keep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "framework/Utility.h"
#include "framework/XXTEAHelper.h"
#include "platform/Screen.h"
#include "resources/ResourcesModule.h"
#include "resources/StreamingPatchHelper.h"
#include "resources/VersionMondule.h"
#include "tests/resources/PackageFixture.h"

namespace {

using framework::GameFrameEntry;
using resources::ResourcesModule;
using resources::VersionMondule;
using resources_testing::PackageTest;

// The tests expect hero.engine3d at a path ending in f3a9, the second field of its line, not in
// the package's own name.
constexpr const char* kList = "5|0.5.0\nhero.engine3d|f3a9|d41d8cd98f00b204e9800998ecf8427e|12\n";

// The cipher works on bytes, so the result is built from a range and keeps any zero bytes. The key
// has to match the one the module deciphers with, or the release test's files cannot be read.
std::string Enciphered(const std::string& text) {
    const auto bytes =
        framework::XXTEAHelper::Encrypt(std::vector<std::uint8_t>(text.begin(), text.end()), "FinPaluk");
    return {bytes.begin(), bytes.end()};
}

class Version : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The pointer is static, so a service from an earlier test could otherwise answer
        // LocalPathOf.
        ResourcesModule::bundleServices.reset();
    }

    std::string Streaming(const std::string& relative) const { return root + "/streaming/" + relative; }

    // Initialises the module and steps until it calls back or a second of game time has gone.
    bool Initialise() {
        auto& module = GameFrameEntry::GetModule<VersionMondule>();
        GameFrameEntry::Initialize(module, [this] { ++completions; });
        // A failed start never calls back, so the limit ends the wait and the result is false. The
        // count is not reset here: before a second start a test must set it to 0, or this returns
        // at once.
        return RunUntil([this] { return completions > 0; }, 60);
    }

    // Without a service the result is an empty string, so a failed start shows up as a wrong path
    // instead of a crash.
    std::string LocalPathOf(const std::string& package) const {
        return ResourcesModule::bundleServices
                   ? ResourcesModule::bundleServices->GetAssetPackageInfo(package).LocalPath()
                   : "";
    }

    int completions = 0;
};

TEST_F(Version, TheStreamingFileListInstallsTheBundleService) {
    Put(Streaming("Android/Game/ABFiles.txt"), kList);
    ASSERT_TRUE(Initialise());
    EXPECT_TRUE(GameFrameEntry::GetModule<VersionMondule>().IsInited);
    EXPECT_EQ(LocalPathOf("hero.engine3d"), Streaming("Android/Game/f3a9"));
    EXPECT_TRUE(Logged("StreamingABFiles" + Streaming("Android/Game/ABFiles.txt")));
    EXPECT_TRUE(Logged("初始化VersionMondule完成"));
    EXPECT_TRUE(VersionMondule::BundleServicesCache().contains(kGame));
}

// The keyword table names the game's folder, and release builds read the list enciphered.
TEST_F(Version, TheListIsFoundThroughTheKeywordTableAndDecipheredForReleases) {
    // The table maps Game to g7, so the list is looked for in Android/g7 and the package resolves
    // to Android/g7/f3a9. The table and the list are both enciphered here, while the project
    // setting below stays plain text.
    Put(Streaming("Android/tyfwqhgndvmd"), Enciphered("Game|g7\n"));
    Put(Streaming("Android/g7/ABFiles.txt"), Enciphered(kList));
    Put(Streaming("ProjectSetting.json"), R"({"langLibrary": 5, "defaultLang": 2})");
    framework::AppSetting::SetIsReleaseAB(true);
    ASSERT_TRUE(Initialise());
    EXPECT_EQ(LocalPathOf("hero.engine3d"), Streaming("Android/g7/f3a9"));
    EXPECT_TRUE(framework::AppSetting::IsProjectSettingLoaded());
    EXPECT_TRUE(framework::AppSetting::PSetting().has_value());
}

TEST_F(Version, ASecondStartOfTheGameUsesTheCachedService) {
    Put(Streaming("Android/Game/ABFiles.txt"), kList);
    ASSERT_TRUE(Initialise());
    const auto first = ResourcesModule::bundleServices;
    GameFrameEntry::ShutdownModule<VersionMondule>();
    // With the list gone, a start that read it again would fail, so success shows that the cached
    // service was used.
    std::filesystem::remove(Streaming("Android/Game/ABFiles.txt"));
    // Lines and count from the first start must go: the old lines would fail the last check, and
    // the old count would end the wait at once.
    logLines.clear();
    completions = 0;
    ASSERT_TRUE(Initialise());
    EXPECT_EQ(ResourcesModule::bundleServices, first);
    EXPECT_FALSE(Logged("StreamingABFiles"));
}

struct FailingList {
    const char* what;
    const char* file;  // none: no list at all
    bool release;
    // A piece of the expected log text, chosen to tell this failure from others where the wording
    // allows it.
    const char* logged;
};

// A list that cannot be fetched, deciphered or read is logged, and the module neither installs a service nor
// completes.
TEST_F(Version, AListThatCannotBeReadStopsTheStart) {
    const FailingList cases[] = {
        {"missing", nullptr, false, "加载ABFileStreaming错误："},
        {"not enciphered in a release", kList, true, "加载ABFileStreaming错误："},
        {"a package named twice", "1|x\na|f|m|1\na|g|m|2\n", false, "twice"},
        {"a bad header", "one\n", false, "one field"},
        // Raw bytes of a damaged list reach the log escaped.
        {"a binary header", "\x7F\x01\x02\n", false, "header '\\x7F\\x01\\x02' has one field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from nothing: module shut down, no cached or installed service, no
        // list on disk. A cached service would let the start succeed without reading the list.
        GameFrameEntry::Shutdown();
        VersionMondule::BundleServicesCache().clear();
        ResourcesModule::bundleServices.reset();
        std::filesystem::remove_all(Streaming("Android"));
        if (c.file) Put(Streaming("Android/Game/ABFiles.txt"), c.file);
        // Set in every round, since the value of the one release case would otherwise carry over
        // to the plain lists after it.
        framework::AppSetting::SetIsReleaseAB(c.release);
        logLines.clear();
        completions = 0;
        EXPECT_FALSE(Initialise());
        EXPECT_FALSE(GameFrameEntry::GetModule<VersionMondule>().IsInited);
        EXPECT_FALSE(ResourcesModule::bundleServices);
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(Version, AScreenWithoutADpiLeavesTheConverterAt96) {
    Put(Streaming("Android/Game/ABFiles.txt"), kList);
    platform::Screen::SetDpi(0.0f);
    ASSERT_TRUE(Initialise());
    EXPECT_EQ(framework::Utility::Converter::ScreenDpi(), 96.0f);
    // The setting is static and would outlast this test, so the default is put back.
    platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
}

// A list far larger than any real one fails the start with a clear error instead of taking the memory.
TEST_F(Version, AListBeyondItsSizeLimitStopsTheStart) {
    const std::string list = Streaming("Android/Game/ABFiles.txt");
    Put(list, kList);
    // 16 shifted left by 20 bits is 16777216, the limit named in the message; the extra byte makes
    // the file just too large.
    std::filesystem::resize_file(list, (std::uintmax_t{16} << 20) + 1);  // sparse
    const std::string failure = "加载ABFileStreaming错误：Response body larger than 16777216 bytes";
    EXPECT_FALSE(Initialise());
    // The read on the transfer thread may take longer than the frames Initialise steps.
    EXPECT_TRUE(RunUntil([&] { return Logged(failure); }));
    // Checked once the failure is logged, so a count of 0 means the start did not complete late
    // either.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(ResourcesModule::bundleServices);
}

}  // namespace
