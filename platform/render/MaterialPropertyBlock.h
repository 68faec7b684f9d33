/*
 * Holds colour, float and texture overrides in three maps keyed by property name. The lookups
 * share one template and answer an optional, so a caller can tell a property that is not
 * overridden from one set to a zero or null value.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/render/TextureSource.h"

namespace platform {

// Per-renderer values that take the place of its material's properties of the same names, without making a
// material instance.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, const Color& colour) { colors_[std::string(property)] = colour; }
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    void SetTexture(std::string_view property, std::shared_ptr<const TextureSource> texture) {
        textures_[std::string(property)] = std::move(texture);
    }

    std::optional<Color> FindColor(std::string_view property) const { return Find(colors_, property); }
    std::optional<float> FindFloat(std::string_view property) const { return Find(floats_, property); }
    // There are two kinds of nothing here: an empty optional means no override, while an optional
    // holding a null pointer means the texture is overridden with none.
    std::optional<std::shared_ptr<const TextureSource>> FindTexture(std::string_view property) const {
        return Find(textures_, property);
    }

    bool isEmpty() const { return colors_.empty() && floats_.empty() && textures_.empty(); }
    // Assigning a fresh block empties all the maps at once and would cover fields added later.
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view property) {
        auto it = map.find(property);
        if (it == map.end()) return std::nullopt;
        // Answers a copy, so the result stays valid after the block is changed or cleared.
        return it->second;
    }

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<const TextureSource>, std::less<>> textures_;
};

}  // namespace platform
