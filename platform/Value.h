#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

// A value of one of the kinds the system logs and formats, with the engine's textual form: "True" and
// "False", invariant numbers, absent values as null.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}                                 // NOLINT: implicit on purpose
    Value(bool b) : data_(b) {}                              // NOLINT
    Value(float f) : data_(f) {}                             // NOLINT
    Value(double d) : data_(d) {}                            // NOLINT
    Value(const char* s) { if (s) data_ = std::string(s); }  // NOLINT
    Value(std::string s) : data_(std::move(s)) {}            // NOLINT
    Value(std::string_view s) : data_(std::string(s)) {}     // NOLINT
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    Value(I i) : data_(Widened(i)) {}  // NOLINT
    Value(char c) : data_(std::string(1, c)) {}  // NOLINT
    template <class E>
        requires std::is_enum_v<E>
    Value(E e) : data_(EnumData(e)) {}  // NOLINT
    template <class T>
    Value(const std::optional<T>& o) : Value(o.has_value() ? Value(o.value()) : Value()) {}  // NOLINT
    template <class T>
        requires(!std::is_same_v<T, Value>) && requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        }
    Value(const T& t) : data_(std::string(t.ToString())) {}  // NOLINT

    // Values carried in message argument arrays.
    static Value FromAny(const std::any& a);

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_) || std::holds_alternative<std::uint64_t>(data_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(data_) || std::holds_alternative<float>(data_); }
    const std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string>& data() const {
        return data_;
    }

    // The default textual form; an absent value gives "" (callers that want "null" say so).
    std::string ToString() const;
    // The form for a format item such as "F2", "N0", "D3", "X", "0.00".
    std::string ToString(std::string_view format) const;

private:
    using Data = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string>;

    // Built in the member initialiser: assigning in the body makes GCC warn about the string alternative
    // under the sanitizers.
    template <class I>
    static Data Widened(I i) {
        if constexpr (std::is_signed_v<I>) return static_cast<std::int64_t>(i);
        else return static_cast<std::uint64_t>(i);
    }
    // Enumerations print by name when their namespace offers EnumName(e), else as their number.
    template <class E>
    static Data EnumData(E e) {
        if constexpr (requires { EnumName(e); }) return std::string(EnumName(e));
        else return static_cast<std::int64_t>(e);
    }

    Data data_;
};

}  // namespace platform
