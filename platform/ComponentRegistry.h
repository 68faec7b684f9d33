#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/JsonFits.h"
#include "platform/JsonGlm.h"
#include "platform/Record.h"
#include "platform/RecordMacros.h"
#include "platform/TypeInfo.h"

namespace platform {

// A field that is missing from a class, or a JSON value that does not fit it.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string field, const std::string& problem)
        : std::runtime_error(problem), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

// One declared field of a component class. The instance pointers point at the registering class; check and
// read throw nlohmann::json::exception when a value does not fit the field (also a number out of its range).
struct FieldAccessor {
    std::string name;
    std::function<void(const nlohmann::json& value)> check;
    std::function<void(void* instance, const nlohmann::json& value)> read;
    std::function<nlohmann::json(const void* instance)> write;
};

// A data member of Class (or of one of its bases).
template <class Class, class C, class F>
FieldAccessor MemberField(const char* name, F C::*member) {
    return {name,
            [](const nlohmann::json& value) {
                RequireFits<F>(value);
                (void)value.get<F>();
            },
            [member](void* instance, const nlohmann::json& value) {
                RequireFits<F>(value);
                value.get_to(static_cast<Class*>(instance)->*member);
            },
            [member](const void* instance) {
                return nlohmann::json(static_cast<const Class*>(instance)->*member);
            }};
}

// A value reached through a getter and a setter, for classes that keep their state private.
template <class T, class Class, class Get, class Set>
FieldAccessor PropertyField(const char* name, Get get, Set set) {
    return {
        name,
        [](const nlohmann::json& value) {
            RequireFits<T>(value);
            (void)value.get<T>();
        },
        [set](void* instance, const nlohmann::json& value) {
            RequireFits<T>(value);
            set(*static_cast<Class*>(instance), value.get<T>());
        },
        [get](const void* instance) { return nlohmann::json(get(*static_cast<const Class*>(instance))); }};
}

// True when Class declares fields of its own rather than only inheriting its bases' declaration.
template <class Class, class Base>
constexpr bool DeclaresOwnFields() {
    if constexpr (!HasFields<Class>) {
        return false;
    } else if constexpr (!HasFields<Base>) {
        return true;
    } else {
        return !std::is_same_v<decltype(Class::Fields()), decltype(Base::Fields())>;
    }
}

// The fields Class declares itself with QUELLMOOR_FIELDS (in its public section).
template <class Class, class Base>
std::vector<FieldAccessor> DeclaredFields() {
    std::vector<FieldAccessor> fields;
    if constexpr (DeclaresOwnFields<Class, Base>())
        ForEachField<Class>(
            [&](const auto& field) { fields.push_back(MemberField<Class>(field.name, field.member)); });
    return fields;
}

namespace detail {
// Adds the type with field functions that take the keys of its own fields and hand the rest to its bases.
void AddComponentType(std::unique_ptr<TypeInfo> info, std::vector<FieldAccessor> ownFields);
}  // namespace detail

// The type of a component class by its full name ("Namespace.ClassName"), made by name when it is concrete
// and default-constructible.
template <class Class, class Base>
std::unique_ptr<TypeInfo> MakeComponentInfo(const std::string& fullName) {
    static_assert(std::is_base_of_v<Component, Class>, "only components are registered here");
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, Class>, "Base must be a base of Class");
    auto info = std::make_unique<TypeInfo>();
    info->fullName = fullName;
    info->shortName = ShortTypeName(fullName);
    info->type = typeid(Class);
    info->baseType = typeid(Base);
    if constexpr (!std::is_abstract_v<Class> && std::is_default_constructible_v<Class>)
        info->create = []() -> void* { return new Class(); };
    if constexpr (!std::is_void_v<Base>)
        info->toBase = [](void* instance) -> void* {
            return static_cast<Base*>(static_cast<Class*>(instance));
        };
    return info;
}

// Registers a component class with its own fields; a JSON object of fields may also set the bases' fields.
template <class Class, class Base>
bool RegisterComponent(const std::string& fullName, std::vector<FieldAccessor> ownFields) {
    detail::AddComponentType(MakeComponentInfo<Class, Base>(fullName), std::move(ownFields));
    return true;
}

// The field functions of a component's registered type (info is the type of the component itself), walking up
// to the nearest class that has them. A type without fields accepts only an empty object. They throw
// FieldError.
void ValidateComponentFields(const TypeInfo& info, const nlohmann::json& fields);
void ReadComponentFields(const TypeInfo& info, Component& component, const nlohmann::json& fields);
nlohmann::json WriteComponentFields(const TypeInfo& info, const Component& component);

}  // namespace platform

// Registers a component class next to its definition (in its .cpp file), e.g.
// QUELLMOOR_COMPONENT("Quellmoor.Bow", Bow, platform::Behaviour).
#define QUELLMOOR_COMPONENT(fullName, Class, Base)                                                       \
    namespace {                                                                                          \
    [[maybe_unused]] const bool QUELLMOOR_PP_CAT(qmComponentRegistered, __COUNTER__) =                   \
        ::platform::RegisterComponent<Class, Base>(fullName, ::platform::DeclaredFields<Class, Base>()); \
    }
