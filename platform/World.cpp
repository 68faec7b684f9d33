#include "platform/World.h"

#include <algorithm>
#include <exception>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Messages.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}

// A failing hook is logged like the engine does and the frame goes on.
template <class F>
void Guarded(const Object& where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (in '" + where.name() + "')");
    }
}

}  // namespace

World& World::Get() {
    auto& world = Instance();
    if (!world) world.reset(new World());
    return *world;
}

void World::Reset() {
    auto& world = Instance();
    world.reset();
    RoutineScheduler::Get().Clear();
    SceneManager::Reset();
    AudioMixer::Get().Reset();
    Clock::Get().Reset();
    world.reset(new World());
}

World::World() {
    Log::MarkMainThread();
    active_ = &CreateScene("Untitled");
    persistent_ = &CreateScene("DontDestroyOnLoad");
}

World::~World() {
    auto scenes = loadedScenes();
    for (Scene* scene : scenes) ClearScene(*scene);
}

Scene& World::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    return *scenes_.back();
}

void World::SetActiveScene(Scene& scene) { active_ = &scene; }

void World::UnloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    ClearScene(scene);
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (active_ == &scene) active_ = nullptr;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (!active_) active_ = scenes_.front().get() == persistent_ && scenes_.size() > 1 ? scenes_[1].get() : nullptr;
    if (!active_) active_ = &CreateScene("Untitled");
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& s : scenes_) result.push_back(s.get());
    return result;
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemovePhaseHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    auto hooks = hooks_;
    for (const auto& h : hooks)
        if (h.phase == phase) h.run();
}

void World::SetFocus(bool hasFocus) { pendingFocus_ = hasFocus ? 1 : 0; }
void World::SetPaused(bool paused) { pendingPause_ = paused ? 1 : 0; }

void World::DeliverApplicationEvents() {
    if (pendingPause_ >= 0) {
        static bool paused;
        paused = pendingPause_ == 1;
        pendingPause_ = -1;
        ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.OnApplicationPause(paused); }); });
    }
    if (pendingFocus_ >= 0) {
        static bool focus;
        focus = pendingFocus_ == 1;
        pendingFocus_ = -1;
        ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.OnApplicationFocus(focus); }); });
    }
}

void World::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.OnApplicationQuit(); }); });
}

std::size_t World::liveBehaviourCount() const {
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](Behaviour* b) { return b; }));
}

void World::Step(double unscaledDeltaSeconds) {
    Clock& clock = Clock::Get();
    clock.Advance(unscaledDeltaSeconds);

    MainThread::Drain();
    Log::DrainMainThread();
    RunHooks(FramePhase::Input);
    DeliverApplicationEvents();
    DeliverQueuedMessages();

    RunFixedSteps();

    RunStarts();
    ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.Update(); }); });

    RoutineScheduler::Get().ResumeFrame();
    RunHooks(FramePhase::AfterRoutines);

    ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.LateUpdate(); }); });

    RunHooks(FramePhase::Render);
    RoutineScheduler::Get().ResumeEndOfFrame();

    for (auto& d : delayedDestroy_) {
        if (d.handle->target && clock.time >= d.at) QueueDestroy(*d.handle->target, 0.0f);
    }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.handle->target || d.handle->target->IsDestroying(); });
    DestroyPending();
    CompactLive();
}

void World::RunFixedSteps() {
    Clock& clock = Clock::Get();
    fixedAccumulator_ += clock.delta;
    while (fixedAccumulator_ >= Clock::kFixedDelta - 1e-9) {
        fixedAccumulator_ -= Clock::kFixedDelta;
        clock.inFixedStep = true;
        ForEachLive([](Behaviour& b) { Guarded(b, [&] { b.FixedUpdate(); }); });
        RunHooks(FramePhase::PhysicsStep);
        RunHooks(FramePhase::AfterPhysicsStep);
        clock.inFixedStep = false;
        RoutineScheduler::Get().ResumeFixedUpdate();
    }
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& handle : queue) {
            auto* b = dynamic_cast<Behaviour*>(handle->target);
            if (!b) continue;
            b->startQueued_ = false;
            if (!b->live_ || b->started_ || b->IsDestroying()) continue;
            b->started_ = true;
            Guarded(*b, [&] { b->Start(); });
        }
    }
}

