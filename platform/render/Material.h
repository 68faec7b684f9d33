#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/assets/Asset.h"
#include "platform/render/TextureSource.h"

namespace platform {

// What the shader of a material does when drawing, beyond colour and texture.
enum class ShaderEffect {
    None,
    Gray,    // "UI/Gray", "UI/MarkGray": the grey of the colour's luminance
    Bright,  // "UI/Light": colour times "_Bright"
    Flash,   // "UI/Flash": white added by "_Flash"
};

// A shader name with named colour, float and texture properties. Copying a material (or Clone) makes an
// independent instance. "_Color" is the main colour (white unless set), "_MainTex" the main texture. Materials
// loaded from packages are shared by everything that uses them.
class Material : public Asset {
public:
    static constexpr AssetType kType = AssetType::Material;
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kBright = "_Bright";
    static constexpr const char* kFlash = "_Flash";

    // A material of the shader, unnamed ("Standard" when none is given), or named.
    explicit Material(std::string shader = "Standard");
    Material(std::string name, std::string shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // A packed material; null with the reason in error when the text is not one.
    static std::shared_ptr<Material> Parse(std::string name, std::string_view json, std::string& error);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // {"shader": ..., "name": ..., "color": [r, g, b, a], "floats": {name: value}, "colors": {name: colour},
    // "mainTextureOffset": [x, y], "mainTextureScale": [x, y]}, every key but the shader optional. Throws
    // nlohmann::json::exception for anything else.
    static Material FromJson(const nlohmann::json& tree);
    nlohmann::json ToJson() const;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& colour) { SetColor(kColor, colour); }
    // A colour the material lacks is transparent black ("_Color" is white).
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& colour);
    // A float the material lacks is its shader's default ("_Bright" 1, "_Flash" 0.5), else 0.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<const TextureSource> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const TextureSource> texture);
    std::shared_ptr<const TextureSource> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<const TextureSource> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }
    // Texture coordinates are scaled, then offset. Drawing clamps them to the texture: it does not repeat.
    const glm::vec2& mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(const glm::vec2& offset) { offset_ = offset; }
    const glm::vec2& mainTextureScale() const { return scale_; }
    void SetMainTextureScale(const glm::vec2& scale) { scale_ = scale; }

    // Set on the material or declared by its shader.
    bool HasProperty(std::string_view property) const;

    // Lit by the scene's light ("Standard", "Diffuse"); every other shader is unlit.
    bool lit() const;
    ShaderEffect effect() const;

private:
    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<const TextureSource>, std::less<>> textures_;
    glm::vec2 offset_{0.0f};
    glm::vec2 scale_{1.0f};
};

}  // namespace platform
