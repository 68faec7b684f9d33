#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/TypeRegistration.h"
#include "platform/Value.h"

namespace framework {

template <class T = void>
class Variable;

// Holds one value of any type: the data values of state machines.
template <>
class Variable<void> {
public:
    virtual ~Variable() = default;
    virtual std::type_index Type() const = 0;
    virtual std::any GetValue() const = 0;
    // Raises std::bad_any_cast when the value is of another type.
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class Variable : public Variable<void> {
public:
    Variable() = default;
    Variable(T value) : Value(std::move(value)) {}  // NOLINT: implicit on purpose, like the value it holds

    T Value{};

    std::type_index Type() const override { return typeid(T); }
    std::any GetValue() const override { return Value; }
    void SetValue(const std::any& value) override { Value = std::any_cast<T>(value); }
    void Reset() override { Value = T{}; }
    std::string ToString() const override {
        if constexpr (std::is_constructible_v<platform::Value, const T&>) {
            return platform::Value(Value).ToString();
        } else {
            return TypeFullName<T>();
        }
    }
};

}  // namespace framework
