#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/RecordMacros.h"
#include "platform/TypeInfo.h"

namespace framework {

// The full name of a class as the system writes it ("Quellmoor.ProcedureStarGame"): the registered name, or
// else its qualified C++ name with "." between the namespaces.
std::string TypeFullName(std::type_index type);
// The class name without its namespaces ("ProcedureStarGame").
std::string TypeShortName(std::type_index type);

template <class T>
std::string TypeFullName() {
    return TypeFullName(typeid(T));
}
template <class T>
std::string TypeShortName() {
    return TypeShortName(typeid(T));
}

namespace detail {
const platform::TypeInfo& AddType(std::type_index type, std::type_index base, std::function<void*()> create,
                                  void* (*toBase)(void*));
}  // namespace detail

// Registers T (made by its parameterless constructor unless it is abstract) under its full name, deriving
// from Base (void for none). A class registered once keeps its first registration.
template <class T, class Base = void>
const platform::TypeInfo& RegisterType() {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base class of T");
    std::function<void*()> create;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        create = [] { return static_cast<void*>(new T()); };
    }
    void* (*toBase)(void*) = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }
    return detail::AddType(typeid(T), typeid(Base), std::move(create), toBase);
}

}  // namespace framework

// Registers a class next to its definition, so that it can be made by name and found among its base's
// subclasses: QUELLMOOR_REGISTER_TYPE(framework::TimeModule, framework::GameFrameModule);
#define QUELLMOOR_REGISTER_TYPE(Class, Base)                                                            \
    [[maybe_unused]] static const ::platform::TypeInfo& QM_PP_CAT(quellmoorRegisteredType_, __LINE__) = \
        ::framework::RegisterType<Class, Base>()
