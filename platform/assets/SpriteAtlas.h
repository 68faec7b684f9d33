#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetRef.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

namespace platform {

// One texture cut into named sprites. Its tag, by which late-bound sprites ask for it, is its name.
class SpriteAtlas : public Asset {
public:
    static constexpr AssetType kType = AssetType::SpriteAtlas;

    SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture,
                std::vector<std::shared_ptr<Sprite>> sprites);

    // Builds the atlas from its texture and its sprite table, a JSON object
    //   {"sprites": [{"name": "Gold", "rect": [x, y, width, height], "pivot": [0.5, 0.5], "pixelsPerUnit":
    //   100}]}
    // (pivot and pixelsPerUnit optional). Null with the reason in error when the table is not valid, names a
    // sprite twice or has a rectangle outside the texture.
    static std::shared_ptr<SpriteAtlas> Build(std::string name, std::shared_ptr<Texture2D> texture,
                                              std::string_view spriteTable, std::string& error);

    const std::string& tag() const { return name(); }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    AssetRef<Sprite> GetSprite(std::string_view name) const;
    std::vector<AssetRef<Sprite>> GetSprites() const;
    AssetRef<Texture2D> texture() const { return AssetRef<Texture2D>(texture_); }

    std::vector<std::shared_ptr<Asset>> SubAssets() const override;

protected:
    void ReleaseContents() override;

private:
    std::shared_ptr<Texture2D> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace platform
