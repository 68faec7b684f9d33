#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/RecordMacros.h"
#include "platform/TypeInfo.h"

namespace platform {

// The generic part of a class's entry: names, factory (when it can be made without arguments) and base.
// Base is void for a class whose base is not registered.
template <class T, class Base = void>
std::unique_ptr<TypeInfo> MakeTypeInfo(const std::string& fullName) {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base class of T");
    auto info = std::make_unique<TypeInfo>();
    info->fullName = fullName;
    info->shortName = ShortTypeName(fullName);
    info->type = typeid(T);
    info->baseType = typeid(Base);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] { return static_cast<void*>(new T()); };
    }
    if constexpr (!std::is_void_v<Base>) {
        // Through the real classes, so that a base that is not the first one gets its adjusted address.
        info->toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    return info;
}

template <class T, class Base = void>
bool RegisterType(const std::string& fullName) {
    TypeRegistry::Add(MakeTypeInfo<T, Base>(fullName));
    return true;
}

}  // namespace platform

// Registers a class by its full name ("Quellmoor.Game.Arrow"; the short name is the last part) next to its
// definition, at namespace scope in its .cpp. Base is the registered direct base, or void.
#define QUELLMOOR_TYPE(FullName, Class, Base)                                                 \
    [[maybe_unused]] static const bool QUELLMOOR_PP_CAT(quellmoorTypeRegistered_, __LINE__) = \
        ::platform::RegisterType<Class, Base>(FullName)
