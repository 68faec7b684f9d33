// The local version table's reader on any text: it answers entries or none, and entries it answers survive a
// write and a second read.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "resources/GameDataVersionMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = resources::GameDataVersionMgr::ParseVersionTable(text);
    if (!entries) return 0;
    nlohmann::json table = nlohmann::json::array();
    for (const auto& entry : *entries) table.push_back(entry);
    const auto again = resources::GameDataVersionMgr::ParseVersionTable(table.dump());
    if (!again || again->size() != entries->size()) __builtin_trap();
    for (std::size_t i = 0; i < entries->size(); ++i)
        if ((*again)[i].dataKey != (*entries)[i].dataKey ||
            (*again)[i].versionNumber != (*entries)[i].versionNumber)
            __builtin_trap();
    return 0;
}
