/*
 * Turns C++ values into JSON text and parsed trees back into C++ values, choosing the conversion
 * at compile time from the type. Writing goes from ToJson into ValueToJson, which calls itself for
 * nested values and appends to one string. Reading goes from ToObject to GetT, which hands records
 * to GetObjT, which in turn calls GetT for each field. In GetT an empty optional means that
 * nothing could be mapped, and the caller decides whether to skip the item or keep a default.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/InvariantNumber.h"
#include "framework/JsonData.h"
#include "framework/JsonTools.h"
#include "platform/Record.h"

namespace framework {

// The framework's own JSON writer and mapper. Records are written and filled through their one field
// declaration (QUELLMOOR_FIELDS), in declaration order; std::optional marks a value that may be absent.
// The writer writes compact text and escapes only what a JSON text must (quote, backslash, control
// characters), so texts without those characters are written exactly as they are.
class Json {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        if constexpr (json_kind::IsOptional<T>::value) {
            // Only an absent value at the top level is an error; inside a list or record it is
            // written as null.
            if (!value) throw std::invalid_argument("Json.ToJson: the value is absent");
            return ToJson(*value);
        } else {
            std::string out;
            ValueToJson(value, out);
            return out;
        }
    }
    // As a plain overload this wins over the template for a JsonData argument, so a tree is walked
    // by its nodes.
    static std::string ToJson(const JsonData& node);

    // Parses after removing line breaks; null for text that is not an object or array, or that fails to
    // parse.
    static std::unique_ptr<JsonData> ToObject(std::string_view text);
    // Maps the parsed tree to T; absent when the text does not parse. Mapping errors (a number text that does
    // not parse as its field's type) raise std::invalid_argument.
    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        // Owns the tree while it is mapped; the result holds its own values and outlives it.
        const auto node = ToObject(text);
        if (!node) return std::nullopt;
        return GetT<T>(node.get());
    }

    template <class T>
    static std::optional<T> GetT(const JsonData* node);
    template <class T>
    static std::optional<T> GetObjT(const JsonData* node);

    static std::string RemoveLineBreaks(std::string_view text);
    static void WriteString(std::string_view text, std::string& out);
    static std::string NumberText(std::int64_t value);
    static std::string NumberText(float value);
    static std::string NumberText(double value);

private:
    // Appends to out and never clears it, which lets nested values build one text.
    template <class T>
    static void ValueToJson(const T& value, std::string& out);
    static void NodeToJson(const JsonData* node, std::string& out);
};

template <class T>
void Json::ValueToJson(const T& value, std::string& out) {
    if constexpr (json_kind::IsOptional<T>::value) {
        if (value)
            ValueToJson(*value, out);
        else
            out += "null";
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        // The cast covers std::int32_t: passed as it is, it would convert equally well to the
        // integer, float and double overloads, and the call would be ambiguous.
        out += NumberText(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        out += NumberText(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(value, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (json_kind::IsMap<T>::value) {
        out += '{';
        bool first = true;
        // An absent optional drops its whole entry, and does so before the comma is written: a
        // present 1 under "a" and an absent "b" give {"a":1}. Record fields differ, as they write
        // null.
        for (const auto& [key, item] : value) {
            if constexpr (json_kind::IsOptional<std::decay_t<decltype(item)>>::value)
                if (!item) continue;
            if (!first) out += ',';
            first = false;
            ValueToJson(key, out);
            out += ':';
            ValueToJson(item, out);
        }
        out += '}';
    } else if constexpr (json_kind::IsList<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            ValueToJson(value[i], out);
        }
        out += ']';
    } else if constexpr (platform::HasFields<T>) {
        out += '{';
        bool first = true;
        platform::ForEachField<T>([&](const auto& field) {
            if (!first) out += ',';
            first = false;
            out += '"';
            // The declared name is written without escaping, so it must not contain a quote,
            // backslash or control character.
            out += field.name;
            out += "\":";
            ValueToJson(value.*(field.member), out);
        });
        out += '}';
    }
    // Any other kind writes nothing.
}

template <class T>
std::optional<T> Json::GetT(const JsonData* node) {
    if (!node) return std::nullopt;
    if constexpr (json_kind::IsOptional<T>::value) {
        auto inner = GetT<typename T::value_type>(node);
        // The return type here is an optional of an optional; the outer one is left empty when the
        // inner value did not map.
        if (!inner) return std::nullopt;
        return T(std::move(*inner));
    } else if constexpr (platform::HasFields<T>) {
        return GetObjT<T>(node);
    } else if constexpr (json_kind::IsList<T>::value) {
        T list;
        // Items that map to nothing are left out, so later ones move up: three items with an
        // unmapped middle one give a list of two.
        for (int i = 0; i < node->Count; ++i)
            if (auto item = GetT<typename T::value_type>(node->Get(static_cast<std::int64_t>(i))))
                list.push_back(std::move(*item));
        return list;
    } else if constexpr (std::is_same_v<T, bool>) {
        return node->ToBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return node->ToString();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // Numbers are read from the node's text, so a string node "12" also fills an integer,
        // while 1.5 raises an error instead of being rounded.
        return InvariantNumber::ParseInt32(node->ToString());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return InvariantNumber::ParseInt64(node->ToString());
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return static_cast<T>(InvariantNumber::ParseDouble(node->ToString()));
    } else if constexpr (json_kind::IsMap<T>::value) {
        using K = typename T::key_type;
        // An object without members counts as nothing mapped, not as an empty map, so a record
        // field keeps its default.
        if (node->GetObjDict().empty()) return std::nullopt;
        T map;
        for (const auto& [key, member] : node->GetObjDict()) {
            auto item = GetT<typename T::mapped_type>(member.get());
            if (!item) continue;
            // Object keys are text and are parsed into the map's key type. emplace keeps the first
            // of equal keys: with integer keys, "1" and "01" both become 1 and the later one is
            // dropped.
            const std::string text = JsonData::KeyText(key);
            if constexpr (std::is_same_v<K, std::int32_t>)
                map.emplace(InvariantNumber::ParseInt32(text), std::move(*item));
            else if constexpr (std::is_same_v<K, float> || std::is_same_v<K, double>)
                map.emplace(static_cast<K>(InvariantNumber::ParseDouble(text)), std::move(*item));
            else
                map.emplace(text, std::move(*item));
        }
        return map;
    } else {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Json::GetObjT(const JsonData* node) {
    if (!node) return std::nullopt;
    // Starts from the record's own defaults, which stay for every field the tree does not have.
    T record{};
    platform::ForEachField<T>([&](const auto& field) {
        using F = typename std::decay_t<decltype(field)>::Type;
        const JsonData* member = node->Get(std::string(field.name));
        if (!member) return;
        // When nothing maps, an optional is cleared unless it holds a map; an optional map and any
        // field that is not optional keep their defaults.
        auto mapped = GetT<F>(member);
        if (mapped)
            record.*(field.member) = std::move(*mapped);
        else if constexpr (json_kind::IsOptional<F>::value &&
                           !json_kind::IsMap<json_kind::UnderlyingT<F>>::value)
            record.*(field.member) = std::nullopt;
    });
    return record;
}

}  // namespace framework
