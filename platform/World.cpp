/*
 * Drives the frame and the life of scenes, objects and behaviours. Step runs its phases in a fixed
 * order: queued work and input, fixed steps, starts, updates, routines, rendering hooks, and
 * finally destruction. Enabled behaviours sit in a slot list that may be changed during a walk,
 * since removal only leaves a hole that is closed later. Destruction is marked first and carried
 * out at the end of the frame, or at once through DestroyNow. User hooks can change nearly
 * anything while they run, so the code sets its flags before calling them and holds handles or
 * copies instead of raw references into its lists.
 */
#include "platform/World.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Clock.h"
#include "platform/GuardedCall.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Messages.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/WorldHook.h"

namespace platform {
namespace {

// Never destroyed at exit: objects' hooks must not run after the rest of the process is gone. Reset ends
// a world properly.
World*& Instance() {
    // Returned by reference so that Get and Reset can replace the pointer itself.
    static World* world = nullptr;
    return world;
}

}  // namespace

World& World::Get() {
    World*& world = Instance();
    if (!world) world = new World();
    return *world;
}

// Shutdown runs while Instance still points to the old world, so OnDestroy hooks that call Get
// reach that one and don't create another. The scheduler, queues and clock are emptied before the
// new world is built, so nothing of the old one leaks into it.
void World::Reset() {
    World*& world = Instance();
    if (world) world->Shutdown();
    RoutineScheduler::Get().Clear();
    SceneManager::Reset();
    delete std::exchange(world, nullptr);
    Clock::Get().Reset();
    ClearQueuedMessages();
    MainThread::Clear();
    world = new World();
}

World::World() {
    Log::MarkMainThread();
    active_ = &CreateScene("Untitled");
    persistent_ = &CreateScene("DontDestroyOnLoad");
    // The world is passed along because Instance is still null during construction: a call to Get
    // from here would build another world, without end.
    WorldHook::AddEveryWorldHooks(*this);
}

// Whatever Shutdown left (objects made while it ran) goes without hooks.
World::~World() = default;

void World::Shutdown() {
    // Hooks may create objects in scenes already cleared, so the scenes are gone through again
    // until all are empty. The limit stops hooks that create new objects each time.
    for (int pass = 0; pass < 16; ++pass) {
        bool any = false;
        // Indexed, because a hook may create a scene and so reallocate the vector.
        for (std::size_t i = 0; i < scenes_.size(); ++i) {
            if (scenes_[i]->objectCount() == 0) continue;
            any = true;
            ClearScene(*scenes_[i]);
        }
        if (!any) break;
    }
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    startQueue_.clear();
}

Scene& World::CreateScene(const std::string& name) {
    // Scenes are held by pointer, so references to them stay valid when the vector grows.
    scenes_.push_back(std::make_unique<Scene>(name));
    return *scenes_.back();
}

void World::SetActiveScene(Scene& scene) {
    active_ = &scene;
}

void World::UnloadScene(Scene& scene) {
    auto owns = [&](const auto& s) { return s.get() == &scene; };
    // The persistent scene is never unloaded, and a scene that this world doesn't own is ignored.
    if (&scene == persistent_ || std::none_of(scenes_.begin(), scenes_.end(), owns)) return;
    ClearScene(scene);
    scene.loaded_ = false;
    // The objects' hooks may have made scenes, so look again.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), owns);
    // Taken out of the list before it is freed, so the scene lives until the function returns and
    // the list no longer shows it by then.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ != &scene) return;
    // The oldest remaining scene other than the persistent one takes over; if there is none, an
    // empty one is made so that active_ is never left null.
    active_ = nullptr;
    for (const auto& s : scenes_) {
        if (s.get() == persistent_) continue;
        active_ = s.get();
        break;
    }
    if (!active_) active_ = &CreateScene("Untitled");
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& s : scenes_) result.push_back(s.get());
    return result;
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(std::make_shared<Hook>(Hook{nextHookId_, phase, std::move(hook)}));
    return nextHookId_++;
}

void World::RemovePhaseHook(int id) {
    // RunHooks may be walking a copy of the list, which erasing doesn't touch. The mark is on the
    // shared Hook, so it also stops a hook removed during the same walk.
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    std::erase_if(hooks_, [id](const auto& h) { return h->id == id; });
}

void World::RunHooks(FramePhase phase) {
    bool any = false;
    for (const auto& h : hooks_) any = any || h->phase == phase;
    if (!any) return;
    // The copy lets hooks add or remove others while they run; added ones wait for the next run of
    // their phase.
    const auto hooks = hooks_;
    for (const auto& h : hooks)
        if (h->phase == phase && !h->removed) h->run();
}

void World::SetFocus(bool hasFocus) {
    // Only the latest state is kept: focus lost and regained before delivery is reported once, as
    // gained. -1 means nothing is waiting.
    pendingFocus_ = hasFocus ? 1 : 0;
}
void World::SetPaused(bool paused) {
    pendingPause_ = paused ? 1 : 0;
}

