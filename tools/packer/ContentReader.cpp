/*
 * Turns a content folder into a ContentPlan and stops with a PackerError at the first thing that
 * does not fit. ReadContent reads the settings first, because the folder packages they name decide
 * how the files under packages/ are grouped. PlanBuilder then serves packages and built-in
 * resources alike: it finds the atlas textures up front, so that the loops over its files can skip
 * them and the atlas can bring them in. Asset bytes are not loaded here; only JSON that holds
 * settings or names another file is read.
 */
#include "tools/packer/ContentReader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/PackageIndex.h"
#include "tools/packer/Files.h"
#include "tools/packer/PackageNames.h"
#include "tools/packer/PackerError.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct ContentFile {
    std::string relative;
    fs::path path;
};

Json ReadJson(const fs::path& path) {
    auto json = Json::parse(ReadBytes(path), nullptr, false);
    if (json.is_discarded()) throw PackerError(path.string() + ": not valid JSON");
    return json;
}

// Gives the fallback only when the key is absent; a key that is present with null or another
// unconvertible value is an error, not a default.
template <class T>
T Get(const Json& settings, const char* key, T fallback, const fs::path& file) {
    if (!settings.contains(key)) return fallback;
    try {
        return settings[key].get<T>();
    } catch (const Json::exception&) {
        throw PackerError(file.string() + ": \"" + key + "\" has the wrong type");
    }
}

// Text that becomes a field of the file list or a path part must not carry the list's separators.
void CheckName(const std::string& name, const std::string& where) {
    // WriteFileList joins its fields without escaping, so a name like "a|b" would shift the fields
    // behind it and a line break would split the entry.
    if (name.find_first_of("|\r\n") != std::string::npos)
        throw PackerError(where + ": the name '" + name + "' holds '|' or a line break");
}

ContentSettings ReadSettings(const fs::path& root) {
    const auto file = root / "packages.json";
    if (!fs::is_regular_file(file)) throw PackerError(file.string() + ": missing");
    const Json json = ReadJson(file);
    if (!json.is_object()) throw PackerError(file.string() + ": not a JSON object");
    static const std::set<std::string> kKeys{
        "game",       "platform",       "resourceVersion", "resourceVersionData",
        "enciphered", "folderPackages", "dependencies",    "variants"};
    // A misspelled key would otherwise be passed over and its default used without a word.
    for (const auto& [key, value] : json.items())
        if (!kKeys.contains(key)) throw PackerError(file.string() + ": unknown setting \"" + key + "\"");
    ContentSettings settings;
    settings.game = Get<std::string>(json, "game", "", file);
    // The game's name can become a folder below the platform folder and is the manifest's package
    // name in the file list, so separators of either kind and the two dot folders are refused.
    const bool plainName = !settings.game.empty() && settings.game != "." && settings.game != ".." &&
                           settings.game.find_first_of("/\\|\r\n") == std::string::npos;
    if (!plainName) throw PackerError(file.string() + ": \"game\" must be a plain name");
    settings.platform = Get<std::string>(json, "platform", settings.platform, file);
    settings.resourceVersion = Get<int>(json, "resourceVersion", settings.resourceVersion, file);
    settings.resourceVersionData = Get<std::string>(json, "resourceVersionData", "", file);
    CheckName(settings.resourceVersionData, file.string());
    settings.enciphered = Get<bool>(json, "enciphered", false, file);
    settings.folderPackages = Get<std::vector<std::string>>(json, "folderPackages", {}, file);
    settings.dependencies =
        Get<std::map<std::string, std::vector<std::string>>>(json, "dependencies", {}, file);
    settings.variants = Get<std::vector<std::string>>(json, "variants", {}, file);
    return settings;
}

// Looks at each part of the path, so a file in ".cache/" is hidden as well. The path must be
// relative to the listed folder, or a dot folder above it would hide the whole content.
bool Hidden(const fs::path& relative) {
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return part.string().starts_with("."); });
}

