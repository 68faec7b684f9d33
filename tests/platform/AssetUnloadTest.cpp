/*
 * Checks what becomes of loaded assets when their package goes away. The first fixture writes a
 * sample package to a file and opens it before each test. A test then takes references, ends the
 * package through Unload, UnloadAll or the loss of its last pointer, and looks at the references
 * and at the process-wide GetAllLoaded and LoadedAssets::count. The argument of Unload decides the
 * outcome: false leaves the assets to their holders, true turns the references null. The later
 * tests put asynchronous opens and loads in competition with unloading and with the end of the
 * process.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/LoadedAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "tests/platform/AssetFixture.h"

namespace {

using asset_testing::AssetTest;
using platform::AssetPackage;
using platform::AssetRef;

class AssetUnload : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        path = WritePackage("sample.engine3d", asset_testing::Build(asset_testing::SamplePackage()));
        package = AssetPackage::LoadFromFile(path);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // package without checking it.
        ASSERT_TRUE(package);
    }

    // Kept so that a test can open the same file a second time.
    std::string path;
    // The fixture's single owning pointer: resetting it in a test drops the package, as long as
    // the test made no copy.
    std::shared_ptr<AssetPackage> package;
};

TEST_F(AssetUnload, WithoutObjectsHoldersKeepTheirAssets) {
    auto notes = package->LoadAsset<platform::TextAsset>("Notes");
    auto icons = package->LoadAsset<platform::SpriteAtlas>("Icons");
    auto coin = icons->GetSprite("Coin");

    package->Unload(false);

    EXPECT_TRUE(package->isUnloaded());
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "hello\nworld");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->texture());
    // The package object outlives its unloading, and later loads through it answer with null
    // instead of throwing.
    EXPECT_FALSE(package->LoadAsset("Notes"));
    EXPECT_FALSE(package->GetSceneJson("Level1"));
    EXPECT_TRUE(AssetPackage::GetAllLoaded().empty());
}

TEST_F(AssetUnload, WithObjectsEveryHolderSeesNull) {
    auto notes = package->LoadAsset<platform::TextAsset>("Notes");
    auto icons = package->LoadAsset<platform::SpriteAtlas>("Icons");
    auto coin = icons->GetSprite("Coin");
    auto texture = icons->texture();
    // A second reference, of the base type, to the same asset: the unload has to reach each
    // reference and not just the one LoadAsset returned.
    AssetRef<platform::Asset> asBase = notes;

    package->Unload(true);

    EXPECT_FALSE(notes);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(icons);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(texture);
    EXPECT_EQ(notes, nullptr);
    // Using a reference that went null throws, so a holder that missed the unload gets an error it
    // can catch.
    EXPECT_THROW(notes->text(), platform::MissingReferenceError);
}

TEST_F(AssetUnload, AReopenedPackageHandsOutNewObjects) {
    auto before = package->LoadAsset("Gold");
    package->Unload(true);
    auto reopened = AssetPackage::LoadFromFile(path);
    auto after = reopened->LoadAsset("Gold");
    // The old reference stays null although an asset of the same name is loaded again: references
    // follow the object, not its name.
    EXPECT_FALSE(before);
    ASSERT_TRUE(after);
}

TEST_F(AssetUnload, AnAsyncLoadInFlightCompletesEmpty) {
    auto request = package->LoadAssetAsync("Icons");
    package->Unload(true);
    // A cancelled load still has to reach its done state, otherwise code waiting for it would
    // hang. It ends with no asset and an error text.
    RunUntilDone(*request);
    EXPECT_FALSE(request->asset());
    EXPECT_FALSE(request->error().empty());
}

TEST_F(AssetUnload, UnloadAllClosesEveryLoadedPackage) {
    auto second = AssetPackage::LoadFromFile(WritePackage(
        "second.engine3d", asset_testing::Build(asset_testing::SamplePackage("second.engine3d"))));
    auto gold = package->LoadAsset("Gold");
    auto otherGold = second->LoadAsset("Gold");

    AssetPackage::UnloadAll(true);

    EXPECT_TRUE(package->isUnloaded());
    EXPECT_TRUE(second->isUnloaded());
    EXPECT_FALSE(gold);
    EXPECT_FALSE(otherGold);
    EXPECT_TRUE(AssetPackage::GetAllLoaded().empty());
}

TEST_F(AssetUnload, UnusedAssetsAreReleasedAndHeldOnesKept) {
    // Clears what earlier code left unused. Without this the baseline could shrink later, and the
    // exact release counts below would include assets this test did not load.
    platform::Resources::UnloadUnusedAssets();
    const auto before = platform::LoadedAssets::count();
    // The one reference kept. Those to Gold and Icons are dropped at the end of their statements,
    // yet both assets still count as loaded until a release.
    auto held = package->LoadAsset("Notes");
    package->LoadAsset("Gold");
    package->LoadAsset("Icons");
    EXPECT_EQ(platform::LoadedAssets::count(), before + 3);

    // Released even while the package stays open: a later load reads the asset again.
    EXPECT_EQ(platform::Resources::UnloadUnusedAssets(), 2);
    EXPECT_EQ(platform::LoadedAssets::count(), before + 1);
    EXPECT_TRUE(held);
    // Loading a held asset again gives the same object, so the count does not grow here.
    EXPECT_EQ(package->LoadAsset("Notes").get(), held.get());
    EXPECT_TRUE(package->LoadAsset("Gold"));

    // Without its objects, an unloaded package's assets stay in memory until released.
    package->Unload(false);
    // The two are Notes, still held, and Gold, which the check above loaded again and let go. The
    // release that follows therefore frees one.
    EXPECT_EQ(platform::LoadedAssets::count(), before + 2);
    EXPECT_EQ(platform::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(held);
}

TEST_F(AssetUnload, DroppingTheLastPointerClosesThePackageAndKeepsItsAssets) {
    auto notes = package->LoadAsset<platform::TextAsset>("Notes");
    package.reset();
    // The list of loaded packages must not keep a package alive by itself, or dropping the last
    // pointer would not close it.
    EXPECT_TRUE(AssetPackage::GetAllLoaded().empty());
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "hello\nworld");
}

// Opens no package in advance, so the tests here account for all the packages they expect to see
// open or gone.
class AssetConcurrency : public AssetTest {};

TEST_F(AssetConcurrency, AnOpenInFlightSurvivesUnloadAllAndItsPackageClosesWhenDropped) {
    const auto path = WritePackage("late.engine3d", asset_testing::Build(asset_testing::SamplePackage()));
    auto request = AssetPackage::LoadFromFileAsync(path);
    // Runs before the request has been waited for. The open must still deliver a working package,
    // whichever of the two gets there first.
    AssetPackage::UnloadAll(true);
    RunUntilDone(*request);

    ASSERT_TRUE(request->assetPackage());
    EXPECT_TRUE(request->assetPackage()->LoadAsset("Notes"));
    // The request holds the last pointer to the package, so dropping it closes the package too.
    request.reset();
    EXPECT_TRUE(AssetPackage::GetAllLoaded().empty());
}

TEST_F(AssetConcurrency, ManyOpensAndLoadsInFlightAllComplete) {
    const auto path = WritePackage("many.engine3d", asset_testing::Build(asset_testing::SamplePackage()));
    std::vector<std::shared_ptr<platform::AssetPackageCreateRequest>> opens;
    for (int i = 0; i < 20; ++i) opens.push_back(AssetPackage::LoadFromFileAsync(path));
    std::vector<std::shared_ptr<platform::AssetRequest>> loads;
    // Each load starts as soon as its own package is open, while later opens may still be running,
    // so the two kinds of work overlap.
    for (const auto& open : opens) {
        RunUntilDone(*open);
        ASSERT_TRUE(open->assetPackage());
        loads.push_back(open->assetPackage()->LoadAssetAsync("Icons"));
    }
    // All twenty packages come from one file, but unloading one must empty its own load and leave
    // the other nineteen alone.
    opens[3]->assetPackage()->Unload(true);
    for (const auto& load : loads) RunUntilDone(*load);
    for (std::size_t i = 0; i < loads.size(); ++i)
        EXPECT_EQ(static_cast<bool>(loads[i]->asset()), i != 3) << i;
}

// The process may end while the worker still opens a package: the run must end cleanly, also under the
// sanitizers.
TEST(AssetConcurrencyDeathTest, TheProcessEndsCleanlyWithAnOpenInFlight) {
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which would carry over locks but not the worker thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::TempFolder folder;
    const auto path = folder.Write("exit.engine3d", asset_testing::Build(asset_testing::SamplePackage()));
    // The exit code reports whether the open was still pending: 0 if so, 2 if it had finished,
    // which fails the test because the case was not reached. The eight further requests are
    // dropped at once and add work for the worker.
    EXPECT_EXIT(
        {
            auto request = AssetPackage::LoadFromFileAsync(path);
            for (int i = 0; i < 8; ++i) AssetPackage::LoadFromFileAsync(path);
            std::exit(request->isDone() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
