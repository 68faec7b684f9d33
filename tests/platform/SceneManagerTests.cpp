/*
 * Drives scene loading in a headless world. The fixture registers two JSON scenes; a test then
 * requests loads and steps frames by hand, since a requested scene enters the world only while a
 * frame runs. Recorder components in the scenes write their hooks to one shared journal, from
 * which the tests read what happened in which order. Synchronous, additive, asynchronous and
 * failing loads all go through this same cycle of request, frames and checks.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Task.h"
#include "tests/platform/SceneTestComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::AsyncOperation;
using platform::LoadSceneMode;
using platform::Ref;
using platform::SceneManager;
using platform::SceneObject;
using namespace scenetest;

// Two roots with children; every object but the inactive one records its hooks.
constexpr const char* kCastle = R"({"roots": [
    {"name": "Keep", "tag": "Castle", "components": [{"type": "Tests.Recorder", "fields": {"label": "Keep"}}],
     "children": [
        {"name": "Hall", "components": [{"type": "Tests.Mover", "fields": {"speed": 2}},
                                        {"type": "Tests.Recorder", "fields": {"label": "Hall"}}],
         "children": [{"name": "Throne", "tag": "Seat", "components": [{"type": "Tests.Marker"}]}]},
        {"name": "Cellar", "active": false, "tag": "Seat",
         "components": [{"type": "Tests.Recorder", "fields": {"label": "Cellar"}}]}]},
    {"name": "Gate", "tag": "Castle", "components": [{"type": "Tests.Recorder", "fields": {"label": "Gate"}}]}]})";

// One root with one Recorder: after a single load of this scene exactly one Recorder is alive, and
// unloading it journals exactly one OnDestroy. Tests below rely on both counts.
constexpr const char* kField = R"({"roots": [
    {"name": "Meadow", "components": [{"type": "Tests.Recorder", "fields": {"label": "Meadow"}}]}]})";

class SceneManagerTest : public testing_support::HeadlessWorld {
protected:
    // The journal is a static that outlives each test, so entries of an earlier test would still
    // be at its front. It is cleared after the base set-up, which also drops whatever that step
    // journaled.
    void SetUp() override {
        HeadlessWorld::SetUp();
        Journal().clear();
        SceneManager::RegisterScene("Castle", kCastle);
        SceneManager::RegisterScene("Field", kField);
    }

    // Counts by log type, so warnings and plain messages don't matter. The list grows until a test
    // clears it, so the count covers everything since the last clear.
    int ErrorCount() const {
        return static_cast<int>(std::count(logTypes.begin(), logTypes.end(), platform::LogType::Error));
    }

    // Lists the active scene only: roots of additively loaded scenes and of the persistent scene
    // don't appear. The order is the scene's own, and the caller compares it too.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (SceneObject* o : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(o->name());
        return names;
    }

    // The host of the test routines; it survives scene loads.
    static platform::Behaviour& Host() {
        // The async test starts a single load from a routine on this host. A host in the active
        // scene would be destroyed by that load while its routine is still waiting for it.
        SceneObject* host = SceneObject::Create("Host");
        host->DontDestroyOnLoad();
        return *host->AddComponent<HostBehaviour>();
    }

    class HostBehaviour : public platform::Behaviour {};
};

TEST_F(SceneManagerTest, LoadSceneSwapsTheSceneInAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Castle"));
    // A true result means only that the load was accepted. Until a frame runs, the old scene stays
    // active and nothing of the new one can be found.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_EQ(SceneObject::Find("Keep"), nullptr);
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Castle");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keep", "Gate"}));
    // Parents wake before their children and roots in file order, and every Awake comes before the
    // first Start. Cellar is inactive, so its Recorder is absent from the list.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Keep", "Awake Hall", "Awake Gate", "Start Keep",
                                                   "Start Hall", "Start Gate"}));
    // Keep's tree holds Keep, Hall, Throne and Cellar, so 4; Gate stands alone, so 1. Keep wakes
    // first and still counts 4, which shows that the tree is complete before any hook runs.
    // Cellar's Recorder never woke and would still hold 0, but this search passes over inactive
    // objects.
    for (auto* r : SceneObject::FindObjectsOfType<Recorder>())
        EXPECT_EQ(r->treeSizeAtAwake, r->label == "Gate" ? 1 : 4);
}

TEST_F(SceneManagerTest, FindersSeeTheLoadedScene) {
    ASSERT_TRUE(SceneManager::LoadScene("Castle"));
    RunFrames(1);
    SceneObject* keep = SceneObject::Find("Keep");
    ASSERT_NE(keep, nullptr);
    SceneObject* throne = SceneObject::Find("Keep/Hall/Throne");
    ASSERT_NE(throne, nullptr);

    // The finder is a std::function because some rows capture an object found above while others
    // capture nothing.
    struct Case {
        const char* what;
        std::function<const SceneObject*()> find;
        const char* expected;  // null: nothing found
    };
    // Throne and Cellar share the tag "Seat", and the tag search must answer Throne because Cellar
    // is inactive. The transform path does reach Cellar: it walks the children of a known object,
    // whether they are active or not.
    const Case cases[] = {
        {"by name", [] { return SceneObject::Find("Gate"); }, "Gate"},
        {"a child by name", [] { return SceneObject::Find("Throne"); }, "Throne"},
        {"by path", [] { return SceneObject::Find("Keep/Hall"); }, "Hall"},
        {"an inactive object by name", [] { return SceneObject::Find("Cellar"); }, nullptr},
        {"an inactive child by transform path",
         [keep] { return &keep->transform().Find("Cellar")->gameObject(); }, "Cellar"},
        {"by tag", [] { return SceneObject::FindWithTag("Seat"); }, "Throne"},
        {"component on self", [keep] { return &keep->GetComponent<Recorder>()->gameObject(); }, "Keep"},
        {"component in children", [keep] { return &keep->GetComponentInChildren<Mover>()->gameObject(); },
         "Hall"},
        {"component in parents", [throne] { return &throne->GetComponentInParent<Mover>()->gameObject(); },
         "Hall"},
        {"component of a type anywhere",
         [] { return &SceneObject::FindObjectOfType<Marker>()->gameObject(); }, "Throne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneObject* found = c.find();
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name(), c.expected);
        }
    }
    EXPECT_EQ(SceneObject::FindGameObjectsWithTag("Castle").size(), 2u);
    // Keep, Hall and Cellar carry a Recorder; the argument true lets the inactive Cellar count.
    EXPECT_EQ(keep->GetComponentsInChildren<Recorder>(true).size(), 3u);
}

TEST_F(SceneManagerTest, ASingleLoadKeepsOnlyTheObjectsMarkedToSurvive) {
    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<Recorder>()->label = "Keeper";
    SceneObject* pet = SceneObject::Create("Pet");
    // Pet is attached before Keeper is marked, and only Keeper is marked: the child must survive
    // through its parent.
    pet->transform().SetParent(&keeper->transform());
    keeper->DontDestroyOnLoad();
    SceneObject* loose = SceneObject::Create("Loose");
    loose->AddComponent<Recorder>()->label = "Loose";
    // A Ref turns false once its object is destroyed, so it can be tested after the load, when the
    // raw pointer to Loose no longer points at a live object.
    Ref<SceneObject> keeperRef = keeper, petRef = pet, looseRef = loose;

    ASSERT_TRUE(SceneManager::LoadScene("Field"));
    RunFrames(1);
    // Drops the hooks of the first load, so that the entries checked by position below belong to
    // the second load alone.
    Journal().clear();
    ASSERT_TRUE(SceneManager::LoadScene("Castle"));
    RunFrames(1);

    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(petRef);
    EXPECT_FALSE(looseRef);
    EXPECT_EQ(SceneObject::Find("Meadow"), nullptr);
    EXPECT_EQ(SceneObject::Find("Keeper/Pet"), pet);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Castle");
    std::vector<std::string> names;
    for (auto* scene : platform::World::Get().loadedScenes()) names.push_back(scene->name());
    // The persistent scene counts as a loaded scene and comes first; Field has left the list.
    EXPECT_EQ(names, (std::vector<std::string>{"DontDestroyOnLoad", "Castle"}));
    // The old scene is gone before the new one wakes.
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "OnDestroy Meadow");
    EXPECT_EQ(Journal()[1], "Awake Keep");
}

TEST_F(SceneManagerTest, AnAdditiveLoadAddsTheSceneAndKeepsTheActiveOne) {
    ASSERT_TRUE(SceneManager::LoadScene("Field"));
    RunFrames(1);
    ASSERT_TRUE(SceneManager::LoadScene("Castle", LoadSceneMode::Additive));
    RunFrames(1);
    // The additive scene's objects are live and findable, yet the active scene doesn't change.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
    EXPECT_NE(SceneObject::Find("Meadow"), nullptr);
    EXPECT_NE(SceneObject::Find("Keep"), nullptr);
    EXPECT_EQ(SceneObject::Find("Keep")->scene()->name(), "Castle");

    // A single load replaces all ordinary scenes, not just the active one, and loads Field anew
    // although a scene of that name is present. The one Recorder left is the new Meadow's.
    ASSERT_TRUE(SceneManager::LoadScene("Field"));
    RunFrames(1);
    EXPECT_EQ(SceneObject::Find("Keep"), nullptr);
    EXPECT_EQ(SceneObject::FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(SceneManagerTest, SceneLoadedIsSentAfterAwakeAndBeforeStart) {
    std::vector<std::string> seen;
    SceneManager::sceneLoaded += [&seen](platform::Scene& scene, LoadSceneMode mode) {
        seen.push_back(scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        // The last journal entry at the time of the call shows how far the load has come. An Awake
        // there means that the scene's objects are awake and that no Start has followed yet.
        seen.push_back(Journal().back());
    };
    // Both loads are requested before any frame and finish in the same one, in request order. The
    // first event still sees "Awake Meadow" last, so Field is announced before Castle's objects
    // wake.
    ASSERT_TRUE(SceneManager::LoadScene("Field"));
    ASSERT_TRUE(SceneManager::LoadScene("Castle", LoadSceneMode::Additive));
    RunFrames(1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Field single", "Awake Meadow", "Castle additive", "Awake Gate"}));
}

TEST_F(SceneManagerTest, AnAsyncLoadReportsProgressUpToExactlyOneAndCanBeAwaited) {
    std::vector<float> progress;
    std::vector<std::string> events;
    platform::Behaviour& host = Host();
    // The captures live in the lambda object, not in the coroutine's frame. The lambda is
    // therefore a named local that outlasts the frames in which the routine resumes.
    auto load = [&]() -> platform::Routine {
        AsyncOperation op = SceneManager::LoadSceneAsync("Castle");
        op.AddCompletedHandler(
            [&](const AsyncOperation& done) { events.push_back(done.succeeded() ? "completed" : "failed"); });
        // Takes one sample at the end of each frame, the last one after the load is done.
        while (op.progress() < 1.0f) {
            co_await platform::EndOfFrame{};
            progress.push_back(op.progress());
            if (op.isDone()) break;
        }
        // The operation can already be done here; awaiting it must then carry on instead of
        // waiting for a completion that has passed.
        co_await op;
        events.push_back(SceneManager::GetActiveScene().name());
    };
    platform::StartRoutine(&host, load());
    RunFrames(4);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.back(), 1.0f);
    // Only the last sample may be 1: a caller may take a progress of 1 to mean that the load is
    // over. The comparison above is exact, because the loop's own condition needs 1.0f and not a
    // value close to it.
    for (std::size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i], 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The completed handler ran before the routine got past its await, and by then the new scene
    // was active.
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "Castle"}));
}

TEST_F(SceneManagerTest, ATaskAwaitsAnAsyncLoad) {
    std::vector<std::string> events;
    auto load = [&]() -> platform::Task<bool> {
        AsyncOperation op = SceneManager::LoadSceneAsync("Field", LoadSceneMode::Additive);
        co_await op;
        events.push_back("resumed");
        co_return op.succeeded();
    };
    // Nothing awaits this task; the frames alone must carry it to its end. As above, the lambda is
    // kept in a local because the coroutine uses its captures after suspending.
    auto task = load();
    RunFrames(3);
    ASSERT_TRUE(task.isDone());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(events, std::vector<std::string>{"resumed"});
    EXPECT_NE(SceneObject::Find("Meadow"), nullptr);
}

TEST_F(SceneManagerTest, AWithheldActivationHoldsTheLoadAndLaterOnesUntilAllowed) {
    AsyncOperation castle = SceneManager::LoadSceneAsync("Castle");
    // Must be set before the first frame runs, or the scene could be swapped in before it is
    // withheld.
    castle.SetAllowSceneActivation(false);
    AsyncOperation field = SceneManager::LoadSceneAsync("Field", LoadSceneMode::Additive);
    RunFrames(5);
    EXPECT_FALSE(castle.isDone());
    // A withheld load stops at 0.9, so progress stays below 1 however many frames pass.
    EXPECT_FLOAT_EQ(castle.progress(), 0.9f);
    // Field's own activation is allowed, but it was requested after Castle and waits its turn.
    // Were it let in first, Castle's single load would destroy Meadow again.
    EXPECT_FALSE(field.isDone());
    EXPECT_EQ(SceneObject::Find("Keep"), nullptr);
    EXPECT_EQ(SceneObject::Find("Meadow"), nullptr);

    int completions = 0;
    castle.AddCompletedHandler([&](const AsyncOperation&) { ++completions; });
    castle.SetAllowSceneActivation(true);
    // One frame is enough for both waiting loads, in request order: Castle replaces the old scene,
    // then Field is added to it.
    RunFrames(1);
    EXPECT_TRUE(castle.isDone());
    EXPECT_TRUE(field.isDone());
    EXPECT_EQ(castle.progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Castle");
    EXPECT_NE(SceneObject::Find("Meadow"), nullptr);
    // Further frames must not call the handler again.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    castle.AddCompletedHandler(
        [&](const AsyncOperation&) { ++completions; });  // already done: called at once
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, TheSceneSourceSuppliesScenesThatAreNotRegistered) {
    std::vector<std::string> asked;
    // Answers nullopt for names it doesn't know and records each name it is asked for, so the test
    // sees which loads consulted it.
    SceneManager::SetSceneSource([&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "Packed") return std::string(R"({"roots": [{"name": "FromPackage"}]})");
        return std::nullopt;
    });
    ASSERT_TRUE(SceneManager::LoadScene("Packed"));
    ASSERT_TRUE(SceneManager::LoadScene("Castle", LoadSceneMode::Additive));
    RunFrames(1);
    EXPECT_NE(SceneObject::Find("FromPackage"), nullptr);
    // Castle is registered, so the source isn't asked for it. Packed is asked for once, although
    // its load spans the request and the following frame.
    EXPECT_EQ(asked, std::vector<std::string>{"Packed"});
}

TEST_F(SceneManagerTest, AMissingOrBadSceneLogsOneErrorAndLeavesTheScenesAsTheyWere) {
    struct Case {
        const char* what;
        const char* text;  // null: not registered
        const char* message;
        bool foundOnlyWhenBuilt = false;  // LoadScene accepts it; it fails when the frame swaps it in
    };
    // Messages are matched as substrings, so some rows leave out the start. Paths count from zero:
    // /roots/1/components/0 is the first component of the second root. Bytes do too: in the syntax
    // error row, byte 24 is the second closing brace, where the array is still open and needs a
    // comma or a bracket.
    const Case cases[] = {
        {"missing scene", nullptr, "Cannot load scene 'Broken': no such scene"},
        {"syntax error", R"({"roots": [{"name": "A"}})",
         "Cannot read scene 'Broken' at byte 24: JSON syntax error"},
        {"unknown component type", R"({"roots": [{}, {"components": [{"type": "Tests.Gone"}]}]})",
         "Cannot read scene 'Broken' at /roots/1/components/0/type: unknown component type 'Tests.Gone'"},
        {"unknown field",
         R"({"roots": [{"children": [{"components": [{"type": "Tests.Mover", "fields": {"speeed": 1}}]}]}]})",
         "at /roots/0/children/0/components/0/fields/speeed: Tests.Mover: unknown field 'speeed'"},
        {"wrong field type",
         R"({"roots": [{"components": [{"type": "Tests.Mover", "fields": {"lives": "many"}}]}]})",
         "at /roots/0/components/0/fields/lives: Tests.Mover: field 'lives': type must be number, but is "
         "string"},
        {"unknown scene key", R"({"objects": []})",
         "Cannot read scene 'Broken' at /objects: unknown key 'objects'"},
        {"roots not an array", R"({"roots": {}})", "at /roots: expected an array of objects"},
        {"not an object", R"([])", "Cannot read scene 'Broken' at /: expected an object"},
        {"user code throws while building",
         R"({"roots": [{"name": "Fine", "components": [{"type": "Tests.Recorder"}]},
                       {"components": [{"type": "Tests.Exploding"}]}]})",
         "Cannot read scene 'Broken' at /roots/1/components/0: Tests.Exploding: the fuse was lit", true},
    };
    ASSERT_TRUE(SceneManager::LoadScene("Field"));
    RunFrames(1);
    Ref<SceneObject> meadow = SceneObject::Find("Meadow");
    ASSERT_TRUE(meadow);
    for (const Case& c : cases) {
        // Each row registers its text again under "Broken". The missing scene uses another name,
        // because an earlier registration would otherwise supply it.
        const std::string name = c.text ? "Broken" : "Nowhere";
        if (c.text) SceneManager::RegisterScene(name, c.text);
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (async ? " (async)" : " (sync)"));
            // Logs and journal start empty for each run, so that one error means one error of this
            // load and not a sum over the rows.
            logLines.clear();
            logTypes.clear();
            Journal().clear();
            const std::size_t objects = SceneObject::AllObjects().size();
            if (async) {
                AsyncOperation op = SceneManager::LoadSceneAsync(name);
                int failures = 0;
                op.AddCompletedHandler(
                    [&](const AsyncOperation& done) { failures += done.succeeded() ? 0 : 1; });
                RunFrames(3);
                EXPECT_TRUE(op.isDone());
                EXPECT_FALSE(op.succeeded());
                // A failed load also ends at progress 1, so a loop that waits for progress comes
                // to an end; succeeded() tells the two outcomes apart.
                EXPECT_EQ(op.progress(), 1.0f);
                EXPECT_EQ(failures, 1);
            } else {
                // Text that can be judged without building is refused at once. The throwing
                // constructor shows itself only during the build, so that request is accepted and
                // fails in the frame.
                EXPECT_EQ(SceneManager::LoadScene(name), c.foundOnlyWhenBuilt);
                // Runs even after a refusal, to show that nothing was queued.
                RunFrames(1);
            }
            ASSERT_EQ(ErrorCount(), 1);
            const std::string expected = c.text ? c.message : "Cannot load scene 'Nowhere': no such scene";
            EXPECT_NE(logLines.back().find(expected), std::string::npos) << logLines.back();
            EXPECT_TRUE(meadow);
            EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
            // The persistent scene and Field.
            EXPECT_EQ(platform::World::Get().loadedScenes().size(), 2u);
            // In the throwing row the root "Fine" is built before its neighbour fails, so it has
            // to be taken away again for the count to match.
            EXPECT_EQ(SceneObject::AllObjects().size(), objects);
            // "Fine" carries a Recorder, so an empty journal shows that it neither woke nor got an
            // OnDestroy: a failed build is undone before any hook runs. Meadow was not touched
            // either.
            EXPECT_TRUE(Journal().empty());
        }
    }
}

}  // namespace
