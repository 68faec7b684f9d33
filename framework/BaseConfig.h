#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/Record.h"

namespace framework {

// The key of a configuration row: a number or a text (1001 and "1001" are different keys).
class ConfigKey {
public:
    ConfigKey(std::int64_t number) : value_(number) {}                    // NOLINT: implicit on purpose
    ConfigKey(int number) : value_(static_cast<std::int64_t>(number)) {}  // NOLINT
    ConfigKey(std::string text) : value_(std::move(text)) {}              // NOLINT
    ConfigKey(const char* text) : value_(std::string(text)) {}            // NOLINT

    const std::variant<std::int64_t, std::string>& value() const { return value_; }
    std::string ToString() const;

    friend auto operator<=>(const ConfigKey&, const ConfigKey&) = default;
    friend bool operator==(const ConfigKey&, const ConfigKey&) = default;

private:
    std::variant<std::int64_t, std::string> value_;
};

// Base of configuration records. A record read into a dictionary answers its key; the base has none.
class BaseConfig {
public:
    virtual ~BaseConfig() = default;
    // Raises std::logic_error("The method or operation is not implemented.").
    virtual ConfigKey UniqueID() const;

    // Record fields that hold a list of lists.
    struct ListArrayInt {
        std::vector<int> datas;
        QUELLMOOR_FIELDS(ListArrayInt, datas)
    };
    struct ListArrayString {
        std::vector<std::string> datas;
        QUELLMOOR_FIELDS(ListArrayString, datas)
    };
};

}  // namespace framework
