#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/RecordMacros.h"
#include "platform/TypeInfo.h"
#include "platform/TypeRegistration.h"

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
std::string DemangledFullName(std::type_index type);
const platform::TypeInfo& AddType(std::unique_ptr<platform::TypeInfo> info);
}  // namespace detail

// Registers T (made by its parameterless constructor unless it is abstract) under its full name, deriving
// from Base (void for none). A class registered once keeps its first registration.
template <class T, class Base = void>
const platform::TypeInfo& RegisterType() {
    return detail::AddType(platform::MakeTypeInfo<T, Base>(detail::DemangledFullName(typeid(T))));
}

}  // namespace framework

// Registers a class next to its definition, so that it can be made by name and found among its base's
// subclasses: QUELLMOOR_REGISTER_TYPE(framework::TimeModule, framework::GameFrameModule);
#define QUELLMOOR_REGISTER_TYPE(Class, Base)                              \
    [[maybe_unused]] static const ::platform::TypeInfo& QUELLMOOR_PP_CAT( \
        quellmoorRegisteredType_, __LINE__) = ::framework::RegisterType<Class, Base>()
