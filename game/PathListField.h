/*
 * Builds the accessor through which a vector of tree references is checked, loaded and saved as a
 * JSON array of path strings.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/ui/TreeRef.h"

namespace game {

// A component's list of references kept as the list of their paths.
template <class Owner, class T>
platform::FieldAccessor PathListField(const char* name, std::vector<platform::TreeRef<T>> Owner::*member) {
    using PathList = std::vector<std::string>;
    // The parsed list is thrown away: the conversion serves as a check, because it throws when the
    // value is not an array of strings.
    return {name, [](const nlohmann::json& value) { (void)value.get<PathList>(); },
            [member](void* instance, const nlohmann::json& value) {
                const auto paths = value.get<PathList>();
                auto& refs = static_cast<Owner*>(instance)->*member;
                // Old references are dropped first, so the list ends with exactly one entry per
                // path, in the same order; an empty array empties it.
                refs.assign(paths.size(), {});
                for (std::size_t i = 0; i < paths.size(); ++i) refs[i].SetPath(paths[i]);
            },
            [member](const void* instance) {
                const auto& owner = *static_cast<const Owner*>(instance);
                nlohmann::json paths = nlohmann::json::array();
                for (const auto& ref : owner.*member) paths.push_back(ref.Path(owner));
                return paths;
            }};
}

}  // namespace game
