/*
 * Drives ResourcesModule from a load request to its handler, over package files that the fixture
 * writes. A request finds or makes the loader for its package name, and the module's update moves
 * the loaders on and calls the handlers, so tests step it with RunUntil or call Update by hand.
 * Callers of one package share one info. Tests watch the load slots, the loader cache,
 * AssetPackageManager's reference counts and the log to see that loading and unloading balance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/assets/TextAsset.h"
#include "resources/AssetPackageManager.h"
#include "resources/AssetResLoader.h"
#include "resources/DownloadManager.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesModule.h"
#include "resources/SceneLoader.h"
#include "tests/resources/PackageFixture.h"

namespace {

using AssetPackages::AssetPackageManager;
using framework::GameFrameEntry;
using resources::LoadArgs;
using resources::ResourcesInfo;
using resources::ResourcesModule;
using resources_testing::PackageTest;
using testing::ElementsAre;
using testing::HasSubstr;

using InfoPtr = std::shared_ptr<ResourcesInfo>;

class Resources : public PackageTest {
protected:
    // The packages and the manifest are written before StartManager, which installs that manifest,
    // and the module is started last, once the manager is there to load through.
    void SetUp() override {
        PackageTest::SetUp();
        // The sound and template packages hold plain text assets, since these tests look at
        // package names and loading and not at the content.
        AddPackage("sound/click.wav.engine3d", {"Click"});
        AddPackage("ui/uiroot.template.engine3d", {"UIRoot"});
        AddPackage("data/raw", {"Raw"});
        AddPackage("data/config.engine3d", {"LanguageConfig"});
        AddPackage("data/other.engine3d", {"Other"});
        AddScenePackage("scene/minegamemain.engine.engine3d", "MineGameMain", "MineGameMain.engine");
        AddScenePackage("scene/scenes/level1.engine.engine3d", "Level1", "Scenes/Level1.engine");
        // No dependencies are declared, so the reference counts checked below come from loading
        // the package itself.
        AddManifest({});
        StartManager();
        GameFrameEntry::Initialize(module(), {});
        GameFrameEntry::Start();
    }

    // Gives the scene one root object named after it: for "Level1" the text becomes {"roots":
    // [{"name": "Level1Root"}]}. Tests look that object up to see that the scene has loaded.
    void AddScenePackage(const std::string& package, const std::string& scene, const std::string& path) {
        platform::PackageWriter writer(package);
        writer.AddScene(scene, path, scene + ".engine", R"({"roots": [{"name": ")" + scene + R"(Root"}]})");
        AddPackage(writer);
    }

    static ResourcesModule& module() { return GameFrameEntry::GetModule<ResourcesModule>(); }

    // A handler that keeps what it was given: the info and the first int argument it saw while it ran.
    struct Received {
        int calls = 0;
        InfoPtr info;
        std::optional<int> arg;
    };
    // The handler keeps a reference to its Received, which therefore has to live until the handler
    // has been called.
    static ResourcesModule::LoadAssetCompleteHandler Keep(Received& received) {
        return [&received](const InfoPtr& info) {
            ++received.calls;
            received.info = info;
            // Read while the handler runs, because callers of one package share the info and its
            // arguments are set anew for each of them; a later read could see another request's
            // value.
            received.arg = info ? info->GetArg<int>() : std::nullopt;
        };
    }
};

// An empty scene marks a case that loads assets and not a scene.
struct PathCase {
    const char* what;
    std::function<std::shared_ptr<resources::ResLoader>(ResourcesModule&)> load;
    const char* package;
    const char* scene;
};

TEST_F(Resources, PathsBecomePackageNamesByTheLoadKind) {
    // Names are lowercased in all cases. LoadAsset adds ".engine3d", LoadPrefab adds
    // ".template.engine3d" and LoadAssetNoExtName adds nothing. LoadScene puts "scene/" in front
    // and ".engine.engine3d" behind, while the scene's own name drops the folder and keeps its
    // case: "Scenes/Level1" becomes "scene/scenes/level1.engine.engine3d" with the scene "Level1".
    const PathCase cases[] = {
        {"asset", [](ResourcesModule& m) { return m.LoadAsset("Sound/Click.wav", {}); },
         "sound/click.wav.engine3d", ""},
        {"template", [](ResourcesModule& m) { return m.LoadPrefab("UI/UIRoot", {}); },
         "ui/uiroot.template.engine3d", ""},
        {"no extension", [](ResourcesModule& m) { return m.LoadAssetNoExtName("Data/Raw", {}); }, "data/raw",
         ""},
        {"scene", [](ResourcesModule& m) { return m.LoadScene("MineGameMain", {}); },
         "scene/minegamemain.engine.engine3d", "MineGameMain"},
        {"scene in a folder", [](ResourcesModule& m) { return m.LoadScene("Scenes/Level1", {}, true); },
         "scene/scenes/level1.engine.engine3d", "Level1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto loader = c.load(module());
        EXPECT_EQ(loader->bundleName, c.package);
        // Only a SceneLoader has a scene name, so the cast picks out the scene cases.
        if (auto* scene = dynamic_cast<resources::SceneLoader*>(loader.get())) {
            EXPECT_EQ(scene->sceneName, c.scene);
        }
        ASSERT_TRUE(RunUntil([&] { return loader->isComplete(); }));
        if (!*c.scene) {
            EXPECT_TRUE(loader->resourcesInfo && loader->resourcesInfo->MyAssetPackage());
        }
    }
    // Level1 was loaded last, with true as third argument. MineGameMain is still the active scene
    // and Level1Root exists as well, so that argument adds the scene beside the loaded one.
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MineGameMain");
    EXPECT_TRUE(platform::SceneObject::Find("Level1Root"));
    // The same path gives two package names, "data/raw" and "data/raw.engine3d", and so two
    // loaders.
    EXPECT_NE(module().LoadAssetNoExtName("Data/Raw", {}), module().LoadAsset("Data/Raw", {}));
}

TEST_F(Resources, HandlersRunInTheNextUpdateNeverInsideTheRequest) {
    Received first;
    module().LoadAsset("Data/Other", Keep(first));
    EXPECT_EQ(first.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return first.calls == 1; }));
    ASSERT_TRUE(first.info);
    EXPECT_EQ(first.info->bundleName, "data/other.engine3d");
    EXPECT_TRUE(first.info->isReady());
    EXPECT_EQ(first.info->LoadAsset<platform::TextAsset>("Other")->text(), "Other");

    Received again;
    // The package is loaded by now, yet the handler still waits for the module's update. A single
    // Update is enough, as nothing is left to load.
    module().LoadAsset("Data/Other", Keep(again));
    RunFrames(3);
    EXPECT_EQ(again.calls, 0);  // the world's frames alone do not step the module
    module().Update(0, 0);
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.info, first.info);
    EXPECT_EQ(module().GetBundleInfo("data/other.engine3d"), first.info);
}

// One loader per package, started once; every caller gets the info with its own request's arguments.
TEST_F(Resources, CallersOfOnePackageEachReceiveTheirOwnArguments) {
    Received a;
    Received b;
    const auto loader = module().LoadAsset("Data/Other", Keep(a), LoadArgs{1});
    // The path differs only in case, so it gives the same package name and joins the loader of the
    // first request before that has started.
    EXPECT_EQ(module().LoadAsset("DATA/OTHER", Keep(b), LoadArgs{2}), loader);
    module().Update(0, 0);
    // Two requests with one loader take one slot.
    EXPECT_EQ(module().freeLoadSlots(), ResourcesModule::kLoadSlots - 1);
    ASSERT_TRUE(RunUntil([&] { return a.calls == 1 && b.calls == 1; }));
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.arg, 1);
    EXPECT_EQ(b.arg, 2);

    Received c;
    // A request made after the load has finished gets the same info with its own arguments; the
    // int is found behind the string.
    module().LoadAsset("Data/Other", Keep(c), LoadArgs{std::string("x"), 3});
    module().Update(0, 0);
    EXPECT_EQ(c.info, a.info);
    EXPECT_EQ(c.arg, 3);
    // Three callers have asked, but the package was opened once, so one unload is enough to let it
    // go.
    EXPECT_EQ(AssetPackageManager::ReferenceCount("data/other.engine3d"), 1);
}

TEST_F(Resources, AnUnloadedInfoIsLoadedAfreshOnTheNextRequest) {
    Received first;
    module().LoadAsset("Data/Other", Keep(first));
    ASSERT_TRUE(RunUntil([&] { return first.calls == 1; }));
    // Takes the path as the request gave it and turns it into the same package name.
    module().UnloadUnusedBundle("Data/Other");
    // The test still holds the info, so the object outlives the unload and can show its state.
    EXPECT_TRUE(first.info->isUnloaded);
    EXPECT_FALSE(first.info->MyAssetPackage());
    EXPECT_FALSE(module().GetBundleInfo("data/other.engine3d"));
    EXPECT_EQ(AssetPackageManager::ReferenceCount("data/other.engine3d"), 0);
    EXPECT_TRUE(Logged("准备卸载资源：[data/other.engine3d]"));

    // Unloading an info a second time, or a path that was not loaded, ends in a log line, with a
    // different message for each case.
    module().UnloadUnusedBundle(first.info);
    EXPECT_TRUE(Logged("卸载资源失败,资源已经被释放了[data/other.engine3d]"));
    module().UnloadUnusedBundle("Never/Loaded");
    EXPECT_TRUE(Logged("卸载资源失败，未找到资源：[never/loaded.engine3d]"));

    Received second;
    const auto loader = module().LoadAsset("Data/Other", Keep(second));
    // The new loader has not started, which shows that the finished one was not reused.
    EXPECT_EQ(loader->state, resources::LoadState::State_None);
    ASSERT_TRUE(RunUntil([&] { return second.calls == 1; }));
    EXPECT_NE(second.info, first.info);
    EXPECT_EQ(AssetPackageManager::ReferenceCount("data/other.engine3d"), 1);
}

TEST_F(Resources, APackageThatDoesNotOpenGivesAnInfoWithoutAPackage) {
    // The service knows the package, but there is no file at its path.
    services->entries["broken.engine3d"] = {root + "/nowhere", false};
    Received received;
    module().LoadAsset("Broken", Keep(received));
    ASSERT_TRUE(RunUntil([&] { return received.calls == 1; }));
    // The handler still gets an info, only without a package, so a caller has to check
    // MyAssetPackage and not just the pointer.
    ASSERT_TRUE(received.info);
    EXPECT_FALSE(received.info->MyAssetPackage());
    EXPECT_FALSE(received.info->LoadAsset<platform::TextAsset>("X"));
    EXPECT_FALSE(received.info->mainObject());
    EXPECT_FALSE(received.info->Instantiate());
    EXPECT_TRUE(Logged("加载资源发生错误broken.engine3d is not a valid asset package."));
    module().UnloadUnusedBundle(received.info);
    EXPECT_EQ(AssetPackageManager::ReferenceCount("broken.engine3d"), 0);
}

TEST_F(Resources, ALoaderInErrorAnswersNoneAndFreesItsSlot) {
    const auto loader = module().LoadAsset("Data/Other", {});
    // Sets the error by hand before the first update. The request below has the same package name,
    // joins this loader and meets the error.
    static_cast<resources::AssetResLoader&>(*loader)._hasError = true;
    Received received;
    module().LoadAsset("Data/Other", Keep(received));
    module().Update(0, 0);
    EXPECT_EQ(received.calls, 1);
    // A loader in error answers with null, unlike a package that fails to open, which gives an
    // info without a package.
    EXPECT_FALSE(received.info);
    EXPECT_TRUE(Logged("Cant load AB : data/other.engine3d"));
    EXPECT_FALSE(module().hasWork());
}

// The package's loader is the asset loader: the scene request fails on its own, the asset load goes on.
TEST_F(Resources, ASceneRequestForAPackageLoadedAsAssetsFailsWithAnError) {
    Received asset;
    // This call uses the name as it stands, so the scene's package gets an asset loader under the
    // very name that LoadScene works out below.
    const auto assets = module().LoadAssetNoExtName("scene/minegamemain.engine.engine3d", Keep(asset));
    Received scene;
    const auto refused = module().LoadScene("MineGameMain", Keep(scene));
    EXPECT_NE(refused, assets);
    EXPECT_EQ(scene.calls, 0) << "answered in the next update, never inside the request";
    EXPECT_TRUE(Logged("场景加载失败，资源包[scene/minegamemain.engine.engine3d]已作为资源加载"));
    module().Update(0, 0);
    EXPECT_EQ(scene.calls, 1);
    EXPECT_FALSE(scene.info);
    ASSERT_TRUE(RunUntil([&] { return asset.calls == 1; }));
    EXPECT_TRUE(asset.info && asset.info->MyAssetPackage());
    // The refused scene loader has not taken the asset loader's place in the cache, so later
    // requests for the package still find the first one.
    EXPECT_EQ(module().loaderCache().at("scene/minegamemain.engine.engine3d"), assets);
    EXPECT_NE(platform::SceneManager::GetActiveScene().name(), "MineGameMain");
}

TEST_F(Resources, AtMostAHundredPackageLoadsRunAtOnce) {
    std::vector<std::string> names;
    // 130 packages against 100 slots: after the first update 100 loads hold a slot and 30 wait.
    // runningLoaderCount includes the waiting ones, hence 130.
    for (int i = 0; i < 130; ++i) {
        names.push_back("many/p" + std::to_string(i));
        AddPackage(names.back() + ".engine3d", {"P"});
    }
    int done = 0;
    // Counts only calls that carry an info, so a single failed load keeps done below 130 and
    // RunUntil answers false.
    for (const auto& name : names)
        module().LoadAsset(name, [&done](const InfoPtr& info) { done += info ? 1 : 0; });
    module().Update(0, 0);
    EXPECT_EQ(module().freeLoadSlots(), 0);
    EXPECT_EQ(module().waitingLoaderCount(), 30u);
    EXPECT_EQ(module().runningLoaderCount(), 130u);
    ASSERT_TRUE(RunUntil([&] { return done == 130; }));
    EXPECT_EQ(module().waitingLoaderCount(), 0u);
    EXPECT_FALSE(module().hasWork());
}

TEST_F(Resources, SceneProgressEndsAtExactlyOneBeforeTheHandler) {
    std::vector<float> progress;
    int calls = 0;
    bool lastWasOne = false;
    module().LoadScene(
        "Scenes/Level1",
        [&](const InfoPtr& info) {
            ++calls;
            // This scene load answers with a null info, so the call itself is the sign that it is
            // done.
            EXPECT_FALSE(info);
            // Checked inside the handler: after the load it could no longer be told whether the
            // final 1 came before the call or after it.
            lastWasOne = !progress.empty() && progress.back() == 1.0f;
        },
        false, [&](float value) { progress.push_back(value); });
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    // At least one value below 1 has to come before the last, so a jump straight to the end fails.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(lastWasOne);
    EXPECT_TRUE(Logged("Finished loading scene Level1 in "));
    EXPECT_TRUE(Logged("当前场景 Level1"));
}

// Unloading everything answers the loads it abandons, keeps "data/config" and logs what it keeps.
TEST_F(Resources, UnloadingAllButAKeepListAnswersAbandonedLoads) {
    Received config;
    Received other;
    module().LoadAsset("Data/Config", Keep(config));
    module().LoadAsset("Data/Other", Keep(other));
    ASSERT_TRUE(RunUntil([&] { return config.calls == 1 && other.calls == 1; }));

    Received abandoned;
    Received pending;
    // LoadAsset adds only ".engine3d", so this names the package "ui/uiroot.template.engine3d".
    module().LoadAsset("UI/UIRoot.template", Keep(abandoned));
    module().Update(0, 0);  // started and in flight
    // Requested after the update, so this load has not started when everything is unloaded.
    module().LoadAsset("Sound/Click.wav", Keep(pending));

    // Both entries give the same package name, so the second is logged as a repeat. The call also
    // changes the caller's list by appending "data/config".
    std::vector<std::string> keep{"Data/Other", "data/other"};
    module().UnloadAllAssetPackage(keep);
    EXPECT_THAT(keep, ElementsAre("Data/Other", "data/other", "data/config"));
    EXPECT_TRUE(Logged("ResourcesModule:开始卸载所有资源"));
    EXPECT_TRUE(Logged("ResourcesModule:保留资源[data/other.engine3d]"));
    EXPECT_TRUE(Logged("ResourcesModule:资源重复[data/other.engine3d]"));
    EXPECT_TRUE(Logged("ResourcesModule:保留资源[data/config.engine3d]"));
    // The counts are those from before the clearing: four loaders (config, other, uiroot and
    // click) but two loaded packages, since the last two loads had not finished.
    EXPECT_TRUE(Logged("ResourcesModule：开始卸载资源异常，_loaderCache个数[4]和_loadedAssetPackage个数[2]"));
    // No update runs between the unload and these checks: the abandoned handlers are called inside
    // UnloadAllAssetPackage, with a null info, so such a handler can run in the middle of the
    // unload.
    EXPECT_EQ(abandoned.calls, 1);
    EXPECT_FALSE(abandoned.info);
    EXPECT_EQ(pending.calls, 1);
    EXPECT_FALSE(pending.info);
    // The slot held by the load in flight is given back; if it were lost, each such unload would
    // leave fewer loads able to run at once.
    EXPECT_EQ(module().freeLoadSlots(), ResourcesModule::kLoadSlots);
    EXPECT_FALSE(module().hasWork());
    EXPECT_TRUE(module().GetBundleInfo("data/config.engine3d"));
    EXPECT_TRUE(module().GetBundleInfo("data/other.engine3d"));
    EXPECT_EQ(module().loaderCache().size(), 2u);
    EXPECT_TRUE(AssetPackageManager::LoadedAssetPackages().contains("data/config.engine3d"));

    // An abandoned package loads again on the next request.
    Received again;
    module().LoadAsset("UI/UIRoot.template", Keep(again));
    ASSERT_TRUE(RunUntil([&] { return again.calls == 1; }));
    EXPECT_TRUE(again.info && again.info->MyAssetPackage());
}

// A bundle service whose packages are downloaded: none is local, each has an address.
class RemoteServices : public resources::IBundleServices {
public:
    explicit RemoteServices(std::string folder) : folder_(std::move(folder)) {}
    bool CheckContentIntegrity(const std::string&) const override { return true; }
    resources::BundleAssetInfo GetAssetPackageInfo(const std::string& name) const override {
        return resources::BundleAssetInfo(name, folder_ + "/" + name, "http://127.0.0.1:9/" + name, 1, false);
    }
    // One name is reported as local, so that the test can see a download turned down.
    bool CheckHaveLocalAsset(const std::string& name) const override { return name == "local.engine3d"; }

private:
    std::string folder_;
};

TEST_F(Resources, MissingPackagesDownloadOnceAndLocalOnesNot) {
    // Replaces the service that the fixture installed, so the packages written in SetUp are
    // unknown to the requests below.
    ResourcesModule::bundleServices = std::make_shared<RemoteServices>(root + "/downloads");
    // -1 says that no download was queued; a queued one gets an id of 0 or more.
    EXPECT_EQ(module().DownloadAsset("local.engine3d", 0), -1);
    EXPECT_TRUE(Logged("不进行资源下载-因为资源已经存在与本地=local.engine3d"));
    const int id = module().DownloadAsset("far.engine3d", 0);
    EXPECT_GE(id, 0);
    // A package that is already waiting keeps its id, although the second argument differs this
    // time.
    EXPECT_EQ(module().DownloadAsset("far.engine3d", 5), id);
    EXPECT_TRUE(Logged("资源已经在等待下载中far.engine3d"));
    EXPECT_NE(module().DownloadAsset("other.engine3d", 0), id);
    // The download manager is one shared instance, so entries left in it could reach into later
    // tests.
    resources::DownloadManager::Instance().RemoveAllDownloads();
}

TEST_F(Resources, TheHelperAddsTheGamesFolders) {
    // The helper puts the kind's folder in front and, for templates and materials, the extension
    // behind: "Fx/Glow" becomes "materials/fx/glow.mat.engine3d". LoadTexture adds only the
    // folder, so the caller has to give the extension, as in "Icons/Gold.png".
    AddPackage("prefabs/hero.template.engine3d", {"Hero"});
    AddPackage("materials/fx/glow.mat.engine3d", {"Glow"});
    AddPackage("textures/icons/gold.png.engine3d", {"Gold"});
    Received hero;
    Received glow;
    Received gold;
    resources::ResLoadHelper::LoadPrefab("Hero", Keep(hero));
    resources::ResLoadHelper::LoadMaterial("Fx/Glow", Keep(glow));
    resources::ResLoadHelper::LoadTexture("Icons/Gold.png", Keep(gold));
    ASSERT_TRUE(RunUntil([&] { return hero.calls && glow.calls && gold.calls; }));
    EXPECT_TRUE(hero.info->LoadAsset<platform::TextAsset>("Hero"));
    EXPECT_TRUE(glow.info->LoadAsset<platform::TextAsset>("Glow"));
    EXPECT_TRUE(gold.info->LoadAsset<platform::TextAsset>("Gold"));
}

}  // namespace
