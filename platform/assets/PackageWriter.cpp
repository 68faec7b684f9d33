/*
 * Collects the entries of a package in memory and writes them with libzip into an archive returned
 * as a string. Each Add call stores contents under an entry name and appends a record to the
 * index; a clash of names is only remembered there and reported by Build. Build is const, and it
 * checks the index before it creates the archive.
 */
#include "platform/assets/PackageWriter.h"

#include <cstdio>

#include <zip.h>

namespace platform {
namespace {

// 2010-01-01 00:00 in MS-DOS form: fixed so that builds are reproducible.
constexpr zip_uint16_t kDosDate = ((2010 - 1980) << 9) | (1 << 5) | 1;
// Midnight: the hour, minute and second fields are all 0.
constexpr zip_uint16_t kDosTime = 0;

// The message belongs to the error object, so it is copied before the object is finished.
std::string ZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

std::optional<std::string> ReadSource(zip_source_t* source, std::string& error) {
    if (zip_source_open(source) != 0) {
        error = zip_error_strerror(zip_source_error(source));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 15];
    zip_int64_t n;
    // Stops at 0 for the end or at a negative value for a failure; n is tested after the source is
    // closed.
    while ((n = zip_source_read(source, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    zip_source_close(source);
    if (n < 0) {
        error = "reading the built archive failed";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

PackageWriter::PackageWriter(std::string packageName) {
    index_.name = std::move(packageName);
}

bool PackageWriter::AddContents(std::string entry, std::string contents) {
    // The index's own entry name is reserved, since Build adds that entry itself. Entry names
    // compare exactly, with case.
    if (entry == PackageIndex::kEntryName || entries_.contains(entry)) {
        // Keeps the first clash only. The callers ignore the result and still extend the index, so
        // this field is what makes Build fail.
        if (duplicate_.empty()) duplicate_ = entry;
        return false;
    }
    entries_.emplace(std::move(entry), std::move(contents));
    return true;
}

void PackageWriter::AddAsset(std::string name, AssetType type, std::string file, std::string contents) {
    // The name is copied here because the index record below still needs it.
    AddContents(file, std::move(contents));
    index_.assets.push_back({std::move(name), type, std::move(file), {}});
}

void PackageWriter::AddAtlas(std::string name, std::string textureFile, std::string png,
                             std::string tableFile, std::string table) {
    AddContents(textureFile, std::move(png));
    AddContents(tableFile, std::move(table));
    index_.assets.push_back(
        {std::move(name), AssetType::SpriteAtlas, std::move(textureFile), std::move(tableFile)});
}

void PackageWriter::AddScene(std::string name, std::string path, std::string file, std::string json) {
    AddContents(file, std::move(json));
    index_.scenes.push_back({std::move(name), std::move(path), std::move(file)});
}

std::optional<std::string> PackageWriter::Build(std::string& error) const {
    if (!duplicate_.empty()) {
        error = "package '" + index_.name + "' has two entries named '" + duplicate_ + "'";
        return std::nullopt;
    }
    const std::string indexText = WritePackageIndex(index_);
    // Reading the text back applies the reader's rules to what was added: empty names, names
    // repeated in another case, or an atlas passed to AddAsset without its table are refused here.
    if (!ReadPackageIndex(indexText, error)) {
        error = "package '" + index_.name + "': " + error;
        return std::nullopt;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!target) {
        error = ZipErrorText(&zipError);
        return std::nullopt;
    }
    // zip_close gives up the archive's reference to the target; this extra one keeps the finished
    // bytes readable afterwards.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        zip_source_free(target);
        error = ZipErrorText(&zipError);
        return std::nullopt;
    }
    auto add = [&](const std::string& entry, const std::string& contents) {
        // The source points at the string without copying it, and libzip reads it during
        // zip_close. The index text and entries_ must therefore stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        const zip_int64_t at = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0) {
            // The archive owns a source only once it was added, so a failed one is freed here.
            zip_source_free(source);
            return false;
        }
        return zip_file_set_dostime(archive, static_cast<zip_uint64_t>(at), kDosTime, kDosDate, 0) == 0;
    };
    bool added = add(PackageIndex::kEntryName, indexText);
    // The map walks its entries in name order, so the order of the Add calls does not affect the
    // archive's layout.
    for (const auto& [entry, contents] : entries_) added = added && add(entry, contents);
    if (!added || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open: its message is read first, then it is
        // discarded.
        error = "package '" + index_.name + "': " + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return std::nullopt;
    }
    auto bytes = ReadSource(target, error);
    zip_source_free(target);
    return bytes;
}

}  // namespace platform
