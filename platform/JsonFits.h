#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

namespace json_fits {

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};
template <class T>
struct List : std::false_type {};
template <class T, class A>
struct List<std::vector<T, A>> : std::true_type {};
template <class T>
struct Map : std::false_type {};
template <class K, class V, class C, class A>
struct Map<std::map<K, V, C, A>> : std::true_type {};

template <class I, class Json>
bool NumberFits(const Json& value) {
    using Limits = std::numeric_limits<I>;
    if (value.is_number_unsigned())
        return value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (value.is_number_integer()) {
        const auto n = value.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            return n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max());
        } else {
            return n >= static_cast<std::int64_t>(Limits::min()) &&
                   n <= static_cast<std::int64_t>(Limits::max());
        }
    }
    // A float is cut towards zero: it fits when the cut value does. max() + 1 is a power of two, exact in a
    // double.
    const double d = std::trunc(value.template get<double>());
    const double above = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    return d >= static_cast<double>(Limits::min()) && d < above;
}

}  // namespace json_fits

// Raises nlohmann::json::out_of_range when a number in `value` does not fit the integer type it is read into
// (T, or the integers inside an optional, vector or map of T): nlohmann would convert it without a check, a
// wrapped value or undefined behaviour. Values of other kinds are left to nlohmann's own checks. Records are
// checked field by field when they are read (ReadFields).
template <class T, class Json>
void RequireFits(const Json& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number() && !json_fits::NumberFits<T>(value))
            throw Json::out_of_range::create(406,
                                             "number " + value.dump() + " does not fit a " +
                                                 std::to_string(sizeof(T) * 8) + "-bit integer",
                                             &value);
    } else if constexpr (json_fits::Optional<T>::value) {
        if (!value.is_null()) RequireFits<typename T::value_type>(value);
    } else if constexpr (json_fits::List<T>::value) {
        if (value.is_array())
            for (const auto& item : value) RequireFits<typename T::value_type>(item);
    } else if constexpr (json_fits::Map<T>::value) {
        if (value.is_object())
            for (const auto& item : value) RequireFits<typename T::mapped_type>(item);
    }
}

}  // namespace platform
