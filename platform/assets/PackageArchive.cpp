#include "platform/assets/PackageArchive.h"

#include <zip.h>

namespace platform {
namespace {

std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

PackageArchive::~PackageArchive() {
    Close();
}

std::unique_ptr<PackageArchive> PackageArchive::Open(const std::string& path, std::uint64_t offset,
                                                     std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_file_create(path.c_str(), offset, -1, &zipError);
    if (!source) {
        error = ErrorText(zipError);
        return nullptr;
    }
    // The consistency check compares every local header with the central directory, so an archive read from
    // the wrong offset or with damaged headers is refused here rather than on a later read.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        zip_source_free(source);
        error = ErrorText(zipError);
        return nullptr;
    }
    return std::unique_ptr<PackageArchive>(new PackageArchive(archive));
}

bool PackageArchive::Has(const std::string& entry) const {
    std::lock_guard lock(mutex_);
    return archive_ && zip_name_locate(archive_, entry.c_str(), 0) >= 0;
}

std::optional<std::string> PackageArchive::Read(const std::string& entry, std::string& error) const {
    std::lock_guard lock(mutex_);
    if (!archive_) {
        error = "the package is unloaded";
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = "entry '" + entry + "' is missing";
        return std::nullopt;
    }
    if (stat.size > kMaxEntrySize) {
        error = "entry '" + entry + "' is too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
    if (!file) {
        error = "entry '" + entry + "' cannot be opened: " + zip_strerror(archive_);
        return std::nullopt;
    }
    std::string bytes(stat.size, '\0');
    std::uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t n = zip_fread(file, bytes.data() + done, stat.size - done);
        if (n <= 0) break;
        done += static_cast<std::uint64_t>(n);
    }
    // Reading to the end makes libzip compare the checksum; a mismatch shows as a read error here.
    char probe;
    const bool intact = done == stat.size && zip_fread(file, &probe, 1) == 0;
    if (!intact) error = "entry '" + entry + "' is damaged: " + zip_file_strerror(file);
    zip_fclose(file);
    if (!intact) return std::nullopt;
    return bytes;
}

void PackageArchive::Close() {
    std::lock_guard lock(mutex_);
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
}

}  // namespace platform
