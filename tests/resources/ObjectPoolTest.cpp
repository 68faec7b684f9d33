/*
 * Checks object pools from three sides: the generic pools of the manager, the pools of scene
 * objects built on them, and the scene pool that reuses objects by name. Plain pooled objects
 * write their names to a list when released, so the tests can compare which objects went and in
 * what order. Idle time is measured on a clock that the fixture moves by hand. The scene object
 * tests first start the asset modules on a small package, since their spawns have to load a
 * template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"
#include "platform/DateTime.h"
#include "platform/SceneObject.h"
#include "platform/TypeInfo.h"
#include "resources/AssetbundleModule.h"
#include "resources/NormalObject.h"
#include "resources/NormalPool.h"
#include "resources/ObjectPoolManager.h"
#include "resources/ResourcesModule.h"
#include "resources/SceneObjectPool.h"
#include "tests/resources/PackageFixture.h"

namespace pooltest {

// A pooled plain object that records its release.
class Thing : public resources::ObjectBase {
public:
    Thing(std::string name, std::vector<std::string>& released, int priority = 0)
        : ObjectBase(name, std::make_shared<int>(0), priority), released_(released) {}
    void Release() override { released_.push_back(Name()); }

private:
    // Held by reference, so the list has to outlive the pool that owns the object.
    std::vector<std::string>& released_;
};

}  // namespace pooltest

namespace {

using framework::GameFrameEntry;
using framework::GameFrameworkException;
using platform::DateTime;
using pooltest::Thing;
using resources::ObjectPool;
using resources::ObjectPoolManager;
using resources_testing::PackageTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The pools are owned by the manager module, which the base TearDown shuts down while released and
// now still exist.
class Pools : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The source reads the member at each call, so Advance takes effect at once. The base
        // TearDown removes it before the fixture is gone.
        DateTime::SetNowSource([this] { return now; });
        GameFrameEntry::Initialize(manager(), {});
    }

    static ObjectPoolManager& manager() { return GameFrameEntry::GetModule<ObjectPoolManager>(); }

    // Hands the object to the pool and returns a plain pointer to it, taken before the move. The
    // pointer is good only until the pool releases the object.
    Thing* Add(ObjectPool& pool, const std::string& name, bool spawned, int priority = 0) {
        auto thing = std::make_unique<Thing>(name, released, priority);
        Thing* raw = thing.get();
        pool.Register(std::move(thing), spawned);
        return raw;
    }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    DateTime now{2024, 5, 1, 12, 0, 0};
    std::vector<std::string> released;
};

// Beyond its capacity a pool lets go of the lowest priority first, then of the longest idle.
TEST_F(Pools, APoolShrinksToItsCapacityLowestPriorityAndLongestIdleFirst) {
    auto& pool = manager().CreateSingleSpawnObjectPool<Thing>("things");
    Add(pool, "late", false, 1);
    Advance(1);
    Add(pool, "low", false, 0);
    Advance(1);
    Add(pool, "lower", false, -1);
    Advance(1);
    Add(pool, "early low", false, 0);
    EXPECT_THAT(released, IsEmpty());
    // Four idle objects have to become two. "lower" goes first with priority -1; of the two with
    // priority 0, "low" has been idle since second 1 and "early low" since second 3, so "low"
    // follows.
    pool.SetCapacity(2);
    EXPECT_THAT(released, ElementsAre("lower", "low"));
    EXPECT_EQ(pool.Count(), 2);
    // The count rises to three with a capacity of two. The new object has the lowest priority but
    // is in use and so is spared; "early low" with 0 goes before "late" with 1.
    Add(pool, "in use", true, -5);
    EXPECT_THAT(released, ElementsAre("lower", "low", "early low"));
    // A negative capacity is refused with an exception.
    EXPECT_THROW(pool.SetCapacity(-1), GameFrameworkException);
}

TEST_F(Pools, ExpiredIdleObjectsGoAtTheAutoReleaseButLockedAndInUseOnesStay) {
    auto& pool =
        manager().CreateMultiSpawnObjectPool<Thing>("things", ObjectPoolManager::DefaultCapacity, 10.0f);
    EXPECT_EQ(pool.AutoReleaseInterval(), 10.0f);
    Add(pool, "idle", false);
    Thing* locked = Add(pool, "locked", false);
    pool.SetLocked(locked, true);
    Add(pool, "busy", true);
    // Two clocks matter here: this one ages the objects, while the seconds given to Update count
    // towards the auto release.
    Advance(11);
    // Five of the ten seconds have passed, so nothing goes yet although "idle" is old enough; the
    // second update completes the interval.
    manager().Update(5, 5);
    EXPECT_THAT(released, IsEmpty());
    manager().Update(5, 5);
    EXPECT_THAT(released, ElementsAre("idle"));
    EXPECT_TRUE(Logged("Object pool 'pooltest.Thing.things' auto release start."));
    EXPECT_TRUE(Logged("Object pool 'pooltest.Thing.things' set locked 'locked' to 'True."));
    // Neither the locked object nor the one in use counts as releasable, so releasing all unused
    // ones changes nothing until the lock is taken off.
    EXPECT_EQ(pool.CanReleaseCount(), 0);
    pool.ReleaseAllUnused();
    EXPECT_THAT(released, ElementsAre("idle"));
    pool.SetLocked(locked, false);
    pool.ReleaseAllUnused();
    EXPECT_THAT(released, ElementsAre("idle", "locked"));
}

TEST_F(Pools, SingleSpawnPoolsHandAnObjectOutOnceMultiSpawnPoolsAgain) {
    auto& single = manager().CreateSingleSpawnObjectPool<Thing>("single");
    Thing* only = Add(single, "arrow", false);
    EXPECT_EQ(single.Spawn("arrow"), only);
    EXPECT_FALSE(single.CanSpawn("arrow"));
    // The pool has one "arrow" and it is out, so the answer is null until Unspawn brings it back.
    EXPECT_EQ(single.Spawn("arrow"), nullptr);
    single.Unspawn(only);
    EXPECT_EQ(single.Spawn<Thing>("arrow"), only);

    auto& multi = manager().CreateMultiSpawnObjectPool<Thing>("multi");
    Thing* shared = Add(multi, "arrow", true);
    EXPECT_EQ(multi.Spawn("arrow"), shared);
    // Registering the object as spawned counts as the first use and the Spawn above as the second.
    EXPECT_EQ(multi.GetAllObjectInfos().at(0).SpawnCount, 2);
    EXPECT_TRUE(multi.GetAllObjectInfos().at(0).IsInUse());
    EXPECT_EQ(multi.Spawn("bow"), nullptr);
}

TEST_F(Pools, InvalidArgumentsRaiseTheFrameworksErrors) {
    auto& pool = manager().CreateSingleSpawnObjectPool<Thing>("things");
    std::vector<std::string> other;
    // Never registered with the pool, so the pool cannot find it.
    Thing stranger("stranger", other);
    // Runs the call and returns the text of the framework's exception, so that each check can
    // compare the exact message. Exceptions of other types are not caught and fail the test.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const GameFrameworkException& e) {
            return std::string(e.what());
        }
        return std::string("nothing raised");
    };
    EXPECT_EQ(message([&] { pool.Unspawn(&stranger); }),
              "Can not find target in object pool 'pooltest.Thing.things'.");
    EXPECT_EQ(message([&] { pool.Unspawn(static_cast<resources::ObjectBase*>(nullptr)); }),
              "Target is invalid.");
    EXPECT_EQ(message([&] { pool.Register(nullptr, false); }), "Object is invalid.");
    EXPECT_EQ(message([&] { pool.Release(1, nullptr); }), "Release object filter callback is invalid.");
    EXPECT_EQ(message([&] { pool.SetExpireTime(-1); }), "ExpireTime is invalid.");
    // Type and name together identify a pool; asking for the multi spawn kind does not make
    // "things" free again.
    EXPECT_EQ(message([&] { manager().CreateMultiSpawnObjectPool<Thing>("things"); }),
              "Already exist object pool 'pooltest.Thing.things'.");
    EXPECT_EQ(message([&] { manager().CreateSingleSpawnObjectPool(nullptr); }), "Object type is invalid.");
    // A registered type, but not one that can be pooled, which gives a different error from a null
    // type.
    const auto* notPooled = platform::TypeRegistry::Of<ObjectPoolManager>();
    EXPECT_EQ(message([&] { manager().CreateSingleSpawnObjectPool(notPooled); }),
              "Object type 'resources.ObjectPoolManager' is invalid.");
    EXPECT_EQ(message([&] { manager().DestroyObjectPool(static_cast<ObjectPool*>(nullptr)); }),
              "Object pool is invalid.");
}

TEST_F(Pools, DestroyingAPoolReleasesEveryObjectInUseOrNot) {
    auto& pool =
        manager().CreateSingleSpawnObjectPool(platform::TypeRegistry::Of<resources::NormalObject>(), "n");
    // The pool was created from a runtime type description and is found here through the C++ type,
    // so both have to lead to the same key.
    EXPECT_TRUE(manager().HasObjectPool<resources::NormalObject>("n"));
    auto& things = manager().CreateSingleSpawnObjectPool<Thing>("t", 10, 5.0f, 3);
    Add(things, "a", true);
    Add(things, "b", false);
    EXPECT_EQ(manager().GetAllObjectPools(true).front(), &pool);
    EXPECT_TRUE(manager().DestroyObjectPool<Thing>("t"));
    // "a" is still in use and is released all the same.
    EXPECT_THAT(released, ElementsAre("a", "b"));
    // Destroying a pool that is already gone answers false and raises nothing.
    EXPECT_FALSE(manager().DestroyObjectPool<Thing>("t"));
    EXPECT_EQ(manager().Count(), 1);
}

// Adds a package with one template, "Arrow", and two scene objects: root, under which returned
// objects wait, and parent, under which a test places them.
class ScenePools : public Pools {
protected:
    void SetUp() override {
        Pools::SetUp();
        platform::PackageWriter arrow("prefabs/arrow.template.engine3d");
        arrow.AddAsset("Arrow", platform::AssetType::Template, "Arrow.template", R"({"name": "Arrow"})");
        AddPackage(arrow);
        // Package and manifest have to be in place before the asset module starts, as it looks for
        // them while it initialises.
        AddManifest({});
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::AssetbundleModule>(),
                                   [this] { ready = true; });
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::ResourcesModule>(), {});
        GameFrameEntry::Start();
        // The asset module reports through its callback some frames later, so the spawns must wait
        // for it.
        ASSERT_TRUE(RunUntil([this] { return ready; }));
        root = platform::SceneObject::Create("PoolRoot");
        parent = platform::SceneObject::Create("Parent");
    }

    // Turns the callback form of Spawn into a plain call by stepping frames until the object
    // arrives. Answers null if that takes more than 200 frames.
    platform::SceneObject* SpawnNow(resources::NormalPool& pool) {
        platform::SceneObject* spawned = nullptr;
        pool.Spawn("Prefabs/Arrow", [&](platform::SceneObject* object) { spawned = object; });
        RunUntil([&] { return spawned != nullptr; }, 200);
        return spawned;
    }

    bool ready = false;
    platform::SceneObject* root = nullptr;
    platform::SceneObject* parent = nullptr;
};

// Returned objects wait switched off under the pool's root and come back under their parent.
TEST_F(ScenePools, PooledSceneObjectsWaitUnderTheRootAndReturnUnderTheirParent) {
    // Both ways of loading the template have to give the same pooling behaviour.
    for (const bool useResourcesModule : {false, true}) {
        SCOPED_TRACE(useResourcesModule);
        auto pool = std::make_shared<resources::NormalPool>();
        pool->CreateObjectPool("arrows", 4, 30.0f, &root->transform(), useResourcesModule);
        platform::SceneObject* arrow = SpawnNow(*pool);
        ASSERT_TRUE(arrow);
        // The parent at the time of the return is the one the object gets back when it is spawned
        // again.
        arrow->transform().SetParent(&parent->transform());
        pool->UnSpawn(arrow);
        EXPECT_FALSE(arrow->activeSelf());
        EXPECT_EQ(arrow->transform().parent(), &root->transform());

        EXPECT_EQ(SpawnNow(*pool), arrow);
        EXPECT_TRUE(arrow->activeSelf());
        EXPECT_EQ(arrow->transform().parent(), &parent->transform());
        // The first arrow is still out, so the pool has to make another one.
        platform::SceneObject* second = SpawnNow(*pool);
        ASSERT_TRUE(second);
        EXPECT_NE(second, arrow);

        // Destroying the pool destroys its root object too. The frame after it lets that take
        // effect before the scene is searched.
        pool->DestroyObjectPool();
        RunFrames(1);
        EXPECT_FALSE(platform::SceneObject::Find("PoolRoot"));
        EXPECT_FALSE(manager().HasObjectPool<resources::NormalObject>("arrows"));
        // The old root is gone, so the second pass needs a new one.
        root = platform::SceneObject::Create("PoolRoot");
    }
}

TEST_F(ScenePools, TheAwaitedSpawnLoadsThroughTheAssetModule) {
    auto pool = std::make_shared<resources::NormalPool>();
    pool->CreateObjectPool("arrows", 4, 30.0f, &root->transform(), true);
    // The task finishes during later frames, so its result is read only after isDone().
    auto task = pool->Spawn("Prefabs/Arrow");
    ASSERT_TRUE(RunUntil([&] { return task.isDone(); }));
    const auto arrow = task.Result();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(manager().GetObjectPool<resources::NormalObject>("arrows")->Count(), 1);
}

TEST_F(ScenePools, TheScenePoolReusesRecycledObjectsByName) {
    auto& pool = resources::SceneObjectPool::GetInstance();
    EXPECT_FALSE(pool.GetObj("Nothing", {0, 0, 0}, "Pools/"));
    auto* object = platform::SceneObject::Create("Spark");
    // The pool did not create this object; recycling files it under its name, "Spark", and
    // switches it off.
    pool.RecycleObj(object);
    EXPECT_FALSE(object->activeSelf());
    // The same object comes back, switched on and moved to the position asked for.
    EXPECT_EQ(pool.GetObj("Spark", {1, 2, 3}, "Pools/"), object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
