#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/JsonFits.h"
#include "platform/RecordMacros.h"

namespace platform {

template <class C, class F>
struct Field {
    using Class = C;
    using Type = F;
    const char* name;
    F C::*member;
};

template <class C, class F>
constexpr Field<C, F> MakeField(const char* name, F C::*member) {
    return {name, member};
}

template <class T>
concept HasFields = requires {
    T::Fields();
};

// Calls f(field) for each declared field of T, in declaration order.
template <HasFields T, class F>
constexpr void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, T::Fields());
}

template <HasFields T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(T::Fields())>;
}

// Fields present in the JSON object are read; the others keep their value. A value of the wrong kind, or a
// number that does not fit its integer field, is an error (the message names the field); with strict, so is a
// key that names no field.
template <HasFields T>
void ReadFields(const nlohmann::json& json, T& record, bool strict = false) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    if (strict) {
        for (const auto& item : json.items()) {
            // A named copy: lambdas cannot capture structured bindings before clang 16.
            const std::string& key = item.key();
            bool known = false;
            ForEachField<T>([&](const auto& field) { known = known || key == field.name; });
            if (!known) throw std::runtime_error("unknown field '" + key + "'");
        }
    }
    ForEachField<T>([&](const auto& field) {
        auto it = json.find(field.name);
        if (it == json.end()) return;
        try {
            RequireFits<typename std::decay_t<decltype(field)>::Type>(*it);
            it->get_to(record.*(field.member));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string("field '") + field.name + "': " + e.what());
        }
    });
}

template <HasFields T>
nlohmann::json WriteFields(const T& record) {
    nlohmann::json json = nlohmann::json::object();
    ForEachField<T>([&](const auto& field) { json[field.name] = record.*(field.member); });
    return json;
}

// Copies by position: the i-th field of From goes to the i-th field of To when both have the same type.
template <HasFields From, HasFields To>
void CopyFieldsByPosition(const From& from, To& to) {
    constexpr std::size_t count = std::min(FieldCount<From>(), FieldCount<To>());
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        auto copy = [&](const auto& src, const auto& dst) {
            using S = typename std::decay_t<decltype(src)>::Type;
            using D = typename std::decay_t<decltype(dst)>::Type;
            if constexpr (std::is_same_v<S, D>) to.*(dst.member) = from.*(src.member);
        };
        (copy(std::get<I>(From::Fields()), std::get<I>(To::Fields())), ...);
    }
    (std::make_index_sequence<count>{});
}

}  // namespace platform

#define QUELLMOOR_FIELD_ENTRY(Class, name) ::platform::MakeField(#name, &Class::name)

// Declares the fields of a record once, in order; JSON mapping and positional copies use this declaration.
#define QUELLMOOR_FIELDS(Class, ...)                                                           \
    static constexpr auto Fields() {                                                           \
        return std::make_tuple(QUELLMOOR_FOR_EACH(QUELLMOOR_FIELD_ENTRY, Class, __VA_ARGS__)); \
    }

namespace nlohmann {
template <::platform::HasFields T>
struct adl_serializer<T, void> {
    static void to_json(json& j, const T& value) { j = ::platform::WriteFields(value); }
    static void from_json(const json& j, T& value) { ::platform::ReadFields(j, value); }
};
}  // namespace nlohmann
