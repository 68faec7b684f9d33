/*
 * Exercises the package manager from the first load to shutdown, mainly its reference counts and
 * delayed closing. A load takes one reference on the package and one on each dependency, and
 * UnloadAssetPackage gives them back. At zero a package is not closed but listed as pending, with
 * a countdown of 60 seconds of game time that a new load cancels. The manager's state is static,
 * so tests set up packages and a manifest, call StartManager and then drive frames until an
 * operation is done. Other tests cover failing files, variants, download addresses and a forced
 * unload.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "resources/AssetPackageLoadOperation.h"
#include "resources/AssetPackageManager.h"
#include "tests/resources/PackageFixture.h"

namespace {

using AssetPackages::AssetPackageManager;
using AssetPackages::LoadedAssetPackage;
using resources_testing::PackageTest;
using testing::HasSubstr;

class PackageManager : public PackageTest {
protected:
    // Each call takes its own reference, even for a name that is already loading or open, and
    // needs its own UnloadAssetPackage.
    std::shared_ptr<AssetPackages::AssetPackageLoadPackageOperation> Open(const std::string& name) {
        return AssetPackageManager::LoadAssetPackageAsync(name);
    }
    // Passes on whether the operation ended, which says nothing about success: a failed load is
    // done too, so tests look at the package or the error afterwards.
    bool Finish(const std::shared_ptr<AssetPackages::AssetPackageLoadOperation>& operation) {
        return RunUntil([&] { return operation->IsDone(); });
    }
    static int Count(const std::string& name) { return AssetPackageManager::ReferenceCount(name); }
    static bool IsOpen(const std::string& name) {
        return AssetPackageManager::LoadedAssetPackages().contains(name);
    }
    // Pending packages are still open; they are only waiting for their countdown to end.
    static bool IsPending(const std::string& name) {
        const auto& pending = AssetPackageManager::PendingUnloads();
        return std::any_of(pending.begin(), pending.end(),
                           [&](const auto& p) { return p->m_assetPackageName == name; });
    }
    // Despite its name the field holds the seconds left, or kNotCounting when no countdown runs.
    // The lookup throws for a package that is not open, so ask only before it closes.
    static float Countdown(const std::string& name) {
        return AssetPackageManager::LoadedAssetPackages().at(name)->m_retrieveStartTime;
    }
    // Counts matching lines, not matches, so a line that holds the fragment twice counts once.
    int Occurrences(const std::string& fragment) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(PackageManager, APackageIsHandedOutWithItsDependenciesOpen) {
    AddPackage("a.engine3d", {"A"});
    AddPackage("b.engine3d", {"B"});
    AddManifest({{"a.engine3d", {"b.engine3d"}}});
    StartManager();

    const auto operation = Open("a.engine3d");
    // Progress is read before any frame has run, so it must still be 0.
    EXPECT_EQ(operation->Progress(), 0.0f);
    ASSERT_TRUE(Finish(operation));
    ASSERT_TRUE(operation->GetAssetPackage());
    EXPECT_EQ(operation->GetAssetPackage()->m_assetPackageName, "a.engine3d");
    EXPECT_TRUE(IsOpen("b.engine3d"));
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(Count("a.engine3d"), 1);
    EXPECT_EQ(Count("b.engine3d"), 1);
    EXPECT_TRUE(AssetPackageManager::GetLoadedAssetPackage("a.engine3d"));
}

// Every load holds its package and each dependency once, also while their files are still in flight.
TEST_F(PackageManager, LoadsWhileFilesAreInFlightEachKeepTheirHold) {
    AddPackage("a.engine3d", {"A"});
    AddPackage("b.engine3d", {"B"});
    AddPackage("c.engine3d", {"C"});
    // Both a and b depend on c, so two loads of a and one of b should leave c with 2 + 1 = 3
    // references.
    AddManifest({{"a.engine3d", {"c.engine3d"}}, {"b.engine3d", {"c.engine3d"}}});
    StartManager();

    const auto first = Open("a.engine3d");
    const auto second = Open("a.engine3d");
    const auto other = Open("b.engine3d");
    ASSERT_TRUE(Finish(first) && Finish(second) && Finish(other));
    EXPECT_EQ(Count("a.engine3d"), 2);
    EXPECT_EQ(Count("b.engine3d"), 1);
    EXPECT_EQ(Count("c.engine3d"), 3);

    // Each release also gives back one reference on c, which goes from 3 to 1. Only b reaches
    // zero, so only b starts counting down.
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    AssetPackageManager::UnloadAssetPackage("b.engine3d");
    EXPECT_EQ(Count("a.engine3d"), 1);
    EXPECT_EQ(Count("c.engine3d"), 1);
    EXPECT_FALSE(IsPending("a.engine3d"));
    EXPECT_FALSE(IsPending("c.engine3d"));
    EXPECT_TRUE(IsPending("b.engine3d"));

    // The last release of a takes the last reference on c with it, so both become pending
    // together.
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    EXPECT_TRUE(IsPending("a.engine3d"));
    EXPECT_TRUE(IsPending("c.engine3d"));
}

// A release that no load matches changes nothing, neither for the package nor for its dependencies.
TEST_F(PackageManager, ADoubleReleaseIsIgnored) {
    AddPackage("a.engine3d", {"A"});
    AddPackage("b.engine3d", {"B"});
    // Packages a and x share b, which therefore starts with two references. If the second release
    // of a reached the dependencies, b would drop to 0 while x still needs it.
    AddManifest({{"a.engine3d", {"b.engine3d"}}, {"x.engine3d", {"b.engine3d"}}});
    AddPackage("x.engine3d", {"X"});
    StartManager();
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    ASSERT_TRUE(Finish(Open("x.engine3d")));

    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    // A name that was never opened must be ignored as well.
    AssetPackageManager::UnloadAssetPackage("never.engine3d");
    EXPECT_EQ(Count("a.engine3d"), 0);
    EXPECT_EQ(Count("b.engine3d"), 1);  // still held by x
    EXPECT_FALSE(IsPending("b.engine3d"));
    EXPECT_TRUE(Logged("a.engine3d holds no reference to release"));

    // The retain after the double release counts from 0, and the next release to 0 counts down again.
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    EXPECT_EQ(Count("a.engine3d"), 1);
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    EXPECT_TRUE(IsPending("a.engine3d"));
    // No frame has run since the release, so the countdown still has its full length.
    EXPECT_EQ(Countdown("a.engine3d"), 60.0f);
}

// A dependency that is not open holds its callers' references too, and they are given back.
TEST_F(PackageManager, AFailedDependencyFailsItsPackageAndKeepsCountsRight) {
    AddPackage("a.engine3d", {"A"});
    const auto b = AddPackage("b.engine3d", {"B"});
    // The file goes but its entry stays, so the load of b starts and then fails. This is a
    // different path from a package that has no entry at all.
    std::filesystem::remove(b);
    AddManifest({{"a.engine3d", {"b.engine3d"}}});
    StartManager();

    const auto first = Open("a.engine3d");
    const auto second = Open("a.engine3d");
    ASSERT_TRUE(Finish(first) && Finish(second));
    EXPECT_FALSE(first->GetAssetPackage());
    EXPECT_THAT(first->error(), HasSubstr("b.engine3d is not a valid asset package."));
    // A failed load keeps its references, on the package and on the broken dependency alike, so
    // the caller has to release it like a successful one.
    EXPECT_EQ(Count("a.engine3d"), 2);
    EXPECT_EQ(Count("b.engine3d"), 2);

    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    // One release more than there were loads; the counts must stop at 0 and not go negative.
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    EXPECT_EQ(Count("a.engine3d"), 0);
    EXPECT_EQ(Count("b.engine3d"), 0);
    EXPECT_TRUE(IsPending("a.engine3d"));
}

// The countdown runs in scaled game time: it stands at time scale 0 and a retain cancels it.
TEST_F(PackageManager, AReleasedPackageClosesSixtySecondsOfGameTimeLater) {
    AddPackage("a.engine3d", {"A"});
    AddManifest({});
    StartManager();
    const auto operation = Open("a.engine3d");
    ASSERT_TRUE(Finish(operation));
    // Keeps the package object itself, so its state can still be checked once the manager has
    // dropped its entry.
    const auto package = operation->GetAssetPackage()->m_AssetPackage;
    const auto asset = package->LoadAsset<platform::TextAsset>("A");

    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    EXPECT_EQ(Countdown("a.engine3d"), 60.0f);
    EXPECT_TRUE(Logged("a.engine3d has ready unloaded:"));
    // 236 frames of 0.25 s take 59 of the 60 seconds, which leaves 1.
    RunFrames(236, 0.25);  // 59 s
    ASSERT_TRUE(IsOpen("a.engine3d"));
    EXPECT_FLOAT_EQ(Countdown("a.engine3d"), 1.0f);

    platform::Time::SetTimeScale(0.0f);
    // 25 seconds of frames at time scale 0 would be more than enough to close the package if the
    // countdown used unscaled time.
    RunFrames(100, 0.25);
    EXPECT_FLOAT_EQ(Countdown("a.engine3d"), 1.0f);
    platform::Time::SetTimeScale(1.0f);

    // Three frames bring the remaining second down to 0.25, and the fourth brings it to 0 and
    // closes the package.
    RunFrames(3, 0.25);
    EXPECT_TRUE(IsOpen("a.engine3d"));
    RunFrames(1, 0.25);
    EXPECT_FALSE(IsOpen("a.engine3d"));
    EXPECT_TRUE(package->isUnloaded());
    EXPECT_TRUE(asset);  // objects taken from it stay
    EXPECT_TRUE(Logged("a.engine3d has been unloaded successfully"));
    EXPECT_TRUE(AssetPackageManager::PendingUnloads().empty());
}

TEST_F(PackageManager, ARetainCancelsTheCountdownAndTheNextReleaseRestartsIt) {
    AddPackage("a.engine3d", {"A"});
    AddPackage("b.engine3d", {"B"});
    AddManifest({{"a.engine3d", {"b.engine3d"}}});
    StartManager();
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    RunFrames(200, 0.25);  // 50 s: 10 s left
    EXPECT_FLOAT_EQ(Countdown("a.engine3d"), 10.0f);

    // Opening a package that is counting down takes it off the pending list, and its dependency
    // with it. Both start again at one reference.
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    for (const char* name : {"a.engine3d", "b.engine3d"}) {
        EXPECT_FALSE(IsPending(name)) << name;
        EXPECT_EQ(Countdown(name), LoadedAssetPackage::kNotCounting) << name;
        EXPECT_EQ(Count(name), 1) << name;
    }
    // These 25 seconds exceed the 10 that were left, so a countdown that had not been cancelled
    // would close the package here.
    RunFrames(100, 0.25);
    EXPECT_TRUE(IsOpen("a.engine3d"));
    AssetPackageManager::UnloadAssetPackage("a.engine3d");
    // The new countdown starts from 60 and does not resume at 10.
    EXPECT_EQ(Countdown("a.engine3d"), 60.0f);
    EXPECT_EQ(Countdown("b.engine3d"), 60.0f);
}

TEST_F(PackageManager, EncipheredPackagesAreReadFromByte32BesidePlainOnesFromByte0) {
    AddPackage("sealed.engine3d", {"S"}, true);
    AddPackage("plain.engine3d", {"P"}, false);
    // The dependency makes a single load read both kinds of file, so the choice has to be made per
    // package and not once per load.
    AddManifest({{"sealed.engine3d", {"plain.engine3d"}}});
    StartManager();
    const auto operation = Open("sealed.engine3d");
    ASSERT_TRUE(Finish(operation));
    ASSERT_TRUE(operation->GetAssetPackage());
    EXPECT_TRUE(operation->GetAssetPackage()->m_AssetPackage->LoadAsset<platform::TextAsset>("S"));
    EXPECT_TRUE(
        AssetPackageManager::LoadedAssetPackages().at("plain.engine3d")->m_AssetPackage->Contains("P"));
}

// One way to break a package: damage changes the file after it is written, and listedEnciphered
// replaces what the entry says about it.
struct BrokenFile {
    // Labels the trace and is also compared below to choose how the file is written, so a changed
    // text has to be changed in both places.
    const char* what;
    std::function<void(const std::string& path)> damage;
    bool listedEnciphered;
};

// Whatever is wrong with the file, the load fails with an error naming the package and its callers are
// answered.
TEST_F(PackageManager, BrokenPackagesFailTheirLoadNamingThePackage) {
    // The first four cases damage the file itself. The last two leave it whole and make only the
    // listing disagree with it, once in each direction.
    const BrokenFile cases[] = {
        {"truncated",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         false},
        {"garbage", [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "not a package"; },
         false},
        {"empty", [](const std::string& path) { std::ofstream(path, std::ios::trunc); }, false},
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }, false},
        {"header where none is listed", [](const std::string&) {}, false},
        {"no header where one is listed", [](const std::string&) {}, true},
    };
    AddManifest({});
    StartManager();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new name, because errors are kept by name and an earlier failure would
        // otherwise satisfy a later check.
        const std::string name = "broken" + std::to_string(++index) + ".engine3d";
        const bool written = std::string(c.what) == "header where none is listed";
        const auto path = AddPackage(name, {"X"}, written);
        c.damage(path);
        // The entry has to be changed before Open, since the load depends on how the package is
        // listed.
        services->entries[name].enciphered = c.listedEnciphered;
        const auto operation = Open(name);
        ASSERT_TRUE(Finish(operation));
        EXPECT_FALSE(operation->GetAssetPackage());
        EXPECT_EQ(operation->error(), name + " is not a valid asset package.");
        EXPECT_EQ(AssetPackageManager::LoadingErrors().at(name), name + " is not a valid asset package.");
    }
}

TEST_F(PackageManager, APackageWithoutALocalFileEndsItsLoadsWithTheWarning) {
    AddManifest({});
    StartManager();
    // This name was never added, so there is no entry and no path to try. The load must still end,
    // with the same message in the log and in the error.
    const auto operation = Open("unknown.engine3d");
    ASSERT_TRUE(Finish(operation));
    EXPECT_TRUE(Logged("[unknown.engine3d]本地资源未找到 offset=0"));
    EXPECT_THAT(operation->error(), HasSubstr("[unknown.engine3d]本地资源未找到"));
}

TEST_F(PackageManager, LoadsBeforeTheManifestFailAtOnce) {
    AddPackage("a.engine3d", {"A"});
    // Initialize alone leaves the manifest unloaded, unlike StartManager in the other tests. The
    // operation must be done without a single frame, and no file request may be left behind.
    AssetPackageManager::Initialize();
    const auto operation = Open("a.engine3d");
    EXPECT_TRUE(operation->IsDone());
    EXPECT_THAT(operation->error(), HasSubstr("Please initialize AssetPackageManifest"));
    EXPECT_TRUE(Logged("Please initialize AssetPackageManifest by calling AssetPackageManager.Initialize()"));
    EXPECT_FALSE(AssetPackageManager::GetAssetPackageRequest("a.engine3d"));
}

// Waiting on a failed load ends at the wait's first step, with the error logged once by that wait.
TEST_F(PackageManager, AWaitOnAFailedLoadEndsWithTheErrorLoggedOnce) {
    AddManifest({});
    StartManager();
    // The entry exists but its path leads to nothing, so the first load records an error for this
    // name that the second one then meets.
    services->entries["gone.engine3d"] = {root + "/nowhere", false};
    const auto failing = Open("gone.engine3d");
    ASSERT_TRUE(Finish(failing));
    // Drops the lines of the first load, so the count below covers only the load that is waited
    // on.
    logLines.clear();

    const auto operation = Open("gone.engine3d");
    bool ended = false;
    // The coroutine takes its state as parameters because those are kept in its frame, while
    // captures would stay in the lambda object. The operation is held by value; the flag is a
    // reference and must outlive the routine.
    auto wait = [](std::shared_ptr<AssetPackages::AssetPackageLoadPackageOperation> op,
                   bool& done) -> platform::Routine {
        co_await *op;
        done = true;
    };
    platform::StartRoutine(nullptr, wait(operation, ended));
    RunUntil([&] { return ended; });
    // A few more frames would show an error that is logged again on each step.
    RunFrames(3);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Occurrences("gone.engine3d is not a valid asset package."), 1);
}

TEST_F(PackageManager, AnAssetOperationWaitsForItsPackageThenLeavesTheList) {
    AddPackage("a.engine3d", {"A", "B"});
    AddManifest({});
    StartManager();
    const auto operation =
        AssetPackageManager::LoadAssetAsync("a.engine3d", "B", platform::AssetType::TextAsset);
    EXPECT_EQ(AssetPackageManager::InProgressOperationCount(), 1u);
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_FALSE(operation->IsDone());
    ASSERT_TRUE(Finish(operation));
    EXPECT_EQ(AssetPackageManager::InProgressOperationCount(), 0u);
    // The fixture's text asset B holds its own name as text. Asking for the same asset as another
    // type gives null, not a wrong cast.
    EXPECT_EQ(operation->GetAsset<platform::TextAsset>()->text(), "B");
    EXPECT_FALSE(operation->GetAsset<platform::Texture2D>());

    const auto missing =
        AssetPackageManager::LoadAssetAsync("a.engine3d", "Z", platform::AssetType::TextAsset);
    // A name that the package does not hold still ends the operation, with a null asset in place
    // of a wait without end.
    ASSERT_TRUE(Finish(missing));
    EXPECT_FALSE(missing->GetAsset<platform::Asset>());
}

TEST_F(PackageManager, APackageOperationOnAnOpenPackageNeedsNoFileRequest) {
    AddPackage("a.engine3d", {"A"});
    AddManifest({});
    StartManager();
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    // The package is open, so no request is made, yet the operation is done only after the next
    // frame. Callers cannot count on an immediate result.
    const auto again = Open("a.engine3d");
    EXPECT_FALSE(AssetPackageManager::GetAssetPackageRequest("a.engine3d"));
    EXPECT_EQ(again->Progress(), 0.0f);
    RunFrames(1);
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(again->Progress(), 1.0f);
}

// Everything outside the keep list, the manifest and the kept packages' dependencies closes; the loads
// that were running end with an error instead of waiting for ever.
TEST_F(PackageManager, UnloadingAllButAKeepListAbandonsRunningLoads) {
    AddPackage("a.engine3d", {"A"});
    AddPackage("b.engine3d", {"B"});
    AddPackage("d.engine3d", {"D"});
    AddPackage("late.engine3d", {"L"});
    AddManifest({{"a.engine3d", {"b.engine3d"}}});
    StartManager();
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    const auto d = Open("d.engine3d");
    ASSERT_TRUE(Finish(d));
    // This handle becomes empty below, because a forced unload takes the loaded objects with it.
    // After a normal countdown such objects stay.
    const auto taken = d->GetAssetPackage()->m_AssetPackage->LoadAsset<platform::TextAsset>("D");
    const auto running = Open("late.engine3d");

    std::vector<std::string> keep{"a.engine3d"};
    // The list is changed in place: the manifest's package, Game, is appended. The dependency b
    // stays open as well but is not added to the list.
    AssetPackageManager::Instance()->UnloadPackagesExcept(keep);
    EXPECT_EQ(keep, (std::vector<std::string>{"a.engine3d", "Game"}));
    EXPECT_TRUE(IsOpen("a.engine3d"));
    EXPECT_TRUE(IsOpen("b.engine3d"));
    EXPECT_TRUE(IsOpen("Game"));
    EXPECT_FALSE(IsOpen("d.engine3d"));
    EXPECT_FALSE(taken);
    EXPECT_EQ(AssetPackageManager::InProgressOperationCount(), 0u);
    EXPECT_TRUE(running->IsDone());
    EXPECT_FALSE(running->GetAssetPackage());
    EXPECT_THAT(running->error(), HasSubstr("abandoned"));

    // The file in flight still arrives, held by nobody, and closes after its countdown.
    ASSERT_TRUE(RunUntil([] { return IsOpen("late.engine3d"); }));
    // The abandoned load gave up its reference, so the file arrives with a count of 0 and goes
    // straight to the pending list.
    EXPECT_EQ(Count("late.engine3d"), 0);
    EXPECT_TRUE(IsPending("late.engine3d"));
}

TEST_F(PackageManager, AnEmptyKeepListKeepsOnlyTheManifest) {
    AddPackage("a.engine3d", {"A"});
    AddManifest({});
    StartManager();
    ASSERT_TRUE(Finish(Open("a.engine3d")));
    std::vector<std::string> keep;
    AssetPackageManager::Instance()->UnloadPackagesExcept(keep);
    // The one package left is the manifest's own, and the manifest object must remain usable.
    EXPECT_EQ(AssetPackageManager::LoadedAssetPackages().size(), 1u);
    EXPECT_TRUE(IsOpen("Game"));
    EXPECT_TRUE(AssetPackageManager::AssetPackageManifestObject());
}

// A request for name under the active list should give chosen; warns is set when no active variant
// matched and a fallback was taken.
struct VariantCase {
    std::vector<std::string> active;
    const char* name;
    const char* chosen;
    bool warns;
};

TEST_F(PackageManager, VariantsAreChosenByTheActiveList) {
    AddManifest({{"ui.hd", {}}, {"ui.sd", {}}, {"fx.hd", {}}}, {"ui.hd", "ui.sd", "fx.hd"});
    StartManager();
    // The order of the active list decides: sd before hd gives ui.sd, the reverse gives ui.hd.
    // With nothing active, or with sd active for fx, which has only hd, an existing variant is
    // taken with a warning. A name without variants, like map, comes back unchanged and without
    // one.
    const VariantCase cases[] = {
        {{"sd", "hd"}, "ui", "ui.sd", false}, {{"hd", "sd"}, "ui", "ui.hd", false}, {{}, "ui", "ui.hd", true},
        {{"sd"}, "fx", "fx.hd", true},        {{"sd"}, "map", "map", false},
    };
    for (const auto& c : cases) {
        // Clears earlier lines, so a warning from one case cannot count for the next.
        logLines.clear();
        AssetPackageManager::SetActiveVariants(c.active);
        EXPECT_EQ(AssetPackageManager::RemapVariantName(c.name), c.chosen) << c.name;
        EXPECT_EQ(
            Logged("Ambigious asset package variant chosen because there was no matching active variant: "),
            c.warns)
            << c.name;
    }
}

TEST_F(PackageManager, TheDownloadingAddressFollowsThePlatformFolder) {
    AssetPackageManager::SetSourceAssetPackageURL("http://assets.example/");
    EXPECT_EQ(AssetPackageManager::BaseDownloadingURL(), "http://assets.example/Android/");
    // No development server is configured here, so the call logs an error and must leave the
    // address as it was.
    AssetPackageManager::SetDevelopmentAssetPackageServer();
    EXPECT_TRUE(Logged("Development Server URL could not be found."));
    EXPECT_EQ(AssetPackageManager::BaseDownloadingURL(), "http://assets.example/Android/");
    // The address is static, so it is reset for the tests that follow.
    AssetPackageManager::SetBaseDownloadingURL("");
}

TEST_F(PackageManager, ShutdownClosesEverythingAndForgetsTheManifest) {
    AddPackage("a.engine3d", {"A"});
    AddManifest({});
    StartManager();
    const auto operation = Open("a.engine3d");
    ASSERT_TRUE(Finish(operation));
    const auto package = operation->GetAssetPackage()->m_AssetPackage;
    // The package is open, but no frame has run since this call, so the operation is still in
    // progress when Shutdown ends it.
    const auto running = Open("a.engine3d");
    AssetPackageManager::Shutdown();
    EXPECT_TRUE(package->isUnloaded());
    EXPECT_TRUE(AssetPackageManager::LoadedAssetPackages().empty());
    EXPECT_FALSE(AssetPackageManager::AssetPackageManifestObject());
    EXPECT_TRUE(running->IsDone());
    // The manager object is checked only after one more frame, while the packages and the manifest
    // must be gone as soon as Shutdown returns.
    RunFrames(1);
    EXPECT_FALSE(AssetPackageManager::ManagerObject());
}

}  // namespace