std::vector<ContentFile> ListFiles(const fs::path& folder) {
    std::vector<ContentFile> files;
    // packages/, builtin/ and streaming/ may each be absent, which counts as empty.
    if (!fs::is_directory(folder)) return files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || Hidden(item.path().lexically_relative(folder))) continue;
        files.push_back({Relative(item.path(), folder), item.path()});
    }
    // Directory iteration has no fixed order; sorting keeps the plan, and the asset order inside a
    // package, the same from run to run.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.relative < b.relative; });
    return files;
}

// Keeps the trailing slash: "UI/Icons.spriteatlas" gives "UI/" and "Icons.spriteatlas" gives "",
// so a file name can be appended directly and LastPart can cut by length.
std::string Folder(const std::string& relative) {
    const auto slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
}

std::string LastPart(const std::string& relative) {
    return relative.substr(Folder(relative).size());
}

// The texture each sprite atlas names, relative to the same folder as the atlas' own path.
std::map<std::string, std::string> AtlasTextures(const std::vector<ContentFile>& files) {
    std::set<std::string> present;
    for (const auto& f : files) present.insert(f.relative);
    std::map<std::string, std::string> textures;
    for (const auto& f : files) {
        if (KindOf(f.relative) != platform::AssetType::SpriteAtlas) continue;
        const Json atlas = ReadJson(f.path);
        if (!atlas.is_object() || !atlas.contains("texture") || !atlas["texture"].is_string())
            throw PackerError(f.path.string() + ": a sprite atlas names its \"texture\"");
        // Normalizing brings the path into the form of ContentFile::relative:
        // "UI/Main/A.spriteatlas" naming "../Icons.png" gives "UI/Icons.png". A path that climbs
        // out of the folder keeps its ".." and is not found in the set.
        const auto texture = fs::path(Folder(f.relative) + atlas["texture"].get<std::string>())
                                 .lexically_normal()
                                 .generic_string();
        if (!present.contains(texture))
            throw PackerError(f.path.string() + ": its texture " + texture + " is missing");
        textures[f.relative] = texture;
    }
    return textures;
}

// Holds the files of one folder and makes planned assets from them. Callers loop over files(),
// skip what Consumed() reports and pass the rest, except scenes, to Asset().
class PlanBuilder {
public:
    // The textures are looked up in the member files_, since the parameter has been moved from by
    // then; this relies on files_ being declared before atlasTextures_.
    PlanBuilder(fs::path folder, std::vector<ContentFile> files)
        : folder_(std::move(folder)), files_(std::move(files)), atlasTextures_(AtlasTextures(files_)) {
        for (const auto& [atlas, texture] : atlasTextures_) consumed_.insert(texture);
    }

    const std::vector<ContentFile>& files() const { return files_; }
    // True for a texture that an atlas names: it travels with the atlas and gets no package or
    // asset of its own.
    bool Consumed(const ContentFile& file) const { return consumed_.contains(file.relative); }

