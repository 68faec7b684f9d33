#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Behaviour;
class Component;
class Object;
class Scene;
class SceneObject;

// Points in the frame where other parts of the platform hook in (physics, tweens, rendering, input).
// Gui closes the render step: the immediate-mode GUI draws over the cameras and the UI.
enum class FramePhase { Input, PhysicsStep, AfterPhysicsStep, AfterRoutines, Render, Gui };

// The one world: loaded scenes, the live behaviours, the clock and the frame.
class World {
public:
    static World& Get();
    // Destroys every object (their OnDisable and OnDestroy run) and starts an empty world: a fresh process,
    // for tests and for quitting. Never from inside a frame. Waiting routines and tasks, queued messages and
    // work posted to the main thread are dropped; the hooks every world has start afresh (the GUI forgets its
    // windows, the mixer is silenced and its listener restored).
    static void Reset();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    Scene& CreateScene(const std::string& name);
    void SetActiveScene(Scene& scene);
    void UnloadScene(Scene& scene);
    std::vector<Scene*> loadedScenes() const;

    // One frame, in the engine's order, advancing the clock by the given real seconds.
    void Step(double unscaledDeltaSeconds);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Delivered in the next frame's input step.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    // Runs OnApplicationQuit of every live behaviour and marks the run for ending.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    std::size_t liveBehaviourCount() const;
    // OnGUI of every live behaviour; the GUI frame calls it once a frame.
    void SendOnGUI();

    // Lifecycle bookkeeping used by objects and components.
    void Awaken(Component& component);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void QueueDestroy(Object& object, float delaySeconds);
    void DestroyNow(Object& object);

    ~World();

private:
    World();
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
        bool removed = false;
    };
    struct DelayedDestroy {
        std::shared_ptr<struct ObjectHandle> handle;
        double at;
    };

    void RunHooks(FramePhase phase);
    void DeliverApplicationEvents();
    void RunFixedSteps();
    void RunStarts();
    template <class F>
    void ForEachLive(F&& call);
    void CompactLive();
    void DestroyPending();
    void DestroyObject(SceneObject& object);
    void DestroyChildren(SceneObject& object);
    void DestroyComponent(Component& component);
    void MarkTree(SceneObject& object);
    void ClearScene(Scene& scene);
    // Destroys every object while this is still the world that their hooks reach.
    void Shutdown();

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<Behaviour*> live_;
    bool liveHoles_ = false;
    int iterating_ = 0;
    std::vector<std::shared_ptr<struct ObjectHandle>> startQueue_;
    std::vector<std::shared_ptr<struct ObjectHandle>> pendingDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    // Shared, so that a hook added or removed while hooks run neither moves nor frees a running one.
    std::vector<std::shared_ptr<Hook>> hooks_;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0.0;
    int pendingFocus_ = -1;
    int pendingPause_ = -1;
    bool quitRequested_ = false;
};

}  // namespace platform
