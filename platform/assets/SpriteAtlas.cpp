/*
 * Builds an atlas from a texture and a JSON table, then hands out its sprites by name. Build
 * parses the table and sends each entry through ReadSprite, which relies on Sprite::Create for the
 * geometry checks. One bad entry fails the whole atlas. All sprites share the one texture, and the
 * atlas keeps them in table order.
 */
#include "platform/assets/SpriteAtlas.h"

#include <set>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The length must match exactly. On failure out may already hold some of the numbers, so callers
// drop it.
bool ReadNumbers(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& entry, const std::shared_ptr<Texture2D>& texture,
                                   std::string& error) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        error = "a sprite has no name";
        return nullptr;
    }
    const auto name = entry["name"].get<std::string>();
    float rect[4];
    if (!entry.contains("rect") || !ReadNumbers(entry["rect"], 4, rect)) {
        error = "sprite '" + name + "' has no rectangle [x, y, width, height]";
        return nullptr;
    }
    // The optional fields start at their defaults, here the centre, and are replaced only when the
    // key is present; a present but malformed value is an error, not a fallback.
    float pivot[2] = {0.5f, 0.5f};
    if (entry.contains("pivot") && !ReadNumbers(entry["pivot"], 2, pivot)) {
        error = "sprite '" + name + "' has a pivot that is not [x, y]";
        return nullptr;
    }
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    if (entry.contains("pixelsPerUnit")) {
        if (!entry["pixelsPerUnit"].is_number()) {
            error = "sprite '" + name + "' has a pixelsPerUnit that is not a number";
            return nullptr;
        }
        pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
    }
    float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (entry.contains("border") && !ReadNumbers(entry["border"], 4, border)) {
        error = "sprite '" + name + "' has a border that is not [left, bottom, right, top]";
        return nullptr;
    }
    auto sprite = Sprite::Create(AssetRef<Texture2D>(texture), Rect{rect[0], rect[1], rect[2], rect[3]},
                                 glm::vec2(pivot[0], pivot[1]), pixelsPerUnit,
                                 glm::vec4(border[0], border[1], border[2], border[3]));
    if (!sprite) {
        error = "sprite '" + name + "' lies outside its texture or its border is wider than it";
        return nullptr;
    }
    // Create named the sprite after the texture. The entry's name must replace that before Build
    // looks for repeats, or the second sprite of every atlas would count as one.
    sprite->SetName(name);
    return sprite;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(kType, std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Build(std::string name, std::shared_ptr<Texture2D> texture,
                                                std::string_view spriteTable, std::string& error) {
    auto table = nlohmann::json::parse(spriteTable, nullptr, false);
    if (table.is_discarded() || !table.is_object() || !table.contains("sprites") ||
        !table["sprites"].is_array()) {
        error = "atlas '" + name + "' has no sprite table";
        return nullptr;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string> names;
    for (const auto& entry : table["sprites"]) {
        auto sprite = ReadSprite(entry, texture, error);
        if (!sprite) {
            // Puts the atlas in front of the sprite's message, as in "atlas 'ui': a sprite has no
            // name".
            error = "atlas '" + name + "': " + error;
            return nullptr;
        }
        // Exact comparison: "Gold" and "gold" are two sprites, unlike asset names in a package
        // index.
        if (!names.insert(sprite->name()).second) {
            error = "atlas '" + name + "' names sprite '" + sprite->name() + "' twice";
            return nullptr;
        }
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites));
}

// A linear search with exact case; none when no sprite has the name.
AssetRef<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_)
        if (sprite->name() == name) return AssetRef<Sprite>(sprite);
    return nullptr;
}

std::vector<AssetRef<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<AssetRef<Sprite>> result;
    for (const auto& sprite : sprites_) result.emplace_back(sprite);
    return result;
}

// The texture comes first, then the sprites in table order.
std::vector<std::shared_ptr<Asset>> SpriteAtlas::SubAssets() const {
    std::vector<std::shared_ptr<Asset>> result{texture_};
    result.insert(result.end(), sprites_.begin(), sprites_.end());
    return result;
}

// Drops only the atlas' own references. A sprite still held elsewhere keeps its pointer to the
// texture.
void SpriteAtlas::ReleaseContents() {
    sprites_.clear();
    texture_.reset();
}

}  // namespace platform
