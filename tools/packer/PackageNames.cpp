/*
 * Derives package names, asset names and asset kinds from a content path alone, without touching
 * the file. The public functions share the helpers that split off the last part and its extension;
 * names are lowered for packages but kept as written for assets.
 */
#include "tools/packer/PackageNames.h"

#include "platform/AsciiText.h"
#include "platform/assets/PackageIndex.h"
#include "tools/packer/Md5.h"

namespace packer {
namespace {

constexpr std::string_view kPackageExtension = ".engine3d";
constexpr std::string_view kSceneExtension = ".engine";

std::string_view LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Gives the extension in lower case with its dot, "Gold.PNG" -> ".png", and looks only at the last
// part, so a dot in a folder name does not count.
std::string Extension(std::string_view path) {
    const auto last = LastPart(path);
    const auto dot = last.rfind('.');
    return dot == std::string_view::npos ? std::string() : LowerCase(last.substr(dot));
}

std::string WithoutExtension(std::string_view path) {
    const auto last = LastPart(path);
    const auto dot = last.rfind('.');
    // A leading dot starts a name rather than an extension, so cutting there would leave nothing.
    if (dot == std::string_view::npos || dot == 0) return std::string(path);
    // For "UI/a.b.png" the last part has 7 characters and its dot is at 3, so 4 are cut from the
    // end, leaving "UI/a.b".
    return std::string(path.substr(0, path.size() - (last.size() - dot)));
}

}  // namespace

std::string LowerCase(std::string_view text) {
    return platform::LowerAscii(text);
}

std::string PackageNameOfFile(std::string_view resourcePath) {
    if (IsScene(resourcePath)) return "scene/" + LowerCase(resourcePath) + std::string(kPackageExtension);
    return LowerCase(resourcePath) + std::string(kPackageExtension);
}

std::string PackageNameOfFolder(std::string_view folder) {
    return LowerCase(folder) + std::string(kPackageExtension);
}

std::string AssetNameOf(std::string_view resourcePath) {
    return WithoutExtension(LastPart(resourcePath));
}

std::string BuiltinNameOf(std::string_view resourcePath) {
    return WithoutExtension(resourcePath);
}

bool IsScene(std::string_view resourcePath) {
    return Extension(resourcePath) == kSceneExtension;
}

std::optional<platform::AssetType> KindOf(std::string_view resourcePath) {
    using platform::AssetType;
    const auto extension = Extension(resourcePath);
    // Tested first, for the fall-through at the end would make these text assets.
    if (IsScene(resourcePath) || extension == ".mp3") return std::nullopt;
    if (extension == ".png") return AssetType::Texture2D;
    if (extension == ".wav" || extension == ".ogg") return AssetType::AudioClip;
    if (extension == ".mat") return AssetType::Material;
    if (extension == ".template") return AssetType::Template;
    if (extension == ".spriteatlas") return AssetType::SpriteAtlas;
    if (extension == ".ttf" || extension == ".ttc" || extension == ".otf" || extension == ".font")
        return AssetType::Font;
    return AssetType::TextAsset;
}

std::string ObfuscatedFileName(std::string_view packageName) {
    return Md5Hex(packageName);
}

}  // namespace packer
