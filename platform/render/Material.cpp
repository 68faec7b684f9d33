/*
 * Stores a material's properties by name and fills in what is not set from a small table of known
 * shaders. A float is looked up on the material first, then as the shader's default, and is
 * otherwise 0; lit() and effect() depend on the shader name alone. Parse reads text through
 * FromJson and turns its JSON exceptions into an error message. Textures have no JSON form here,
 * so a material written by ToJson and read back has lost them.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/JsonColor.h"
#include "platform/JsonGlm.h"

namespace platform {
namespace {

struct ShaderInfo {
    std::string_view name;
    bool lit;
    ShaderEffect effect;
    std::string_view floatProperty;  // the float it declares, if any
    float floatDefault;
};

// A shader name that is not listed is still accepted: it is unlit, has no effect and declares no
// float. Names must match exactly, including case.
constexpr ShaderInfo kShaders[] = {
    {"Standard", true, ShaderEffect::None, {}, 0.0f},
    {"Diffuse", true, ShaderEffect::None, {}, 0.0f},
    {"UI/Gray", false, ShaderEffect::Gray, {}, 0.0f},
    {"UI/MarkGray", false, ShaderEffect::Gray, {}, 0.0f},
    {"UI/Light", false, ShaderEffect::Bright, Material::kBright, 1.0f},
    {"UI/Flash", false, ShaderEffect::Flash, Material::kFlash, 0.5f},
};

const ShaderInfo* FindShader(std::string_view name) {
    for (const auto& info : kShaders)
        if (info.name == name) return &info;
    // Null stands for a shader outside the table, so callers check before using the entry.
    return nullptr;
}

}  // namespace

Material::Material(std::string shader) : Asset(kType, {}), shader_(std::move(shader)) {}

Material::Material(std::string name, std::string shader) : Asset(kType, std::move(name)), shader_(std::move(shader)) {}

// The Asset base is built anew from the type and name. The property maps become independent, but
// their texture pointers still refer to the same textures.
Material::Material(const Material& other)
    : Asset(kType, other.name()),
      shader_(other.shader_),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_),
      offset_(other.offset_),
      scale_(other.scale_) {}

std::shared_ptr<Material> Material::Parse(std::string name, std::string_view json, std::string& error) {
    try {
        auto material = std::make_shared<Material>(FromJson(nlohmann::json::parse(json)));
        // The caller's name replaces a "name" given in the text.
        material->SetName(std::move(name));
        return material;
    } catch (const nlohmann::json::exception& e) {
        // Only JSON exceptions are turned into a message; error is left untouched on success.
        error = e.what();
        return nullptr;
    }
}

Color Material::GetColor(std::string_view property) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return property == kColor ? Color::White() : Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& colour) {
    colors_[std::string(property)] = colour;
}

float Material::GetFloat(std::string_view property) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    const ShaderInfo* info = FindShader(shader_);
    // The default counts only for the float that this shader declares: an unset "_Flash" is 0.5
    // under "UI/Flash" but 0 under "Standard".
    return info && info->floatProperty == property ? info->floatDefault : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

std::shared_ptr<const TextureSource> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // A texture that was set to null and one that was never set both answer null; HasProperty
    // tells them apart, except for the main texture.
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const TextureSource> texture) {
    textures_[std::string(property)] = std::move(texture);
}

bool Material::HasProperty(std::string_view property) const {
    // The main colour and main texture count as present even when unset.
    if (property == kColor || property == kMainTexture) return true;
    if (colors_.contains(property) || floats_.contains(property) || textures_.contains(property)) return true;
    const ShaderInfo* info = FindShader(shader_);
    // A shader without a float leaves floatProperty empty, and that must not match an empty
    // property name.
    return info && !info->floatProperty.empty() && info->floatProperty == property;
}

bool Material::lit() const {
    const ShaderInfo* info = FindShader(shader_);
    return info && info->lit;
}

ShaderEffect Material::effect() const {
    const ShaderInfo* info = FindShader(shader_);
    return info ? info->effect : ShaderEffect::None;
}

Material Material::FromJson(const nlohmann::json& tree) {
    using nlohmann::json;
    if (!tree.is_object() || !tree.contains("shader") || !tree["shader"].is_string())
        throw json::type_error::create(302, "expected a material object with a \"shader\"", &tree);
    // An unknown key is refused, so a misspelt one fails loudly instead of being dropped.
    for (const auto& [key, value] : tree.items()) {
        static const char* const kKeys[] = {
            "shader", "name", "color", "floats", "colors", "mainTextureOffset", "mainTextureScale"};
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            throw json::type_error::create(302, "unknown material key '" + key + "'", &tree);
    }
    Material material(tree.value("name", std::string()), tree["shader"].get<std::string>());
    if (tree.contains("color")) material.SetColor(tree["color"].get<Color>());
    if (tree.contains("floats"))
        for (const auto& [key, value] : tree["floats"].get<std::map<std::string, float>>())
            material.SetFloat(key, value);
    // Applied after "color", so a "_Color" entry in this map wins over it.
    if (tree.contains("colors"))
        for (const auto& [key, value] : tree["colors"].get<std::map<std::string, Color>>())
            material.SetColor(key, value);
    if (tree.contains("mainTextureOffset"))
        material.SetMainTextureOffset(tree["mainTextureOffset"].get<glm::vec2>());
    if (tree.contains("mainTextureScale"))
        material.SetMainTextureScale(tree["mainTextureScale"].get<glm::vec2>());
    return material;
}

nlohmann::json Material::ToJson() const {
    nlohmann::json json{{"shader", shader_}};
    if (!name().empty()) json["name"] = name();
    if (!floats_.empty()) json["floats"] = floats_;
    nlohmann::json colours = nlohmann::json::object();
    for (const auto& [key, value] : colors_) {
        // The main colour goes under its own key and the others under "colors", as FromJson
        // expects them.
        if (key == kColor) {
            json["color"] = value;
        } else {
            colours[key] = value;
        }
    }
    if (!colours.empty()) json["colors"] = colours;
    // Offset and scale are left out at 0 and 1, the values a new material starts with, so reading
    // restores them.
    if (offset_ != glm::vec2(0.0f)) json["mainTextureOffset"] = offset_;
    if (scale_ != glm::vec2(1.0f)) json["mainTextureScale"] = scale_;
    return json;
}

}  // namespace platform
