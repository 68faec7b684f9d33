#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The kinds of asset a package holds. Object stands for "any kind" in a typed load.
enum class AssetType {
    Object,
    TextAsset,
    Template,
    Texture2D,
    Sprite,
    SpriteAtlas,
    AudioClip,
    Material,
    Font,
    Manifest
};

const char* AssetTypeName(AssetType type);
std::optional<AssetType> AssetTypeFromName(std::string_view name);

// Base of everything loaded out of an asset package or the built-in resources. Holders keep assets through
// AssetRef; once the asset is destroyed (its package unloaded together with its objects) every AssetRef to it
// answers null, like a scene object's Ref.
class Asset {
public:
    static constexpr AssetType kType = AssetType::Object;

    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    AssetType type() const { return type_; }
    bool destroyed() const { return destroyed_; }

    // Marks it (and its sub-assets) destroyed and lets its contents go. Main thread only.
    void Destroy();

    // Assets made together with this one and owned by it (an atlas' texture and sprites).
    virtual std::vector<std::shared_ptr<Asset>> SubAssets() const { return {}; }

protected:
    Asset(AssetType type, std::string name) : type_(type), name_(std::move(name)) {}
    virtual void ReleaseContents() {}

private:
    AssetType type_;
    std::string name_;
    bool destroyed_ = false;
};

// True when an asset of the given kind satisfies a load that asks for the wanted kind.
inline bool AssetTypeMatches(AssetType wanted, AssetType actual) {
    return wanted == AssetType::Object || wanted == actual;
}

}  // namespace platform
