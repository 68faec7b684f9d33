#pragma once

#include <nlohmann/json.hpp>

#include "platform/Color.h"

// The JSON form of a colour in object trees.
namespace platform {

// A colour is [r, g, b, a] in 0..1; the alpha may be left out.
inline void to_json(nlohmann::json& j, const Color& c) {
    j = nlohmann::json::array({c.r, c.g, c.b, c.a});
}
inline void from_json(const nlohmann::json& j, Color& c) {
    bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
    for (std::size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) throw nlohmann::json::type_error::create(302, "expected a colour [r, g, b, a]", &j);
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

}  // namespace platform
