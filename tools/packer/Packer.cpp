/*
 * Builds the output folder from a content plan and keeps a stamp of what it made, so that the next
 * run can leave unchanged packages alone. The Run constructor loads the stamp, settles the content
 * folder and reads the plan; Go then builds, removes outputs that are no longer made and saves the
 * stamp. Each output is claimed under its path relative to the output folder, and that set of
 * claims decides both clashes and what is stale. Content packages and the built-in archive are
 * judged by recipe and inputs before any work is done; the other files are made anew and written
 * only when their bytes differ.
 */
#include "tools/packer/Packer.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDecoder.h"
#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/PackageArchive.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/Resources.h"
#include "tools/packer/BuildStamp.h"
#include "tools/packer/ContentReader.h"
#include "tools/packer/FileList.h"
#include "tools/packer/Files.h"
#include "tools/packer/Md5.h"
#include "tools/packer/PackageNames.h"
#include "tools/packer/PackerError.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// Part of each recipe: raising it makes packages from earlier runs count as out of date even when
// their content is the same.
constexpr int kPackerFormat = 1;
constexpr const char* kFileListName = "ABFiles.txt";
constexpr const char* kKeywordTableName = "tyfwqhgndvmd";
constexpr const char* kStampName = ".packer-stamp.json";

void RequireCipher(const Cipher* cipher, const std::string& step) {
    if (!cipher) throw PackerError(step + " needs the general-key cipher");
}

// The keyword name table: "name|replacement" a line; the first line of a name wins, the replacement is
// trimmed.
std::map<std::string, std::string> ReadKeywords(const std::string& text) {
    std::map<std::string, std::string> table;
    std::size_t start = 0;
    // Also visits a last line without a line feed: end is then the text's size and start moves one
    // past it, which ends the loop.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto bar = line.find('|');
        if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) continue;
        std::string replacement = line.substr(bar + 1);
        // Trimming takes the carriage return of CRLF files as well: "Moor| fen \r" maps "Moor" to
        // "fen". The name before the bar is kept as written.
        const auto first = replacement.find_first_not_of(" \t\r\n");
        const auto last = replacement.find_last_not_of(" \t\r\n");
        replacement =
            first == std::string::npos ? std::string() : replacement.substr(first, last - first + 1);
        table.emplace(line.substr(0, bar), replacement);
    }
    return table;
}

platform::PackageIndex IndexOf(const PlannedPackage& package) {
    platform::PackageIndex index;
    index.name = package.name;
    for (const auto& a : package.assets) index.assets.push_back({a.name, a.type, a.entry, a.dataEntry});
    for (const auto& s : package.scenes) index.scenes.push_back({s.name, s.path, s.entry});
    return index;
}

// Sums up as text what shapes a package besides the contents of its files. Renaming an asset or
// switching "enciphered" changes it, so the package is rebuilt though its inputs stayed the same.
std::string Recipe(const PlannedPackage& package, bool enciphered) {
    return platform::WritePackageIndex(IndexOf(package)) + "\nenciphered=" + (enciphered ? "1" : "0") +
           "\nformat=" + std::to_string(kPackerFormat);
}

std::string Archive(const PlannedPackage& package) {
    platform::PackageWriter writer(package.name);
    for (const auto& a : package.assets) {
        if (a.type == platform::AssetType::SpriteAtlas)
            writer.AddAtlas(a.name, a.entry, ReadBytes(a.source), a.dataEntry, ReadBytes(a.dataSource));
        else
            writer.AddAsset(a.name, a.type, a.entry, ReadBytes(a.source));
    }
    for (const auto& s : package.scenes) {
        auto json = ReadBytes(s.source);
        // Parsed only to check it; the scene is stored with its bytes as read.
        const auto tree = nlohmann::json::parse(json, nullptr, false);
        if (tree.is_discarded() || !tree.is_object())
            throw PackerError(s.source.string() + ": a scene is a JSON object");
        writer.AddScene(s.name, s.path, s.entry, std::move(json));
    }
    std::string error;
    auto bytes = writer.Build(error);
    if (!bytes) throw PackerError(error);
    return *bytes;
}

// Reads every asset back with the game's own reader, so that content the game cannot load fails the build.
void Validate(const fs::path& file, std::uint64_t offset, const PlannedPackage& package) {
    std::string error;
    auto archive = platform::PackageArchive::Open(file.string(), offset, error);
    if (!archive) throw PackerError(file.string() + ": " + error);
    for (const auto& a : package.assets) {
        const platform::PackageIndex::AssetEntry entry{a.name, a.type, a.entry, a.dataEntry};
        if (!platform::DecodeAsset(*archive, entry, package.name, error))
            throw PackerError((a.dataSource.empty() ? a.source : a.dataSource).string() + ": " + error);
    }
}

fs::path LastContent(const BuildStamp& stamp) {
    // An output that was never packed has no folder in its stamp and falls back to "content" in
    // the working directory.
    return stamp.content.empty() ? fs::path("content") : fs::path(stamp.content);
}

