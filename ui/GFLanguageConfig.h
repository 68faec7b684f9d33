#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ui {

// A row of the framework's string-keyed text table. A language the row's JSON object leaves out (or writes as
// null) has no text. There is no Thai column.
struct GFLanguageConfig {
    std::string id;
    std::optional<std::string> zh_cn;
    std::optional<std::string> zh_tw;
    std::optional<std::string> en;
    std::optional<std::string> ja;
    std::optional<std::string> ko;
    std::optional<std::string> ru;
    std::optional<std::string> sp;
    std::optional<std::string> fr;
    std::optional<std::string> po;
    std::optional<std::string> ge;
    std::optional<std::string> ar;
    std::optional<std::string> it;
    std::optional<std::string> ma;
    std::optional<std::string> vi;
    std::optional<std::string> In;

    const std::string& UniqueID() const { return id; }
};

// Raises nlohmann::json's errors for a value of the wrong kind.
void from_json(const nlohmann::json& json, GFLanguageConfig& row);

}  // namespace ui
