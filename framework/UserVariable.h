#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace framework {

// One entry of the user preferences: a text, an integer and a float slot under one key, set independently.
struct UserVariable {
    std::string Key;
    std::optional<std::string> StrVar;
    std::int32_t IntVar = 0;
    float FloatVar = 0.0f;
    QUELLMOOR_FIELDS(UserVariable, Key, StrVar, IntVar, FloatVar)

    static UserVariable BuildVariable(const std::string& key, float value) {
        return {key, std::nullopt, 0, value};
    }
    static UserVariable BuildVariable(const std::string& key, std::int32_t value) {
        return {key, std::nullopt, value, 0.0f};
    }
    static UserVariable BuildVariable(const std::string& key, const std::string& value) {
        return {key, value, 0, 0.0f};
    }
    static UserVariable BuildVariable(const std::string& key, const std::string& text, std::int32_t integer,
                                      float number) {
        return {key, text, integer, number};
    }
};

// The record of the file "UserData.txt".
struct UserData {
    std::optional<std::vector<UserVariable>> UserDataList;
    QUELLMOOR_FIELDS(UserData, UserDataList)
};

}  // namespace framework