    // entryOf turns a content path into its archive entry.
    PlannedAsset Asset(const ContentFile& file, std::string name,
                       const std::function<std::string(const std::string&)>& entryOf) const {
        const auto kind = KindOf(file.relative);
        if (!kind) throw PackerError(file.path.string() + ": the game cannot load files of this kind");
        PlannedAsset asset{std::move(name), *kind, entryOf(file.relative), file.path, {}, {}, {file.path}};
        // An atlas swaps roles: the image becomes the main entry and the atlas JSON the data
        // entry. "UI/Icons.spriteatlas" with "Icons.png", as a package of its own, gives entry
        // "Icons.png" and data entry "Icons.spriteatlas"; both files are inputs, so a change to
        // either is noticed.
        if (*kind == platform::AssetType::SpriteAtlas) {
            const auto& texture = atlasTextures_.at(file.relative);
            asset.dataEntry = asset.entry;
            asset.dataSource = file.path;
            asset.entry = entryOf(texture);
            asset.source = folder_ / texture;
            asset.inputs.push_back(asset.source);
        } else if (file.relative.ends_with(".font")) {
            const Json descriptor = ReadJson(file.path);
            if (!descriptor.is_object() || !descriptor.contains("file") || !descriptor["file"].is_string())
                throw PackerError(file.path.string() + ": a font descriptor names its \"file\"");
            // Joining with an absolute path yields that path alone, so "/usr/share/fonts/a.ttf" is
            // taken as it stands and "a.ttf" is sought beside the descriptor. The entry keeps the
            // descriptor's path while the bytes come from the font.
            asset.source = file.path.parent_path() / descriptor["file"].get<std::string>();
            if (!fs::is_regular_file(asset.source))
                throw PackerError(file.path.string() + ": its font " + asset.source.string() + " is missing");
            asset.inputs.push_back(asset.source);
        }
        CheckName(asset.name, file.path.string());
        return asset;
    }

private:
    fs::path folder_;
    std::vector<ContentFile> files_;
    std::map<std::string, std::string> atlasTextures_;
    std::set<std::string> consumed_;
};

// Assets of one kind, and scenes, must have names of their own inside a package.
void CheckUnique(const PlannedPackage& package) {
    std::map<std::pair<std::string, platform::AssetType>, fs::path> assets;
    for (const auto& asset : package.assets) {
        // Case is ignored but the type counts: "Gold.png" and "gold.ogg" may share a package,
        // "a/x.txt" and "b/x.json" in one folder package may not, both being the text asset "x".
        // emplace keeps the first file, which the message then names.
        auto [it, fresh] = assets.emplace(std::pair{LowerCase(asset.name), asset.type},
                                          asset.dataSource.empty() ? asset.source : asset.dataSource);
        if (!fresh)
            throw PackerError("package " + package.name + ": " + it->second.string() + " and " +
                              (asset.dataSource.empty() ? asset.source : asset.dataSource).string() +
                              " are both the asset '" + asset.name + "'");
    }
    std::map<std::string, fs::path> scenes;
    for (const auto& scene : package.scenes)
        if (!scenes.emplace(LowerCase(scene.name), scene.source).second)
            throw PackerError("package " + package.name + ": two scenes are named '" + scene.name + "'");
}

std::optional<std::string> FolderPackageOf(const std::string& relative,
                                           const std::vector<std::string>& folders) {
    // The added slash keeps "Data/Config" from claiming "Data/ConfigOld/a.txt". No two different
    // folders can match, because CheckFolderPackages has refused nested ones.
    for (const auto& folder : folders)
        if (relative.starts_with(folder + "/")) return folder;
    return std::nullopt;
}

void CheckFolderPackages(const fs::path& packagesFolder, const std::vector<std::string>& folders) {
    for (const auto& folder : folders) {
        // An empty name would pass the folder test, since it joins to the packages folder itself.
        if (folder.empty() || !fs::is_directory(packagesFolder / folder))
            throw PackerError("folder package '" + folder + "' is not a folder under " +
                              packagesFolder.string());
        for (const auto& other : folders)
            if (other != folder && folder.starts_with(other + "/"))
                throw PackerError("folder package '" + folder + "' lies inside folder package '" + other +
                                  "'");
    }
}