void World::ForEachLive(void (*call)(Behaviour&)) {
    ++iterating_;
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = live_[i];
        if (b && b->started_) call(*b);
    }
    --iterating_;
}

void World::CompactLive() {
    if (!liveHoles_ || iterating_ > 0) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = static_cast<int>(i);
    liveHoles_ = false;
}

void World::Awaken(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    Guarded(component, [&] { component.Awake(); });
}

void World::Enable(Behaviour& b) {
    if (b.live_ || b.IsDestroying()) return;
    b.live_ = true;
    b.slot_ = static_cast<int>(live_.size());
    live_.push_back(&b);
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(b.Handle());
    }
    Guarded(b, [&] { b.OnEnable(); });
}

void World::Disable(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    live_[static_cast<std::size_t>(b.slot_)] = nullptr;
    b.slot_ = -1;
    liveHoles_ = true;
    Guarded(b, [&] { b.OnDisable(); });
}

void World::MarkTree(SceneObject& object) {
    object.MarkDestroying();
    for (auto& c : object.components_) c->MarkDestroying();
    for (Transform* child : object.transform().children()) MarkTree(child->gameObject());
}

void World::QueueDestroy(Object& object, float delaySeconds) {
    if (object.IsDestroying()) return;
    if (delaySeconds > 0.0f) {
        delayedDestroy_.push_back({object.Handle(), Clock::Get().time + delaySeconds});
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        MarkTree(*sceneObject);
    } else if (dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying the transform of '" + object.name() + "' is not allowed; destroy the object.");
        return;
    } else {
        object.MarkDestroying();
    }
    pendingDestroy_.push_back(object.Handle());
}

void World::DestroyNow(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        MarkTree(*sceneObject);
        DestroyObject(*sceneObject);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object); component && !dynamic_cast<Transform*>(component)) {
        component->MarkDestroying();
        DestroyComponent(*component);
    }
}

void World::DestroyPending() {
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& handle : pending) {
            Object* target = handle->target;
            if (!target) continue;
            if (auto* o = dynamic_cast<SceneObject*>(target)) {
                DestroyObject(*o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyComponent(*c);
            }
        }
    }
}

void World::DestroyObject(SceneObject& object) {
    auto children = object.transform().children();
    for (Transform* child : children) {
        MarkTree(child->gameObject());
        DestroyObject(child->gameObject());
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            Disable(*b);
            RoutineScheduler::Get().StopHost(b);
        }
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->awoken_) Guarded(*c, [&] { c->OnDestroy(); });
    }
    // OnDestroy may have made children; they go with their parent.
    auto late = object.transform().children();
    for (Transform* child : late) DestroyNow(child->gameObject());
    for (auto& c : object.components_) c->Invalidate();
    object.Invalidate();
    object.transform().Detach();
    if (Scene* scene = object.scene()) {
        auto owned = scene->Release(object);
        owned.reset();
    }
}

void World::DestroyComponent(Component& component) {
    SceneObject& owner = component.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Disable(*b);
        RoutineScheduler::Get().StopHost(b);
    }
    if (component.awoken_) Guarded(component, [&] { component.OnDestroy(); });
    component.Invalidate();
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
}

void World::ClearScene(Scene& scene) {
    auto roots = scene.roots_;
    for (Transform* root : roots) {
        if (root->gameObject().Handle()->target) DestroyNow(root->gameObject());
    }
    while (!scene.objects_.empty()) DestroyNow(*scene.objects_.back());
}

}  // namespace platform
