/*
 * Turns the JSON index of a package into a PackageIndex and back. Reading checks the whole
 * document first, then passes each list element to a small reader that fills one entry or sets the
 * error, and the first fault ends the read with no partial result. Lower-cased names go into sets
 * that live for one call, which is how repeats are found. Writing emits the same fields in a shape
 * the reader accepts, so the two must change together.
 */
#include "platform/assets/PackageIndex.h"

#include "platform/AsciiText.h"

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

// An absent key succeeds only for an optional field, and out is then left as it was. A value of
// another type than string fails in both cases; an empty string fails only when the field is
// required.
bool ReadText(const Json& object, const char* key, std::string& out, bool required = true) {
    if (!object.contains(key)) return !required;
    if (!object[key].is_string()) return false;
    out = object[key].get<std::string>();
    return !required || !out.empty();
}

bool ReadAsset(const Json& value, PackageIndex::AssetEntry& entry, std::string& error) {
    std::string type;
    if (!value.is_object() || !ReadText(value, "name", entry.name) || !ReadText(value, "type", type) ||
        !ReadText(value, "file", entry.file) || !ReadText(value, "data", entry.data, false)) {
        error = "an asset entry lacks its name, type or file";
        return false;
    }
    auto kind = AssetTypeFromName(type);
    // Object and Sprite are refused even though they are asset types: sprites come out of an
    // atlas' table, not from an entry of their own.
    if (!kind || *kind == AssetType::Object || *kind == AssetType::Sprite) {
        error = "asset '" + entry.name + "' has the unknown kind '" + type + "'";
        return false;
    }
    entry.type = *kind;
    // Fails when both sides agree: an atlas without data gives true == true, a template with data
    // gives false == false.
    if ((entry.type == AssetType::SpriteAtlas) == entry.data.empty()) {
        error = "asset '" + entry.name + "': a sprite atlas, and only an atlas, names a sprite table";
        return false;
    }
    return true;
}

bool ReadScene(const Json& value, PackageIndex::SceneEntry& entry, std::string& error) {
    if (!value.is_object() || !ReadText(value, "name", entry.name) || !ReadText(value, "path", entry.path) ||
        !ReadText(value, "file", entry.file)) {
        error = "a scene entry lacks its name, path or file";
        return false;
    }
    return true;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Shifts only A to Z, so 'T' (84) becomes 84 - 65 + 97 = 116, 't'; other bytes must match
        // exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<PackageIndex> ReadPackageIndex(std::string_view bytes, std::string& error) {
    // The false turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const Json tree = Json::parse(bytes, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        error = "the index is not a JSON object";
        return std::nullopt;
    }
    // The tree is const, so a key must be known to exist before it is indexed.
    if (!tree.contains("format") || tree["format"] != PackageIndex::kFormat) {
        error = "the index is not of format " + std::to_string(PackageIndex::kFormat);
        return std::nullopt;
    }
    PackageIndex index;
    if (!ReadText(tree, "name", index.name) || !tree.contains("assets") || !tree["assets"].is_array() ||
        (tree.contains("scenes") && !tree["scenes"].is_array())) {
        error = "the index lacks the package name or its asset list";
        return std::nullopt;
    }
    // The kind is part of the key: "Top" and "top" clash as two templates, but not as a template
    // and a text asset.
    std::set<std::pair<std::string, AssetType>> assetNames;
    for (const auto& value : tree["assets"]) {
        PackageIndex::AssetEntry entry;
        if (!ReadAsset(value, entry, error)) return std::nullopt;
        if (!assetNames.emplace(LowerAscii(entry.name), entry.type).second) {
            error = "asset '" + entry.name + "' is listed twice";
            return std::nullopt;
        }
        index.assets.push_back(std::move(entry));
    }
    std::set<std::string> sceneNames;
    // A missing scene list reads as an empty one.
    for (const auto& value : tree.value("scenes", Json::array())) {
        PackageIndex::SceneEntry entry;
        if (!ReadScene(value, entry, error)) return std::nullopt;
        if (!sceneNames.insert(LowerAscii(entry.name)).second) {
            error = "scene '" + entry.name + "' is listed twice";
            return std::nullopt;
        }
        index.scenes.push_back(std::move(entry));
    }
    return index;
}

std::string WritePackageIndex(const PackageIndex& index) {
    Json assets = Json::array();
    for (const auto& asset : index.assets) {
        Json entry{{"name", asset.name}, {"type", AssetTypeName(asset.type)}, {"file", asset.file}};
        // Written only when set, because the reader refuses a table name on any kind but an atlas.
        if (!asset.data.empty()) entry["data"] = asset.data;
        assets.push_back(std::move(entry));
    }
    Json scenes = Json::array();
    for (const auto& scene : index.scenes)
        scenes.push_back({{"name", scene.name}, {"path", scene.path}, {"file", scene.file}});
    return Json{
        {"format", PackageIndex::kFormat}, {"name", index.name}, {"assets", assets}, {"scenes", scenes}}
        .dump(2);
}

}  // namespace platform