void World::DeliverApplicationEvents() {
    if (pendingPause_ >= 0) {
        const bool paused = pendingPause_ == 1;
        // Cleared before the hooks run, so that a change requested by one of them is kept for the
        // next delivery.
        pendingPause_ = -1;
        ForEachLive([paused](Behaviour& b) { GuardedCall(b, [&] { b.OnApplicationPause(paused); }); });
    }
    if (pendingFocus_ >= 0) {
        const bool focus = pendingFocus_ == 1;
        pendingFocus_ = -1;
        ForEachLive([focus](Behaviour& b) { GuardedCall(b, [&] { b.OnApplicationFocus(focus); }); });
    }
}

void World::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so that a hook calling Quit again returns at once.
    quitRequested_ = true;
    ForEachLive([](Behaviour& b) { GuardedCall(b, [&] { b.OnApplicationQuit(); }); });
}

std::size_t World::liveBehaviourCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](Behaviour* b) { return b; }));
}

void World::SendOnGUI() {
    ForEachLive([](Behaviour& b) { GuardedCall(b, [&] { b.OnGUI(); }); });
}

void World::Step(double unscaledDeltaSeconds) {
    Clock& clock = Clock::Get();
    clock.Advance(unscaledDeltaSeconds);

    MainThread::Drain();
    Log::DrainMainThread();
    RunHooks(FramePhase::Input);
    DeliverApplicationEvents();
    DeliverQueuedMessages();

    // Comes before the starts, so a behaviour enabled by an input hook in this frame gets no
    // FixedUpdate until the next one.
    RunFixedSteps();

    // Behaviours waiting since the last frame or enabled so far in this one get Start before their
    // first Update. One enabled during Update waits for the next frame.
    RunStarts();
    ForEachLive([](Behaviour& b) { GuardedCall(b, [&] { b.Update(); }); });

    RoutineScheduler::Get().ResumeFrame();
    RunHooks(FramePhase::AfterRoutines);

    ForEachLive([](Behaviour& b) { GuardedCall(b, [&] { b.LateUpdate(); }); });

    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::Gui);
    RoutineScheduler::Get().ResumeEndOfFrame();

    for (auto& d : delayedDestroy_) {
        // With a delay of 0, QueueDestroy adds to the pending list and not to the one being
        // walked, so the loop stays valid.
        if (d.handle->target && clock.time >= d.at) QueueDestroy(*d.handle->target, 0.0f);
    }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) {
        return !d.handle->target || d.handle->target->IsDestroying();
    });
    DestroyPending();
    CompactLive();
}

void World::RunFixedSteps() {
    Clock& clock = Clock::Get();
    fixedAccumulator_ += clock.delta;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding errors in the sum from pushing a due step into the next frame.
    while (fixedAccumulator_ >= clock.fixedDelta - 1e-9) {
        fixedAccumulator_ -= clock.fixedDelta;
        clock.inFixedStep = true;
        ForEachLive([](Behaviour& b) { GuardedCall(b, [&] { b.FixedUpdate(); }); });
        RunHooks(FramePhase::PhysicsStep);
        RunHooks(FramePhase::AfterPhysicsStep);
        clock.inFixedStep = false;
        RoutineScheduler::Get().ResumeFixedUpdate();
    }
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        // Start may enable further behaviours, which fill the emptied queue; the outer loop then
        // starts them in the same call.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& handle : queue) {
            auto* b = dynamic_cast<Behaviour*>(handle->target);
            if (!b) continue;
            // Cleared even when the start is skipped, so that a behaviour disabled before its
            // Start is queued again by the next Enable.
            b->startQueued_ = false;
            if (!b->live_ || b->started_ || b->IsDestroying()) continue;
            b->started_ = true;
            GuardedCall(*b, [&] { b->Start(); });
        }
    }
}

// Behaviours enabled during the walk wait for the next one; marked ones get no more calls.
template <class F>
void World::ForEachLive(F&& call) {
    ++iterating_;
    // The count is fixed at the beginning, but the list is read afresh for each index, since an
    // Enable in a hook may reallocate it. Disable only empties slots, and CompactLive waits while
    // iterating_ is above zero, so no index shifts under this walk or a nested one.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = live_[i];
        if (b && b->started_ && !b->IsDestroying()) call(*b);
    }
    --iterating_;
}

void World::CompactLive() {
    if (!liveHoles_ || iterating_ > 0) return;
    std::erase(live_, nullptr);
    // Disable finds a behaviour by its slot, so the numbers must follow the move.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = static_cast<int>(i);
    liveHoles_ = false;
}

void World::Awaken(Component& component) {
    if (component.awoken_) return;
    // Set before the call, so Awake runs once even if it leads back here.
    component.awoken_ = true;
    GuardedCall(component, [&] { component.Awake(); });
}

