/*
 * Turns a configuration key into text, where 1001 and "1001" look alike, and makes the base
 * record's key throw.
 */
#include "framework/BaseConfig.h"

#include <stdexcept>

namespace framework {

std::string ConfigKey::ToString() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
    return std::get<std::string>(value_);
}

ConfigKey BaseConfig::UniqueID() const {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace framework
