#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Record.h"

namespace framework {

// The kind names of the framework's JSON tools.
struct DataType {
    static constexpr const char* NUMBER = "number";
    static constexpr const char* STRING = "string";
    static constexpr const char* BOOL = "bool";
    static constexpr const char* ARRAY = "array";
    static constexpr const char* DICTIONARY = "dictionary";
    static constexpr const char* OBJECT = "object";
    static constexpr const char* OTHER = "other";
};

namespace json_kind {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

// An optional is the nullable form of its value type and has that type's kind.
template <class T>
struct Underlying {
    using type = T;
};
template <class T>
struct Underlying<std::optional<T>> {
    using type = T;
};
template <class T>
using UnderlyingT = typename Underlying<T>::type;

template <class T>
inline constexpr bool IsNumber = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                                 std::is_same_v<T, double> || std::is_same_v<T, std::int64_t>;

}  // namespace json_kind

class JsonTools {
public:
    // Classifies a type: the four number types, text, boolean, maps, lists, records with declared fields;
    // anything else is "other". std::optional<T> is classified as T.
    template <class T>
    static constexpr const char* GetDataType() {
        using U = json_kind::UnderlyingT<T>;
        if constexpr (json_kind::IsNumber<U>)
            return DataType::NUMBER;
        else if constexpr (std::is_same_v<U, std::string>)
            return DataType::STRING;
        else if constexpr (std::is_same_v<U, bool>)
            return DataType::BOOL;
        else if constexpr (json_kind::IsMap<U>::value)
            return DataType::DICTIONARY;
        else if constexpr (json_kind::IsList<U>::value)
            return DataType::ARRAY;
        else if constexpr (platform::HasFields<U>)
            return DataType::OBJECT;
        else
            return DataType::OTHER;
    }
};

}  // namespace framework