void World::Enable(Behaviour& b) {
    if (b.live_ || b.IsDestroying()) return;
    b.live_ = true;
    b.slot_ = static_cast<int>(live_.size());
    live_.push_back(&b);
    // The slot and the queued start are in place before OnEnable, which may itself disable the
    // behaviour. Start happens once in its life, so enabling it again later queues nothing.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(b.Handle());
    }
    GuardedCall(b, [&] { b.OnEnable(); });
}

void World::Disable(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    live_[static_cast<std::size_t>(b.slot_)] = nullptr;
    b.slot_ = -1;
    liveHoles_ = true;
    GuardedCall(b, [&] { b.OnDisable(); });
}

// Marks the whole tree at once, so that ForEachLive passes over all of it from now on, even though
// the objects stay until they are removed.
void World::MarkTree(SceneObject& object) {
    object.MarkDestroying();
    for (auto& c : object.components_) c->MarkDestroying();
    for (Transform* child : object.transform().children()) MarkTree(child->gameObject());
}

void World::QueueDestroy(Object& object, float delaySeconds) {
    if (object.IsDestroying()) return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying the transform of '" + object.name() + "' is not allowed; destroy the object.");
        return;
    }
    // An object with a delay isn't marked yet: it keeps getting calls until its time comes, and
    // may still be destroyed earlier.
    if (delaySeconds > 0.0f) {
        delayedDestroy_.push_back({object.Handle(), Clock::Get().time + delaySeconds});
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        MarkTree(*sceneObject);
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
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying the transform of '" + object.name() + "' is not allowed; destroy the object.");
        return;
    }
    component->MarkDestroying();
    DestroyComponent(*component);
}

void World::DestroyPending() {
    while (!pendingDestroy_.empty()) {
        // OnDestroy may queue more objects; they land in the emptied list and are handled by the
        // next turn of the loop. A handle without a target belongs to something already gone, such
        // as a child removed with its parent.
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

// Hooks run here may destroy, create or re-parent anything, this object included; handles and the
// removing mark keep every object freed exactly once.
void World::DestroyObject(SceneObject& object) {
    if (object.removing_) return;
    object.removing_ = true;
    DestroyChildren(object);
    // All behaviours are disabled and their routines stopped before the first OnDestroy, so none
    // is still enabled by then. The loops use indices because hooks may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) {
            Disable(*b);
            RoutineScheduler::Get().StopHost(b);
        }
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // Its removal has already begun in DestroyComponent further up the stack, which makes the
        // OnDestroy call itself.
        if (c->removing_) continue;
        c->removing_ = true;
        if (c->awoken_) GuardedCall(*c, [&] { c->OnDestroy(); });
    }
    DestroyChildren(object);  // made by OnDestroy: they go with their parent
    // What is left is a child whose own removal is under way further up the stack: let it go.
    for (Transform* child : object.transform().children_) child->parent_ = nullptr;
    object.transform().children_.clear();
    for (auto& c : object.components_) c->Invalidate();
    object.Invalidate();
    object.transform().Detach();
    // Frees the object, so it has to be the last step; nothing may touch the object afterwards.
    if (Scene* scene = object.scene()) scene->Release(object).reset();
}

void World::DestroyChildren(SceneObject& object) {
    std::vector<std::shared_ptr<ObjectHandle>> children;
    // Handles are collected first because removing a child changes the list. The check below then
    // skips a child that a hook has destroyed or moved to another parent.
    for (Transform* child : object.transform().children()) children.push_back(child->gameObject().Handle());
    for (const auto& handle : children) {
        auto* child = static_cast<SceneObject*>(handle->target);
        if (!child || child->transform().parent() != &object.transform()) continue;
        // A child added after its parent was marked has no mark of its own yet.
        MarkTree(*child);
        DestroyObject(*child);
    }
}

void World::DestroyComponent(Component& component) {
    SceneObject& owner = component.gameObject();
    if (component.removing_ || owner.removing_) return;  // an object's removal takes its components along
    component.removing_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Disable(*b);
        RoutineScheduler::Get().StopHost(b);
    }
    if (component.awoken_) GuardedCall(component, [&] { component.OnDestroy(); });
    component.Invalidate();
    // Looked up only after the hooks, which may have added or removed other components.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == owner.components_.end()) return;
    // Moved out before the erase, so the component is freed on return, when the owner's list is
    // whole again.
    std::unique_ptr<Component> owned = std::move(*it);
    owner.components_.erase(it);
}

void World::ClearScene(Scene& scene) {
    // Hooks may add new roots, so the list is taken again until it is empty. Roots already being
    // removed further up the stack are left out; counting them would keep this loop from ending.
    for (;;) {
        std::vector<std::shared_ptr<ObjectHandle>> roots;
        for (Transform* root : scene.roots_)
            if (!root->gameObject().removing_) roots.push_back(root->gameObject().Handle());
        if (roots.empty()) return;
        // A hook of an earlier root may have destroyed this one already.
        for (const auto& handle : roots)
            if (handle->target) DestroyNow(*handle->target);
    }
}

}  // namespace platform
