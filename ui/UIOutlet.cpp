/*
 * Exposes the outlet rows as the JSON field "OutletInfos" and resolves them against the
 * component's transform on request. Loading only parses and stores rows, without a transform;
 * OutletInfos() resolves them later, and saving hands each row the transform.
 */
#include "ui/UIOutlet.h"

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace ui {
namespace {

using nlohmann::json;

void CheckRows(const json& rows) {
    if (!rows.is_array()) throw json::type_error::create(302, "expected a list of outlet rows", &rows);
    for (const auto& row : rows) OutletInfo::Check(row);
}

// Initialised for its side effect: the type gets registered during static initialisation.
[[maybe_unused]] const bool registered =
    platform::RegisterComponent<UIOutlet, platform::Behaviour>("ui.UIOutlet", UIOutlet::ObjectTreeFields());

}  // namespace

const std::vector<OutletInfo>& UIOutlet::OutletInfos() {
    // Resolves every row at each call, so rows changed through MutableOutletInfos() are picked up
    // too.
    for (OutletInfo& info : outletInfos_) info.Resolve(transform());
    return outletInfos_;
}

std::vector<platform::FieldAccessor> UIOutlet::ObjectTreeFields() {
    platform::FieldAccessor rows{"OutletInfos", CheckRows,
                                 [](void* instance, const json& value) {
                                     // Runs before clear(), so a value that is not an array throws
                                     // while the old rows are still in place.
                                     CheckRows(value);
                                     auto& infos = static_cast<UIOutlet*>(instance)->outletInfos_;
                                     infos.clear();
                                     for (const auto& row : value) infos.push_back(OutletInfo::FromJson(row));
                                 },
                                 [](const void* instance) {
                                     const auto* outlet = static_cast<const UIOutlet*>(instance);
                                     json rows = json::array();
                                     for (const OutletInfo& info : outlet->outletInfos_)
                                         rows.push_back(info.ToJson(outlet->transform()));
                                     return rows;
                                 }};
    return {std::move(rows)};
}

}  // namespace ui
