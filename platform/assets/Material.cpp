/*
 * Builds materials from JSON, copies them and looks up their float properties. Parse requires a
 * shader name, then applies the optional colour and floats to a new material, which it drops at
 * the first invalid value. The main colour lives apart from the float table, so property queries
 * treat its name specially.
 */
#include "platform/assets/Material.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform {

Material::Material(std::string name, std::string shader)
    : Asset(kType, std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Parse(std::string name, std::string_view json, std::string& error) {
    auto tree = nlohmann::json::parse(json, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("shader") || !tree["shader"].is_string()) {
        error = "material '" + name + "' has no shader";
        return nullptr;
    }
    // The name is moved away here, so later error texts take it from the material.
    auto material = std::make_shared<Material>(std::move(name), tree["shader"].get<std::string>());
    // Without a colour the material stays opaque white, the member's default.
    if (tree.contains("color")) {
        const auto& c = tree["color"];
        // Whole numbers pass as well, and values are not clamped: [2, 1, 1, 1] keeps its 2.
        const bool valid = c.is_array() && c.size() == 4 &&
                           std::all_of(c.begin(), c.end(), [](const auto& v) { return v.is_number(); });
        if (!valid) {
            error = "material '" + material->name() + "' has a colour that is not [r, g, b, a]";
            return nullptr;
        }
        material->SetColor({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
    }
    if (tree.contains("floats")) {
        if (!tree["floats"].is_object()) {
            error = "material '" + material->name() + "' has floats that are not an object";
            return nullptr;
        }
        for (const auto& [property, value] : tree["floats"].items()) {
            if (!value.is_number()) {
                error = "material '" + material->name() + "' property '" + property + "' is not a number";
                return nullptr;
            }
            material->SetFloat(property, value.get<float>());
        }
    }
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy holds its own colour and floats, so setting them leaves the shared original
    // unchanged.
    auto copy = std::make_shared<Material>(name(), shader_);
    copy->color_ = color_;
    copy->floats_ = floats_;
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    // The colour property exists on every material, even when the JSON gave none.
    return property == kColorProperty || floats_.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    // A stored 0 and a missing property look alike here; HasProperty tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace platform