// The folder to pack, absolute: the one asked for, else the one the output was last packed from. Packing
// another folder into an output would replace its packages with the other folder's, and remove the ones
// the other folder lacks (the build's staged content has the synthesized sounds; content/ does not).
fs::path ContentFolder(const PackerOptions& options, const BuildStamp& stamp) {
    const fs::path chosen = options.content.empty() ? LastContent(stamp) : options.content;
    // Resolves links and ".." parts, so that another spelling of the same folder equals the path
    // the stamp holds, which came from here.
    const fs::path absolute = fs::weakly_canonical(fs::absolute(chosen));
    if (!stamp.content.empty() && fs::path(stamp.content) != absolute)
        throw PackerError(
            options.out.string() + " holds the packages of " + stamp.content + "; packing " +
            absolute.string() +
            " would replace them. Pack that folder (leave out --content), choose another --out, "
            "or remove " +
            options.out.string() + " first");
    return absolute;
}

class Run {
public:
    explicit Run(const PackerOptions& options)
        : options_(options),
          stamp_(BuildStamp::Load(options.out / kStampName)),
          content_(ContentFolder(options, stamp_)),
          plan_(ReadContent(content_)) {
        // Checked before anything is built, so a missing cipher leaves the output untouched; the
        // later uses of options_.cipher rely on these checks and do not test it again.
        if (plan_.settings.enciphered) RequireCipher(options.cipher, "\"enciphered\": true");
        if (options.release) RequireCipher(options.cipher, "--release");
        if (plan_.keywords) RequireCipher(options.cipher, "the keyword name table");
        // Kept apart because stamp_.files is overwritten at the end, while RemoveStale and the
        // failure path need the earlier run's files.
        previousFiles_ = stamp_.files;
        stamp_.content = content_.string();
        report_.content = content_;
    }

