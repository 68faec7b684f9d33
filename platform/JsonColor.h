#pragma once

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Color.h"

// The JSON form of a colour: [r, g, b, a] (a may be left out: opaque).
namespace nlohmann {

template <>
struct adl_serializer<platform::Color> {
    static void to_json(json& j, const platform::Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }
    static void from_json(const json& j, platform::Color& c) {
        const bool ok = j.is_array() && (j.size() == 3 || j.size() == 4) &&
                        std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); });
        if (!ok) throw json::type_error::create(302, "expected a colour [r, g, b] or [r, g, b, a]", &j);
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
             j.size() == 4 ? j[3].get<float>() : 1.0f};
    }
};

}  // namespace nlohmann
