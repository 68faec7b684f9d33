#pragma once

#include <functional>
#include <list>
#include <memory>
#include <queue>
#include <type_traits>
#include <typeindex>

#include "framework/GameFrameModule.h"
#include "framework/TypeRegistration.h"
#include "platform/Delegate.h"

namespace framework {

// The registry of framework modules: one module per class, created on first request, kept in priority order
// (highest first; equal priorities in order of creation), started together, stepped every frame in order and
// shut down from the last to the first.
class GameFrameEntry {
public:
    using ModuleList = std::list<std::shared_ptr<GameFrameModule>>;

    // The module whose class is exactly T, created (not initialised) when there is none yet.
    template <class T>
    static T& GetModule() {
        static_assert(std::is_base_of_v<GameFrameModule, T>);
        RegisterType<T, GameFrameModule>();
        return static_cast<T&>(FindOrCreateModule(typeid(T)));
    }

    // The module whose class is exactly T, or null; never creates one.
    template <class T>
    static T* HaveModule() {
        return static_cast<T*>(FindModule(typeid(T)));
    }

    // Takes the module of class T out of the list and shuts it down when it was initialised.
    template <class T>
    static void ShutdownModule() {
        ShutdownModule(typeid(T));
    }

    // Stores the callback in the module and runs its Init, whether or not it was initialised before.
    static void Initialize(GameFrameModule& module, std::function<void()> callback);
    static void Start();
    static void Update(float elapseSeconds, float realElapseSeconds);
    static void LateUpdate();
    // Steps the resources module alone (creating it when absent), while the rest of the game is not ready.
    static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
    static void Shutdown();

    // A snapshot of the list, head first.
    static std::queue<std::shared_ptr<GameFrameModule>> GetAllModule();

    static bool IsStarted() { return isStarted_; }
    static const ModuleList& Modules() { return moduleList_; }

    // Run at the end of every Shutdown.
    static inline platform::Event<void()> disposableActions;

private:
    static GameFrameModule& FindOrCreateModule(std::type_index type);
    static GameFrameModule* FindModule(std::type_index type);
    static GameFrameModule& CreateModule(std::type_index type);
    static void ShutdownModule(std::type_index type);
    static void ShutdownOrWarn(GameFrameModule& module);
    // Walks the list from head to tail; a walk stops when the list is cleared or loses a module under it.
    static void ForEachModule(const std::function<void(GameFrameModule&)>& step);

    static inline ModuleList moduleList_;
    static inline bool isStarted_ = false;
    static inline unsigned listGeneration_ = 0;
};

}  // namespace framework
