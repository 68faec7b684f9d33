#pragma once

#include <atomic>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/IReference.h"
#include "framework/ReferencePoolInfo.h"
#include "framework/TypeRegistration.h"

namespace framework {

// Keeps, per class, a queue of released objects and hands them out again instead of making new ones. An
// acquired object belongs to its taker until it is released, so no object can be queued twice. Safe to use
// from any thread.
class ReferencePool {
public:
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    static void ClearAll();

    static bool EnableStrictCheck() { return enableStrictCheck_.load(); }
    static void SetEnableStrictCheck(bool enable) { enableStrictCheck_.store(enable); }

    template <class T>
    static std::unique_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T> && !std::is_abstract_v<T>);
        RegisterType<T, IReference>();
        return std::unique_ptr<T>(dynamic_cast<T*>(Acquire(typeid(T)).release()));
    }
    static std::unique_ptr<IReference> Acquire(std::type_index type);

    // The object goes back to the collection of its own class, cleared; a null one raises
    // "Reference is invalid.".
    static void Release(std::unique_ptr<IReference> reference);

    template <class T>
    static void Add(int count) {
        RegisterType<T, IReference>();
        Add(typeid(T), count);
    }
    static void Add(std::type_index type, int count);

    template <class T>
    static void Remove(int count) {
        RegisterType<T, IReference>();
        Remove(typeid(T), count);
    }
    static void Remove(std::type_index type, int count);

    template <class T>
    static void RemoveAll() {
        RegisterType<T, IReference>();
        RemoveAll(typeid(T));
    }
    static void RemoveAll(std::type_index type);

private:
    // With the strict check on, a type that is abstract or no IReference raises.
    static void CheckType(std::type_index type);

    static inline std::atomic<bool> enableStrictCheck_{false};
};

}  // namespace framework
