/*
 * Maps names to shared assets and live assets to tokens, with a separate table for each asset
 * type. Find looks up names that start with the prefix in the token table and passes others to the
 * installed resolver, with the default font as a fallback; TokenOf hands out the tokens that Find
 * reads back. The tables hold weak pointers, so a token does not keep its asset alive.
 */
#include "platform/ui/UIAssetNames.h"

#include <map>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kTokenPrefix = "live:";

// Tokens are counted per type, so a sprite and a texture can both be live:1 without clashing.
template <class T>
struct Table {
    UIAssetNames::Resolver<T> resolver;
    std::map<std::string, std::weak_ptr<T>> byToken;
    std::map<const T*, std::string> tokenOf;
    long next = 1;

    static Table& Get() {
        static Table table;
        return table;
    }

    void Forget() {
        std::erase_if(byToken, [&](const auto& entry) {
            if (!entry.second.expired()) return false;
            std::erase_if(tokenOf, [&](const auto& t) { return t.second == entry.first; });
            return true;
        });
    }
};

template <class T>
const char* KindName();
template <>
const char* KindName<UISprite>() {
    return "sprite";
}
template <>
const char* KindName<UITexture>() {
    return "texture";
}
template <>
const char* KindName<UIMaterial>() {
    return "material";
}
template <>
const char* KindName<UIFont>() {
    return "font";
}

}  // namespace

void UIAssetNames::SetSpriteResolver(Resolver<UISprite> resolver) {
    Table<UISprite>::Get().resolver = std::move(resolver);
}
void UIAssetNames::SetTextureResolver(Resolver<UITexture> resolver) {
    Table<UITexture>::Get().resolver = std::move(resolver);
}
void UIAssetNames::SetMaterialResolver(Resolver<UIMaterial> resolver) {
    Table<UIMaterial>::Get().resolver = std::move(resolver);
}
void UIAssetNames::SetFontResolver(Resolver<UIFont> resolver) {
    Table<UIFont>::Get().resolver = std::move(resolver);
}

template <class T>
std::shared_ptr<T> UIAssetNames::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    Table<T>& table = Table<T>::Get();
    if (name.rfind(kTokenPrefix, 0) == 0) {
        auto it = table.byToken.find(name);
        if (it != table.byToken.end())
            if (auto asset = it->second.lock()) return asset;
    } else if (table.resolver) {
        if (auto asset = table.resolver(name)) return asset;
    }
    // Reached for a font when there is no resolver or it returned null, so a resolver's own font
    // of this name comes first.
    if constexpr (std::is_same_v<T, UIFont>)
        if (name == kDefaultFontName) return DefaultFont();
    Log::Warning(std::string("No ") + KindName<T>() + " named '" + name + "' for the UI.");
    return nullptr;
}

template <class T>
std::string UIAssetNames::TokenOf(const std::shared_ptr<T>& asset) {
    if (!asset) return "";
    Table<T>& table = Table<T>::Get();
    auto it = table.tokenOf.find(asset.get());
    if (it != table.tokenOf.end()) {
        // The address alone is not enough: once an asset is gone, a new one may be allocated at
        // the same place. The old token's weak pointer then locks to null, so the new asset gets,
        // say, live:2 instead of inheriting live:1.
        auto live = table.byToken.find(it->second);
        if (live != table.byToken.end() && live->second.lock() == asset) return it->second;
    }
    table.Forget();
    std::string token = kTokenPrefix + std::to_string(table.next++);
    table.byToken[token] = asset;
    table.tokenOf[asset.get()] = token;
    return token;
}

FontRef UIAssetNames::DefaultFont() {
    // The static keeps the first result for the life of the process, null included, so a font file
    // that could not be read is not tried again.
    static FontRef font = LoadFontFile(kDefaultFontName, kDefaultFontFile);
    return font;
}

// The template bodies are in this file, so other files can link only against the types listed
// here; a further asset type needs its own two lines and a KindName.
template std::shared_ptr<UISprite> UIAssetNames::Find<UISprite>(const std::string&);
template std::shared_ptr<UITexture> UIAssetNames::Find<UITexture>(const std::string&);
template std::shared_ptr<UIMaterial> UIAssetNames::Find<UIMaterial>(const std::string&);
template std::shared_ptr<UIFont> UIAssetNames::Find<UIFont>(const std::string&);
template std::string UIAssetNames::TokenOf<UISprite>(const std::shared_ptr<UISprite>&);
template std::string UIAssetNames::TokenOf<UITexture>(const std::shared_ptr<UITexture>&);
template std::string UIAssetNames::TokenOf<UIMaterial>(const std::shared_ptr<UIMaterial>&);
template std::string UIAssetNames::TokenOf<UIFont>(const std::shared_ptr<UIFont>&);

}  // namespace platform
