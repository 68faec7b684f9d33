/*
 * Turns the raw entries of a package archive into an asset object. An asset's main entry and its
 * optional data entry are read first, then the asset's kind picks the parser. A failure at any
 * step gives null, with the error string passed down through the steps to collect the reason. The
 * code keeps no state of its own and works only on its arguments, which lets the package call it
 * from its worker as well as directly.
 */
#include "platform/assets/AssetDecoder.h"

#include <cstdint>
#include <vector>

#include "platform/assets/AssetPackageManifest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/assets/Font.h"
#include "platform/render/Material.h"
#include "platform/assets/PackageArchive.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"

namespace platform {
namespace {

// Only a view: it is valid as long as the string lives and is not changed.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Makes a copy, for an asset that must own its bytes after the contents string is gone.
std::vector<std::uint8_t> ByteVector(const std::string& text) {
    auto bytes = Bytes(text);
    return {bytes.begin(), bytes.end()};
}

// A sound that cannot be decoded fails its load rather than playing silence.
std::shared_ptr<Asset> DecodedClip(const std::string& name, const std::string& contents, std::string& error) {
    auto decoded = DecodeAudio(Bytes(contents), error);
    if (!decoded) return nullptr;
    return AudioClip::Create(name, decoded->channels, decoded->frequency, std::move(decoded->samples));
}

std::shared_ptr<Asset> Make(const PackageIndex::AssetEntry& entry, std::string contents,
                            const std::string& data, const std::string& packageName, std::string& error) {
    const std::string& name = entry.name;
    switch (entry.type) {
        case AssetType::TextAsset:
            return std::make_shared<TextAsset>(name, std::move(contents));
        case AssetType::Template:
            // The second argument joins package and asset name, so template "Shop" of package "ui"
            // is given "ui:Shop" and stays distinct from a "Shop" in another package.
            return TemplateAsset::Parse(name, packageName + ":" + name, std::move(contents), error);
        case AssetType::Texture2D:
            return Texture2D::DecodePNG(name, Bytes(contents), error);
        // The only kind that uses data: the main entry is the picture, and data goes to the atlas
        // build along with the decoded texture. A picture that fails to decode ends the load
        // before the build.
        case AssetType::SpriteAtlas: {
            auto texture = Texture2D::DecodePNG(name, Bytes(contents), error);
            return texture ? SpriteAtlas::Build(name, std::move(texture), data, error) : nullptr;
        }
        case AssetType::AudioClip:
            return DecodedClip(name, contents, error);
        case AssetType::Material:
            return Material::Parse(name, contents, error);
        case AssetType::Font:
            return std::make_shared<Font>(name, ByteVector(contents));
        case AssetType::Manifest:
            return AssetPackageManifest::Parse(name, contents, error);
        // Object is only a wildcard for lookups, and sprites come out of an atlas, so an index
        // entry of either kind ends in the error below.
        case AssetType::Object:
        case AssetType::Sprite:
            break;
    }
    error = "asset '" + name + "' is of a kind that is not packed on its own";
    return nullptr;
}

}  // namespace

std::shared_ptr<Asset> DecodeAsset(const PackageArchive& archive, const PackageIndex::AssetEntry& entry,
                                   const std::string& packageName, std::string& error) {
    auto contents = archive.Read(entry.file, error);
    if (!contents) return nullptr;
    std::string data;
    // The data entry is optional, but once the index names one, failing to read it fails the whole
    // asset. Without one, the maker gets an empty string.
    if (!entry.data.empty()) {
        auto table = archive.Read(entry.data, error);
        if (!table) return nullptr;
        data = std::move(*table);
    }
    return Make(entry, std::move(*contents), data, packageName, error);
}

}  // namespace platform
