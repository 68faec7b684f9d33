/*
 * Maps the node names of a model to transforms and describes that list to the object tree as JSON.
 * Rows read from JSON hold only a path; the first dicOutletInfo() call resolves the paths from the
 * outlet's own transform and caches the map that GetNode searches. Rows can be written back before
 * or after that step.
 */
#include "ui/ModelOutlet.h"

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/ObjectPath.h"

namespace ui {
namespace {

using nlohmann::json;

// [{"NodeName": "Head", "transform": "Body/Head"}, ...], paths from the outlet's object.
void CheckRows(const json& rows) {
    // Throws, so each check can rely on the shape tested before it, and attaches the offending
    // value to the error.
    const auto fail = [](const json& at) {
        throw json::type_error::create(302, "expected [{\"NodeName\": text, \"transform\": path}, ...]", &at);
    };
    if (!rows.is_array()) fail(rows);
    for (const auto& row : rows) {
        if (!row.is_object() || !row.contains("NodeName") || !row["NodeName"].is_string()) fail(row);
        // "transform" may be absent but must be a string when present; any other key is refused,
        // so {"NodeName": "Head", "bone": "x"} throws.
        for (const auto& item : row.items())
            if (item.key() != "NodeName" && (item.key() != "transform" || !item.value().is_string()))
                fail(row);
    }
}

[[maybe_unused]] const bool registered = platform::RegisterComponent<ModelOutlet, platform::Behaviour>(
    "ui.ModelOutlet", ModelOutlet::ObjectTreeFields());

}  // namespace

const std::map<std::string, platform::Ref<platform::Transform>>& ModelOutlet::dicOutletInfo() {
    if (m_dicOutletInfo) return *m_dicOutletInfo;
    m_dicOutletInfo.emplace();
    for (ModelOutletInfo& info : OutletInfos) {
        // A row without a path keeps the transform it already holds, such as one set in code.
        if (!info.path.empty()) info.transform = platform::ObjectPath::Resolve(transform(), info.path);
        info.path.clear();
        // emplace keeps the first row of a repeated name and ignores the later ones.
        m_dicOutletInfo->emplace(info.NodeName, info.transform);
    }
    return *m_dicOutletInfo;
}

platform::Transform* ModelOutlet::GetNode(const std::string& name) {
    const auto& map = dicOutletInfo();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

std::vector<platform::FieldAccessor> ModelOutlet::ObjectTreeFields() {
    platform::FieldAccessor rows{
        "OutletInfos", CheckRows,
        [](void* instance, const json& value) {
            // Checked before the old list is cleared, so a malformed value throws and leaves the
            // list as it was.
            CheckRows(value);
            auto& infos = static_cast<ModelOutlet*>(instance)->OutletInfos;
            infos.clear();
            for (const auto& row : value)
                infos.push_back({row["NodeName"].get<std::string>(), nullptr, row.value("transform", "")});
        },
        [](const void* instance) {
            const auto* outlet = static_cast<const ModelOutlet*>(instance);
            json rows = json::array();
            for (const ModelOutletInfo& info : outlet->OutletInfos) {
                // A path still waiting to be resolved is written as it was read; otherwise it is
                // worked out from the transform, and a row with neither gets an empty path.
                const std::string path =
                    !info.path.empty() || !info.transform
                        ? info.path
                        : platform::ObjectPath::Between(outlet->transform(), *info.transform);
                rows.push_back({{"NodeName", info.NodeName}, {"transform", path}});
            }
            return rows;
        }};
    return {std::move(rows)};
}

}  // namespace ui