    PackerReport Go() {
        try {
            Build();
        } catch (const PackerError&) {
            // Keep what was built, and every file of either run, for the next run to judge.
            files_.insert(previousFiles_.begin(), previousFiles_.end());
            stamp_.files = files_;
            stamp_.Save(options_.out / kStampName);
            throw;
        }
        // Only a completed build has claimed every output. After a failure, files_ would lack the
        // packages not reached, and they would be deleted.
        RemoveStale();
        stamp_.files = files_;
        stamp_.Save(options_.out / kStampName);
        return report_;
    }

private:
    void Build() {
        const auto keywords =
            plan_.keywords ? ReadKeywords(ReadBytes(*plan_.keywords)) : std::map<std::string, std::string>{};
        const auto folderName =
            keywords.contains(plan_.settings.game) ? keywords.at(plan_.settings.game) : plan_.settings.game;
        // A keyword line can rename the game's folder; "Quellmoor|" gives an empty name, which
        // would put the files straight into the platform folder.
        if (folderName.empty() || folderName.find_first_of("/\\") != std::string::npos || folderName == "..")
            throw PackerError("the keyword table maps the game to '" + folderName +
                              "', which is no folder name");
        const fs::path platformFolder = options_.out / plan_.settings.platform;
        const fs::path gameFolder = platformFolder / folderName;

        std::vector<FileListEntry> list;
        for (const auto& package : plan_.packages) list.push_back(BuildPackage(package, gameFolder));
        list.push_back(BuildManifest(gameFolder));
        // The manifest takes its place among the packages by name, and a fixed order keeps the
        // list's text equal when nothing changed.
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.packageName < b.packageName; });

        std::string fileList =
            WriteFileList(plan_.settings.resourceVersion, plan_.settings.resourceVersionData,
                          plan_.settings.enciphered, list);
        if (options_.release) fileList = options_.cipher->Encipher(fileList);
        Write(gameFolder / kFileListName, fileList);
        if (plan_.keywords)
            Write(platformFolder / kKeywordTableName, options_.cipher->Encipher(ReadBytes(*plan_.keywords)));
        // Without built-in assets the archive is not claimed, so one from an earlier run is
        // removed as stale.
        if (!plan_.builtin.assets.empty()) BuildBuiltin();
        // Streaming files land directly in the output folder, where a clash with a generated file
        // is caught by the claim.
        for (const auto& file : plan_.streamingFiles)
            Write(options_.out / file.relative, ReadBytes(file.source));
    }

    std::string Key(const fs::path& file) const { return Relative(file, options_.out); }

    const BuildStamp::Output* Fresh(const fs::path& file, const std::string& recipe,
                                    const std::vector<fs::path>& inputs) {
        return options_.force ? nullptr : stamp_.UpToDate(Key(file), file, recipe, inputs);
    }

    // Must be called for each output, rebuilt or not: RemoveStale deletes files of the last run
    // that are missing from this set.
    void Claim(const fs::path& file) {
        if (!files_.insert(Key(file)).second) throw PackerError("two outputs would both be " + Key(file));
    }

    void Write(const fs::path& file, const std::string& bytes) {
        Claim(file);
        if (WriteIfChanged(file, bytes)) report_.written.push_back(Key(file));
    }

    // A package from content files: rebuilt only when its recipe or inputs changed.
    FileListEntry BuildPackage(const PlannedPackage& package, const fs::path& folder) {
        const fs::path file = folder / ObfuscatedFileName(package.name);
        FileListEntry entry{package.name, file.filename().string(), {}, 0, plan_.settings.resourceVersion};
        Claim(file);
        const auto recipe = Recipe(package, plan_.settings.enciphered);
        const auto inputs = package.Inputs();
        if (const auto* done = Fresh(file, recipe, inputs)) {
            ++report_.upToDate;
            entry.md5 = done->md5;
            entry.size = done->size;
            return entry;
        }
        const auto bytes = WithHeader(Archive(package));
        WriteBytes(file, bytes);
        try {
            Validate(file, plan_.settings.enciphered ? 32 : 0, package);
        } catch (const PackerError&) {
            // The file is already in place when it is checked. Deleting it and its record makes
            // the next run build it again instead of finding the rejected one fresh.
            fs::remove(file);
            stamp_.Forget(Key(file));
            throw;
        }
        // Digest and size cover the header as well: a 1000-byte archive with its 32-byte header is
        // listed with 1032.
        entry.md5 = Md5Hex(bytes);
        entry.size = bytes.size();
        stamp_.Record(Key(file), file, recipe, inputs, entry.md5);
        report_.built.push_back(package.name);
        return entry;
    }

    // The manifest package is made from the settings alone and is cheap: rebuilt each run, written on change.
    FileListEntry BuildManifest(const fs::path& folder) {
        std::map<std::string, std::vector<std::string>> dependencies;
        // Naming the key is enough to create an empty list, so packages without dependencies are
        // in the manifest too; the settings then replace the lists they give.
        for (const auto& package : plan_.packages) dependencies[package.name];
        for (const auto& [package, needs] : plan_.settings.dependencies) dependencies[package] = needs;
        const platform::AssetPackageManifest manifest(plan_.settings.game, dependencies,
                                                      plan_.settings.variants);
        platform::PackageWriter writer(plan_.settings.game);
        writer.AddAsset(platform::AssetPackageManifest::kAssetName, platform::AssetType::Manifest,
                        std::string(platform::AssetPackageManifest::kAssetName) + ".json", manifest.ToJson());
        std::string error;
        const auto archive = writer.Build(error);
        if (!archive) throw PackerError(error);
        const auto bytes = WithHeader(*archive);
        const fs::path file = folder / ObfuscatedFileName(plan_.settings.game);
        Write(file, bytes);
        return {plan_.settings.game, file.filename().string(), Md5Hex(bytes), bytes.size(),
                plan_.settings.resourceVersion};
    }

    // The built-in archive never carries the header, whatever "enciphered" says: hence false in
    // the recipe and offset 0 in the check. It is not in the file list either.
    void BuildBuiltin() {
        const fs::path file = options_.out / platform::Resources::kArchiveFileName;
        Claim(file);
        const auto recipe = Recipe(plan_.builtin, false);
        const auto inputs = plan_.builtin.Inputs();
        if (Fresh(file, recipe, inputs)) {
            ++report_.upToDate;
            return;
        }
        const auto bytes = Archive(plan_.builtin);
        WriteBytes(file, bytes);
        Validate(file, 0, plan_.builtin);
        stamp_.Record(Key(file), file, recipe, inputs, Md5Hex(bytes));
        report_.built.push_back(platform::Resources::kArchiveFileName);
    }

    std::string WithHeader(const std::string& archive) const {
        return plan_.settings.enciphered ? PackageHeader(*options_.cipher, archive) + archive : archive;
    }

    void RemoveStale() {
        for (const auto& key : previousFiles_) {
            const fs::path relative(key);
            // Keys come from a file on disk, so only relative ones without a ".." part are
            // deleted: "../notes.txt" is left alone.
            const bool inside =
                relative.is_relative() &&
                std::none_of(relative.begin(), relative.end(), [](const auto& p) { return p == ".."; });
            if (files_.contains(key) || !inside) continue;
            std::error_code error;
            if (fs::remove(options_.out / key, error)) report_.removed.push_back(key);
        }
        // Records left from earlier runs go as well, or the stamp would keep outputs that are no
        // longer made.
        for (const auto& key : stamp_.OutputKeys())
            if (!files_.contains(key)) stamp_.Forget(key);
    }

    // Initialized in this order: the content folder is settled from the stamp, and the plan is
    // read from that folder. The reference means the options must outlive the Run.
    const PackerOptions& options_;
    BuildStamp stamp_;
    fs::path content_;
    ContentPlan plan_;
    std::set<std::string> previousFiles_;
    std::set<std::string> files_;
    PackerReport report_;
};

}  // namespace

PackerReport Pack(const PackerOptions& options) {
    return Run(options).Go();
}

// Tells which folder Pack would take for this output when none is asked for, before it is made
// absolute.
fs::path DefaultContent(const fs::path& out) {
    return LastContent(BuildStamp::Load(out / kStampName));
}

}  // namespace packer
