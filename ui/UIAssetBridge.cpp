#include "ui/UIAssetBridge.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "platform/ui/UIAssetNames.h"

namespace ui {
namespace {

// One UI copy per asset while both live.
template <class From, class To>
class Copies {
public:
    template <class Make>
    std::shared_ptr<To> Get(const std::shared_ptr<From>& from, Make&& make) {
        if (!from) return nullptr;
        Entry& entry = entries_[from.get()];
        if (auto to = entry.to.lock(); to && entry.from.lock() == from) return to;
        std::erase_if(entries_,
                      [](const auto& e) { return e.second.from.expired() || e.second.to.expired(); });
        auto to = make(*from);
        entries_[from.get()] = {from, to};
        return to;
    }

private:
    struct Entry {
        std::weak_ptr<From> from;
        std::weak_ptr<To> to;
    };
    std::map<const From*, Entry> entries_;
};

Copies<platform::Texture2D, platform::UITexture>& Textures() {
    static Copies<platform::Texture2D, platform::UITexture> copies;
    return copies;
}
Copies<platform::Sprite, platform::UISprite>& Sprites() {
    static Copies<platform::Sprite, platform::UISprite> copies;
    return copies;
}
Copies<platform::Material, platform::UIMaterial>& Materials() {
    static Copies<platform::Material, platform::UIMaterial> copies;
    return copies;
}
Copies<platform::Font, platform::UIFont>& Fonts() {
    static Copies<platform::Font, platform::UIFont> copies;
    return copies;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

platform::AssetRef<platform::SpriteAtlas> AtlasNamed(const std::string& name) {
    if (auto builtin = platform::Resources::Load<platform::SpriteAtlas>(name)) return builtin;
    const std::string packageName = "uiatlas/" + Lower(name) + ".spriteatlas.engine3d";
    const std::string assetName = name.substr(name.rfind('/') + 1);
    for (const auto& package : platform::AssetPackage::GetAllLoaded())
        if (package->name() == packageName)
            if (auto atlas = package->LoadAsset<platform::SpriteAtlas>(assetName)) return atlas;
    return platform::SpriteAtlasManager::GetBoundAtlas(name);
}

}  // namespace

void UIAssetBridge::Install() {
    static const bool installed = [] {
        using platform::UIAssetNames;
        UIAssetNames::SetSpriteResolver(&FindSprite);
        UIAssetNames::SetTextureResolver([](const std::string& name) {
            return Texture(platform::Resources::Load<platform::Texture2D>(name));
        });
        UIAssetNames::SetMaterialResolver([](const std::string& name) {
            return Material(platform::Resources::Load<platform::Material>(name));
        });
        UIAssetNames::SetFontResolver(
            [](const std::string& name) { return Font(platform::Resources::Load<platform::Font>(name)); });
        return true;
    }();
    (void)installed;
}

platform::TextureRef UIAssetBridge::Texture(const platform::AssetRef<platform::Texture2D>& texture) {
    if (!texture) return nullptr;
    return Textures().Get(texture.shared(), [](const platform::Texture2D& t) {
        return std::make_shared<platform::UITexture>(t.name(), t.width(), t.height(), t.pixels());
    });
}

platform::SpriteRef UIAssetBridge::Sprite(const platform::AssetRef<platform::Sprite>& sprite) {
    if (!sprite) return nullptr;
    return Sprites().Get(sprite.shared(), [](const platform::Sprite& s) {
        return std::make_shared<platform::UISprite>(s.name(), Texture(s.texture()), s.rect(), s.pivot(),
                                                    s.pixelsPerUnit());
    });
}

platform::MaterialRef UIAssetBridge::Material(const platform::AssetRef<platform::Material>& material) {
    if (!material) return nullptr;
    return Materials().Get(material.shared(), [](const platform::Material& m) {
        auto copy = std::make_shared<platform::UIMaterial>(m.name(), m.shader());
        const platform::Color colour = m.color();
        copy->SetColor({colour.r, colour.g, colour.b, colour.a});
        for (const char* property : {platform::Material::kBright, platform::Material::kFlash})
            if (m.HasProperty(property)) copy->SetFloat(property, m.GetFloat(property));
        return copy;
    });
}

platform::FontRef UIAssetBridge::Font(const platform::AssetRef<platform::Font>& font) {
    if (!font) return nullptr;
    return Fonts().Get(font.shared(), [](const platform::Font& f) {
        return std::make_shared<platform::UIFont>(f.name(), f.bytes());
    });
}

platform::SpriteRef UIAssetBridge::FindSprite(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) return nullptr;
    const auto atlas = AtlasNamed(name.substr(0, slash));
    return atlas ? Sprite(atlas->GetSprite(name.substr(slash + 1))) : nullptr;
}

}  // namespace ui
