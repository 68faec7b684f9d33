/*
 * Checks the object tree directly, without scene files: tests create objects and components in
 * code, then move, deactivate, destroy or unload them and look at what the finders and scenes
 * answer. The first group covers lookups by name, path, tag, class and interface. The second
 * covers which scene an object belongs to and what unloading leaves behind. Most checks follow
 * straight after a change, with no frame in between, so the change must show at once.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::Behaviour;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::World;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class SceneObjects : public testing_support::HeadlessWorld {
protected:
    // Without a scene the object goes into the active one. With a parent the scene argument has no
    // lasting effect, as a child takes over its parent's scene.
    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr, Scene* scene = nullptr) {
        auto* o = SceneObject::Create(name, scene);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    // Keeps the order of the input, so callers can check order as well as content. Every pointer
    // must still be alive.
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (auto* o : objects) names.push_back(o->name());
        return names;
    }
    Journal journal;  // outlives the objects: the world's reset journals their OnDestroy
};

struct Marker : Behaviour {};
// Derives from Marker so that a lookup for Marker must also accept a subclass.
struct SpecialMarker : Marker {};

// Interfaces that lie at different places inside the components that implement them.
struct Sized {
    // Not a Behaviour itself: a lookup by this type has to get from the component to a different
    // base of the same object.
    virtual ~Sized() = default;
    virtual int Size() const = 0;
};
struct Named {
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};
// Sized follows Behaviour directly here, while Named lies between them in Badge. The step from
// component to Sized thus depends on the component's class, and one distance remembered per
// interface would be wrong for one of them. The sizes 3 and 7 tell which component answered.
struct Box : Behaviour, Sized {
    int Size() const override { return 3; }
};
struct Badge : Behaviour, Named, Sized {
    int Size() const override { return 7; }
    std::string Label() const override { return "badge"; }
};

TEST_F(SceneObjects, FindersSkipInactiveAndDestroyedObjects) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* b = Make("B", a);
    auto* hidden = Make("Hidden");
    hidden->SetActive(false);
    auto* doomed = Make("Doomed");
    for (auto* o : {a, b, hidden, doomed}) o->SetTag("Enemy");
    // No frame runs before the lookups below, so a destroyed object must disappear from them at
    // once.
    platform::Destroy(doomed);

    EXPECT_EQ(SceneObject::Find("Root"), root);
    EXPECT_EQ(SceneObject::Find("B"), b) << "a name finds objects at any depth";
    EXPECT_EQ(SceneObject::Find("Root/A/B"), b);
    EXPECT_EQ(SceneObject::Find("A/B"), b) << "a path may start at any depth";
    EXPECT_EQ(SceneObject::Find("/Root/A/B"), b);
    EXPECT_EQ(SceneObject::Find("/A/B"), nullptr) << "a leading slash starts at a root";
    // Each part of a path must be a direct child of the part before it; B is Root's grandchild.
    EXPECT_EQ(SceneObject::Find("Root/B"), nullptr);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(SceneObject::Find("Doomed"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), a);
    EXPECT_THAT(Names(SceneObject::FindGameObjectsWithTag("Enemy")), ElementsAre("A", "B"));

    // B's own flag stays on. It drops out because an object above it is inactive.
    a->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Root/A/B"), nullptr);
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(SceneObjects, ComponentFinders) {
    auto* root = Make("Root");
    auto* child = Make("Child", root);
    auto* grandchild = Make("Grandchild", child);
    auto* own = root->AddComponent<Marker>();
    auto* special = grandchild->AddComponent<SpecialMarker>();
    auto* second = child->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponent<Marker>(), own);
    EXPECT_EQ(grandchild->GetComponent<Marker>(), special) << "a derived component answers for its base";
    EXPECT_EQ(root->GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), special);
    // The search upwards starts at the object itself, so the grandchild's own component wins over
    // the one on Child.
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), special);
    EXPECT_EQ(grandchild->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(special->GetComponentInParent<SpecialMarker>(), special);
    // Counts own, second and special; the derived marker is included.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 3u);

    // Takes Child and Grandchild out of the default searches, which leaves only Root's marker. The
    // argument true brings inactive ones back.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(true), special);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(SceneObject::FindObjectOfType<SpecialMarker>(), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<SpecialMarker>(true), special);
    EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>(true).size(), 3u);

    platform::Destroy(second);
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);
    // The destroyed marker is gone even from a search that includes inactive objects; own and
    // special remain.
    EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

// An object's components are looked up by class many times a frame; every lookup answers the component's own
// interface part, whichever class asked first.
TEST_F(SceneObjects, ComponentsAreFoundByTheInterfacesTheyImplement) {
    auto* object = Make("holder");
    auto* marker = object->AddComponent<Marker>();
    auto* badge = object->AddComponent<Badge>();
    auto* box = object->AddComponent<Box>();
    // The second pass repeats each lookup after all the types have been asked for once, so an
    // answer remembered from the first pass must be right as well.
    for (int lookup = 0; lookup < 2; ++lookup) {
        ASSERT_EQ(object->GetComponents<Sized>().size(), 2u);
        // Results come in the order in which the components were added. The cast yields the
        // address of the component's Sized part, which is what a caller must receive.
        EXPECT_EQ(object->GetComponents<Sized>()[0], static_cast<Sized*>(badge));
        EXPECT_EQ(object->GetComponents<Sized>()[1], static_cast<Sized*>(box));
        EXPECT_EQ(object->GetComponent<Sized>()->Size(), 7);
        EXPECT_EQ(object->GetComponent<Named>()->Label(), "badge");
        // All three components are Behaviours; the one added first answers.
        EXPECT_EQ(object->GetComponent<Behaviour>(), marker);
    }
    // Lookups must forget the component at once. Sized now falls through to the Box, hence 3.
    platform::DestroyImmediate(badge);
    EXPECT_EQ(object->GetComponent<Named>(), nullptr);
    EXPECT_EQ(object->GetComponent<Sized>()->Size(), 3);
}

// A destructor that runs as its thread ends, after the thread's lookup tables went, as the sounds that the
// process's statics still hold are released at exit.
struct LookupAtThreadEnd {
    SceneObject* object = nullptr;
    // Points to a variable of the test, because this object no longer exists when the result is
    // read.
    Named** found = nullptr;
    ~LookupAtThreadEnd() {
        // Does nothing unless an object was set.
        if (object) *found = object->GetComponent<Named>();
    }
};

TEST_F(SceneObjects, ComponentsAreStillFoundWhileTheirThreadEnds) {
    auto* object = Make("holder");
    auto* badge = object->AddComponent<Badge>();
    Named* found = nullptr;
    std::thread([&] {
        // Has to be created before this thread's first lookup. Thread locals are destroyed in
        // reverse order of construction, so any that the lookup creates are gone by the time this
        // destructor looks the component up again.
        thread_local LookupAtThreadEnd late;
        late.object = object;
        late.found = &found;
        EXPECT_EQ(object->GetComponent<Named>(), static_cast<Named*>(badge));
    }).join();
    // Destructors of thread locals finish before join returns, so the late result has been written
    // by now.
    EXPECT_EQ(found, static_cast<Named*>(badge));
}

TEST_F(SceneObjects, AChildAlwaysLivesInItsParentsScene) {
    // Creating a scene doesn't make it active, so Child and Grandchild below still start in the
    // first scene.
    Scene& other = World::Get().CreateScene("Other");
    auto* parent = Make("Parent", nullptr, &other);
    auto* child = Make("Child");
    auto* grandchild = Make("Grandchild", child);
    Scene& first = World::Get().activeScene();

    // Takes the whole subtree along: the first scene goes from two objects to none, the other from
    // one to three.
    child->transform().SetParent(&parent->transform());
    EXPECT_EQ(child->scene(), &other);
    EXPECT_EQ(grandchild->scene(), &other);
    EXPECT_EQ(first.objectCount(), 0u);
    EXPECT_EQ(other.objectCount(), 3u);
    EXPECT_THAT(Names(other.GetRootGameObjects()), ElementsAre("Parent"));

    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->scene(), &other) << "leaving a parent keeps the scene";
    EXPECT_THAT(Names(other.GetRootGameObjects()), ElementsAre("Parent", "Child"));
}

TEST_F(SceneObjects, ObjectsMovedOutOfTheMiddleOfASceneLeaveItConsistent) {
    // Refs, because some of these objects are destroyed below and the test then asks which ones
    // still live.
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"A", "B", "C", "D", "E"}) objects.emplace_back(Make(name));
    Scene& other = World::Get().CreateScene("Other");
    auto* holder = Make("Holder", nullptr, &other);
    // Takes B from the middle, then A from the front. The rest must keep its order, and later
    // removals must still find the right entries.
    objects[1]->transform().SetParent(&holder->transform());
    objects[0]->transform().SetParent(&holder->transform());
    Scene& first = World::Get().activeScene();
    EXPECT_EQ(first.objectCount(), 3u);
    EXPECT_THAT(Names(first.GetRootGameObjects()), ElementsAre("C", "D", "E"));

    // Removes the last root, then the first of those left, so that only D stays.
    platform::DestroyImmediate(objects[4].get());
    platform::DestroyImmediate(objects[2].get());
    EXPECT_THAT(Names(first.GetRootGameObjects()), ElementsAre("D"));
    EXPECT_EQ(first.objectCount(), 1u);
    // Destroys Holder together with A and B, which moved in under it; D stayed behind in the first
    // scene.
    World::Get().UnloadScene(other);
    EXPECT_FALSE(objects[0]);
    EXPECT_FALSE(objects[1]);
    EXPECT_TRUE(objects[3]);
    EXPECT_THAT(Names(SceneObject::AllObjects()), ElementsAre("D"));
}

TEST_F(SceneObjects, DontDestroyOnLoadMovesTheTreeAndSurvivesUnloading) {
    auto* keeper = Make("Keeper");
    auto* kept = Make("Kept", keeper);
    auto* outsider = Make("Outsider");
    keeper->AddComponent<Recorder>(journal, "keeper");
    outsider->AddComponent<Recorder>(journal, "outsider");
    keeper->DontDestroyOnLoad();
    EXPECT_EQ(keeper->scene(), &World::Get().persistentScene());
    EXPECT_EQ(kept->scene(), &World::Get().persistentScene());

    Scene& next = World::Get().CreateScene("Next");
    // Outsider is the only object still in this scene, so its OnDestroy is the only one journaled.
    World::Get().UnloadScene(World::Get().activeScene());
    EXPECT_EQ(&World::Get().activeScene(), &next) << "another loaded scene becomes the active one";
    EXPECT_THAT(Names(SceneObject::AllObjects()), UnorderedElementsAre("Keeper", "Kept"));
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("outsider.OnDestroy"));

    // Goes into Next, which became the active scene through the unload above.
    auto* anchor = Make("Anchor");
    kept->transform().SetParent(&anchor->transform());
    EXPECT_EQ(kept->scene(), &next) << "a child under a normal object no longer survives loads";
    // Next was the last ordinary scene, so a fresh empty one named "Untitled" takes its place.
    // Kept goes with Anchor, while Keeper stays in the persistent scene.
    World::Get().UnloadScene(next);
    EXPECT_THAT(Names(SceneObject::AllObjects()), ElementsAre("Keeper"));
    EXPECT_EQ(World::Get().activeScene().name(), "Untitled");
}

TEST_F(SceneObjects, DontDestroyOnLoadOfAChildMakesItARoot) {
    auto* parent = Make("Parent");
    auto* child = Make("Child", parent);
    child->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalPosition({10, 0, 0});
    child->DontDestroyOnLoad();
    EXPECT_EQ(child->transform().parent(), nullptr);
    // The parent stands at x = 10 and the child at 1 within it, so 11 in the world. Becoming a
    // root must keep that place and not fall back to the local 1.
    EXPECT_FLOAT_EQ(child->transform().position().x, 11.0f);
    EXPECT_THAT(Names(World::Get().persistentScene().GetRootGameObjects()), ElementsAre("Child"));
}

TEST_F(SceneObjects, UnloadingTheActiveSceneActivatesAnotherLoadedOne) {
    Scene& first = World::Get().activeScene();
    Scene& second = World::Get().CreateScene("Second");
    World::Get().SetActiveScene(second);
    Make("InSecond");
    World::Get().UnloadScene(second);
    EXPECT_EQ(&World::Get().activeScene(), &first);
    // The persistent scene and the first one.
    EXPECT_EQ(World::Get().loadedScenes().size(), 2u);
    EXPECT_TRUE(SceneObject::AllObjects().empty());
}

TEST_F(SceneObjects, UnloadingTheOnlySceneLeavesAnEmptyActiveOne) {
    Make("A");
    World::Get().UnloadScene(World::Get().activeScene());
    // Even the persistent scene may be unloaded. Afterwards there are again two scenes, it and an
    // empty active one, and they are never the same.
    World::Get().UnloadScene(World::Get().persistentScene());
    EXPECT_EQ(World::Get().activeScene().objectCount(), 0u);
    EXPECT_EQ(World::Get().loadedScenes().size(), 2u);
    EXPECT_NE(&World::Get().activeScene(), &World::Get().persistentScene());
}

TEST_F(SceneObjects, ActivatingUnderAnInactiveParentStaysInactive) {
    auto* parent = Make("Parent");
    auto* child = Make("Child", parent);
    child->AddComponent<Recorder>(journal, "c");
    parent->SetActive(false);
    child->SetActive(false);
    // Turns on only the child's own flag, as the parent is still inactive.
    child->SetActive(true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    auto* other = Make("Other");
    child->transform().SetParent(&other->transform());
    EXPECT_TRUE(child->activeInHierarchy()) << "moving to an active parent activates it";
    // Adding the component gives Awake and OnEnable, and switching off the parent gives OnDisable.
    // The child's own switches add nothing, since it stays inactive in the tree throughout. The
    // move enables it again without a second Awake.
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));
}

}  // namespace
}  // namespace platform_tests