std::vector<PlannedPackage> PlanPackages(const fs::path& root, const ContentSettings& settings) {
    const auto folder = root / "packages";
    CheckFolderPackages(folder, settings.folderPackages);
    PlanBuilder builder(folder, ListFiles(folder));
    std::map<std::string, PlannedPackage> packages;
    std::map<std::string, std::string> sourceOf;  // package name -> the content path that named it
    for (const auto& file : builder.files()) {
        if (builder.Consumed(file)) continue;
        const auto inFolder = FolderPackageOf(file.relative, settings.folderPackages);
        const auto name = inFolder ? PackageNameOfFolder(*inFolder) : PackageNameOfFile(file.relative);
        CheckName(name, file.path.string());
        // Files of a folder package share one owner and may meet under its name; a lone file owns
        // its package. Two lone files that differ only in case, "Gold.png" and "gold.png", both
        // give "gold.png.engine3d" and are refused.
        const auto owner = inFolder ? *inFolder : file.relative;
        if (auto [it, fresh] = sourceOf.emplace(name, owner); !fresh && it->second != owner)
            throw PackerError(file.path.string() + ": its package " + name + " is also made from " +
                              it->second);
        auto& package = packages[name];
        package.name = name;
        // Inside a folder package an entry keeps its path below the folder: "Data/Config/a/b.txt"
        // becomes "a/b.txt". An atlas texture passes through here too, and that is the path that
        // can lie outside.
        auto entryOf = [&](const std::string& relative) {
            if (!inFolder) return LastPart(relative);
            if (!relative.starts_with(*inFolder + "/"))
                throw PackerError(file.path.string() + ": " + relative + " lies outside its folder package");
            return relative.substr(inFolder->size() + 1);
        };
        if (IsScene(file.relative))
            package.scenes.push_back(
                {AssetNameOf(file.relative), file.relative, entryOf(file.relative), file.path});
        else
            package.assets.push_back(builder.Asset(file, AssetNameOf(file.relative), entryOf));
    }
    std::vector<PlannedPackage> result;
    for (auto& [name, package] : packages) {
        CheckUnique(package);
        result.push_back(std::move(package));
    }
    return result;
}

// Built-in assets keep their folder in both name and entry, so equal file names in different
// folders do not clash. An absent folder gives a plan without assets.
PlannedPackage PlanBuiltin(const fs::path& root) {
    PlanBuilder builder(root / "builtin", ListFiles(root / "builtin"));
    PlannedPackage builtin{"builtin", {}, {}};
    for (const auto& file : builder.files()) {
        if (builder.Consumed(file)) continue;
        if (IsScene(file.relative))
            throw PackerError(file.path.string() + ": scenes are not built-in resources");
        builtin.assets.push_back(
            builder.Asset(file, BuiltinNameOf(file.relative), [](const std::string& r) { return r; }));
    }
    CheckUnique(builtin);
    return builtin;
}

void CheckReferences(const ContentSettings& settings, const std::vector<PlannedPackage>& packages) {
    std::set<std::string> names;
    for (const auto& package : packages) names.insert(package.name);
    // The manifest is listed under the bare game name, so a game called "a.engine3d" would collide
    // with the package of a file "a".
    if (names.contains(settings.game))
        throw PackerError("a package is named like the game's manifest package '" + settings.game + "'");
    // Settings must spell package names in their final form, in lower case and with ".engine3d";
    // the comparison is exact.
    auto known = [&](const std::string& name, const char* where) {
        if (!names.contains(name))
            throw PackerError(std::string(where) + " names the unknown package '" + name + "'");
    };
    for (const auto& [package, needs] : settings.dependencies) {
        known(package, "\"dependencies\"");
        for (const auto& need : needs) known(need, "\"dependencies\"");
    }
    for (const auto& variant : settings.variants) known(variant, "\"variants\"");
}

}  // namespace

ContentPlan ReadContent(const fs::path& root) {
    if (!fs::is_directory(root)) throw PackerError("content folder " + root.string() + " is missing");
    ContentPlan plan;
    plan.settings = ReadSettings(root);
    plan.packages = PlanPackages(root, plan.settings);
    CheckReferences(plan.settings, plan.packages);
    plan.builtin = PlanBuiltin(root);
    for (auto& file : ListFiles(root / "streaming"))
        plan.streamingFiles.push_back({file.relative, file.path});
    if (fs::is_regular_file(root / "keywords.txt")) plan.keywords = root / "keywords.txt";
    return plan;
}

}  // namespace packer
