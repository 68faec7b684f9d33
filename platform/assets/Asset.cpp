/*
 * Translates asset kinds to and from their names through one shared table, and carries out the
 * destruction of an asset along with its sub-assets.
 */
#include "platform/assets/Asset.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<AssetType, const char*>, 10> kNames{{
    {AssetType::Object, "Object"},
    {AssetType::TextAsset, "TextAsset"},
    {AssetType::Template, "Template"},
    {AssetType::Texture2D, "Texture2D"},
    {AssetType::Sprite, "Sprite"},
    {AssetType::SpriteAtlas, "SpriteAtlas"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Material, "Material"},
    {AssetType::Font, "Font"},
    {AssetType::Manifest, "Manifest"},
}};

}  // namespace

// A kind absent from the table is named "Object", whereas the reverse lookup answers none for an
// unknown name.
const char* AssetTypeName(AssetType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "Object";
}

std::optional<AssetType> AssetTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (name == n) return t;
    return std::nullopt;
}

void Asset::Destroy() {
    if (destroyed_) return;
    // Set first, so that a nested call to the same asset returns at once. Sub-assets are listed
    // before the contents go, as an asset may list them from those contents.
    destroyed_ = true;
    for (const auto& sub : SubAssets()) sub->Destroy();
    ReleaseContents();
}

}  // namespace platform
