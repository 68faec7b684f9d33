/*
 * Macros that tie component classes to JSON object trees: enumerations travel as names, properties
 * through a getter and setter, and classes are registered with their field lists. Registration is
 * the initialiser of a constant at namespace scope, so it runs during static initialisation
 * without being called; __COUNTER__ keeps several such constants in one source file apart. The
 * enumeration macro names its table function by __LINE__, which is the same throughout one
 * expansion, and the pointer parameter separates enumerations whose macros fall on equal line
 * numbers in different headers. An abstract component is registered the same way, but with its
 * create function cleared.
 */
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Color.h"
#include "platform/ComponentRegistry.h"
#include "platform/JsonColor.h"

// JSON names for an enumeration's values: a value is written as its name; reading a name that is not one
// of them is an error that lists them.
#define QUELLMOOR_JSON_ENUM(EnumType, ...)                                              \
    inline const auto& QUELLMOOR_PP_CAT(qmEnumNames, __LINE__)(const EnumType*) {       \
        static const std::pair<EnumType, const char*> names[] = __VA_ARGS__;            \
        return names;                                                                   \
    }                                                                                   \
    inline void to_json(nlohmann::json& j, const EnumType& e) {                         \
        for (const auto& [value, name] : QUELLMOOR_PP_CAT(qmEnumNames, __LINE__)(&e))   \
            if (value == e) {                                                           \
                j = name;                                                               \
                return;                                                                 \
            }                                                                           \
        j = nullptr;                                                                    \
    }                                                                                   \
    inline void from_json(const nlohmann::json& j, EnumType& e) {                       \
        std::string known;                                                              \
        for (const auto& [value, name] : QUELLMOOR_PP_CAT(qmEnumNames, __LINE__)(&e)) { \
            if (j.is_string() && j.get_ref<const std::string&>() == name) {             \
                e = value;                                                              \
                return;                                                                 \
            }                                                                           \
            known += (known.empty() ? "" : ", ") + std::string(name);                   \
        }                                                                               \
        throw nlohmann::json::type_error::create(302, "expected one of " + known, &j);  \
    }

// A field read through the class's getter `name()` and written through its setter.
#define QUELLMOOR_PROPERTY(Class, Type, name, Setter)           \
    ::platform::PropertyField<Type, Class>(                     \
        #name, [](const Class& c) -> Type { return c.name(); }, \
        [](Class& c, const Type& v) { c.Setter(v); })

// Registers a UI component class with the fields its static ObjectTreeFields() declares.
#define QUELLMOOR_UI_COMPONENT(fullName, Class, Base)                                    \
    namespace {                                                                          \
    [[maybe_unused]] const bool QUELLMOOR_PP_CAT(qmUiComponentRegistered, __COUNTER__) = \
        ::platform::RegisterComponent<Class, Base>(fullName, Class::ObjectTreeFields()); \
    }

#include "platform/ui/TextAnchor.h"

namespace platform {
// The expansion has to be in TextAnchor's own namespace, because the JSON library finds to_json
// and from_json by argument-dependent lookup. MiddleCenter is written as the string
// "MiddleCenter"; reading compares the whole string and its case, so "middlecenter" or a number
// throws type_error 302, with a message that begins "expected one of UpperLeft, UpperCenter", and
// leaves the target value unchanged. An enumerator without a row here would be written as null,
// which reading then rejects, so a new anchor needs its row. The generated functions are inline,
// which lets many source files include this header.
QUELLMOOR_JSON_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                 {TextAnchor::UpperCenter, "UpperCenter"},
                                 {TextAnchor::UpperRight, "UpperRight"},
                                 {TextAnchor::MiddleLeft, "MiddleLeft"},
                                 {TextAnchor::MiddleCenter, "MiddleCenter"},
                                 {TextAnchor::MiddleRight, "MiddleRight"},
                                 {TextAnchor::LowerLeft, "LowerLeft"},
                                 {TextAnchor::LowerCenter, "LowerCenter"},
                                 {TextAnchor::LowerRight, "LowerRight"}})
}  // namespace platform

// Registers a base class that object trees name (for its fields) but never make by name.
#define QUELLMOOR_UI_ABSTRACT_COMPONENT(fullName, Class, Base)                                \
    namespace {                                                                               \
    [[maybe_unused]] const bool QUELLMOOR_PP_CAT(qmUiComponentRegistered, __COUNTER__) = [] { \
        auto info = ::platform::MakeComponentInfo<Class, Base>(fullName);                     \
        info->create = nullptr;                                                               \
        ::platform::detail::AddComponentType(std::move(info), Class::ObjectTreeFields());     \
        return true;                                                                          \
    }();                                                                                      \
    }
