#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/assets/Asset.h"

namespace platform {

// A shader name, a main colour and named float properties. Loaded materials are shared by everything that
// uses them; Clone gives an independent copy.
class Material : public Asset {
public:
    static constexpr AssetType kType = AssetType::Material;
    static constexpr const char* kColorProperty = "_Color";

    Material(std::string name, std::string shader);

    // Reads {"shader": "UI/Default", "color": [r, g, b, a], "floats": {"_Bright": 1.0}} (colour and floats
    // optional); null with the reason in error otherwise.
    static std::shared_ptr<Material> Parse(std::string name, std::string_view json, std::string& error);

    std::shared_ptr<Material> Clone() const;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& colour) { color_ = colour; }

    bool HasProperty(std::string_view property) const;
    // 0 for a property the material does not have.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::string shader_;
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
