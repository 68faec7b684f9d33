/*
 * Loads scenes in two stages: Prepare reads and checks the JSON, then Activate builds the objects
 * and, in Single mode, unloads the earlier scenes. LoadScene prepares at once, while
 * LoadSceneAsync leaves that to Step, a phase hook installed while loads are pending. Loads
 * activate in the order they were requested, and one that is held back also holds back those after
 * it. The registered texts, the source, the queue and the hook id share a single static State.
 */
#include "platform/SceneManager.h"

#include <deque>
#include <exception>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ObjectTreeError.h"
#include "platform/ObjectTreeReader.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr float kLoadedProgress = 0.9f;

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    AsyncOperation operation;
    std::optional<json> roots;  // set once the scene is read and checked
};

struct State {
    std::unordered_map<std::string, std::string> scenes;
    SceneManager::SceneSource source;
    std::deque<PendingLoad> pending;  // references stay valid while loads are added during a step
    int hookId = 0;
};

State& TheState() {
    static State state;
    return state;
}

std::string SceneLabel(const std::string& name) {
    return "scene '" + name + "'";
}

void Fail(PendingLoad& load, const std::string& message) {
    Log::Error(message);
    load.operation.Fail(message);
}

// A registered text wins; the source is asked only for other names. With no source set, the result
// is nullopt.
std::optional<std::string> SceneText(const std::string& name) {
    State& state = TheState();
    if (auto it = state.scenes.find(name); it != state.scenes.end()) return it->second;
    return state.source ? state.source(name) : std::nullopt;
}

// A missing "roots" counts as an empty list, so {} is a valid empty scene, but any other key is
// refused. Each tree is validated here, before anything is built.
json CheckedRoots(const std::string& text) {
    json document = ObjectTreeReader::Parse(text);
    if (!document.is_object()) throw ObjectTreeError("", "expected an object with \"roots\"");
    for (const auto& [key, value] : document.items())
        if (key != "roots") throw ObjectTreeError(ChildPath("", key), "unknown key '" + key + "'");
    json roots = document.value("roots", json::array());
    if (!roots.is_array()) throw ObjectTreeError("/roots", "expected an array of objects");
    for (std::size_t i = 0; i < roots.size(); ++i)
        ObjectTreeReader::Validate(roots[i], ChildPath("/roots", i));
    return roots;
}

// Reads and checks the scene; false when it failed.
bool Prepare(PendingLoad& load) {
    std::optional<std::string> text;
    try {
        // The source is supplied by the caller and may throw; that becomes a failed load instead
        // of escaping into the frame loop.
        text = SceneText(load.name);
    } catch (const std::exception& e) {
        Fail(load, "Cannot load " + SceneLabel(load.name) + ": " + e.what());
        return false;
    }
    if (!text) {
        Fail(load, "Cannot load " + SceneLabel(load.name) + ": no such scene");
        return false;
    }
    try {
        load.roots = CheckedRoots(*text);
    } catch (const ObjectTreeError& e) {
        Fail(load, e.Describe(SceneLabel(load.name)));
        return false;
    }
    load.operation.ReportProgress(kLoadedProgress);
    return true;
}

void Activate(PendingLoad& load) {
    World& world = World::Get();
    Scene& scene = world.CreateScene(load.name);
    // The new scene is built, inactive, before anything is destroyed, so that a failure leaves the old one.
    const json& trees = *load.roots;
    // Held as Ref, because waking one root may destroy another; the waking loop skips those that
    // are gone.
    std::vector<Ref<SceneObject>> roots;
    try {
        for (std::size_t i = 0; i < trees.size(); ++i)
            roots.emplace_back(ObjectTreeReader::Build(trees[i], scene, ChildPath("/roots", i)));
    } catch (const ObjectTreeError& e) {
        // Drops the partly built scene; the scenes loaded earlier stay, whatever the mode.
        world.UnloadScene(scene);
        Fail(load, e.Describe(SceneLabel(load.name)));
        return;
    }
    if (load.mode == LoadSceneMode::Single) {
        // Switched before the unloading, so that the active scene is not among those removed.
        world.SetActiveScene(scene);
        for (Scene* old : world.loadedScenes())
            if (old != &scene && old != &world.persistentScene()) world.UnloadScene(*old);
    }
    // Every root is built before the first one wakes.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i]) ObjectTreeReader::Activate(*roots[i], trees[i]);
    try {
        SceneManager::sceneLoaded.Invoke(scene, load.mode);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a sceneLoaded handler: ") + e.what());
    }
    load.operation.Complete();
}

void Step() {
    State& state = TheState();
    // Fixed before the loop: loads that a sceneLoaded handler adds wait for the next step.
    const std::size_t count = state.pending.size();
    bool blocked = false;  // an earlier load is not done: later ones wait for it
    for (std::size_t i = 0; i < count; ++i) {
        PendingLoad& load = state.pending[i];
        if (!load.roots) {
            // Prepare is the left operand so that it runs even when blocked. Success blocks later
            // loads for this step, because activation comes in the next one; failure does not. Two
            // async loads are thus both prepared in the first step and, if allowed, both activated
            // in the second.
            blocked = Prepare(load) || blocked;
            continue;
        }
        if (blocked || !load.operation.allowSceneActivation()) {
            blocked = true;
            continue;
        }
        Activate(load);
    }
    std::erase_if(state.pending, [](const PendingLoad& load) { return load.operation.isDone(); });
    if (state.pending.empty() && state.hookId) {
        World::Get().RemovePhaseHook(state.hookId);
        state.hookId = 0;
    }
}

void Enqueue(PendingLoad load) {
    State& state = TheState();
    state.pending.push_back(std::move(load));
    // One hook serves all pending loads; a hookId of 0 means that none is installed.
    if (!state.hookId) state.hookId = World::Get().AddPhaseHook(FramePhase::Input, Step);
}

}  // namespace

Event<void(Scene&, LoadSceneMode)> SceneManager::sceneLoaded;

void SceneManager::RegisterScene(const std::string& name, std::string json) {
    TheState().scenes[name] = std::move(json);
}

void SceneManager::SetSceneSource(SceneSource source) {
    TheState().source = std::move(source);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    PendingLoad load{name, mode, AsyncOperation(), std::nullopt};
    // A missing or malformed scene is reported at once by returning false. True means only that
    // the load is queued: the objects appear in a later Step.
    if (!Prepare(load)) return false;
    Enqueue(std::move(load));
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    PendingLoad load{name, mode, AsyncOperation(), std::nullopt};
    // Copied before load is moved into the queue. An unknown name goes unnoticed here, as the text
    // is not read until Step.
    AsyncOperation operation = load.operation;
    Enqueue(std::move(load));
    return operation;
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

void SceneManager::Reset() {
    TheState() = State{};
    // The handlers live outside State, so they need clearing separately.
    sceneLoaded.Clear();
}

}  // namespace platform
