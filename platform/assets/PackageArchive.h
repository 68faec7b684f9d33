#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct zip;

namespace platform {

// The zip archive of an asset package, read from a file at a byte offset (the header of an enciphered package
// lies in front of the archive). Reads may come from the loading worker and the main thread at once.
class PackageArchive {
public:
    // Entries larger than this are refused: a damaged size must not make the reader allocate gigabytes.
    static constexpr std::uint64_t kMaxEntrySize = 512ull << 20;

    ~PackageArchive();
    PackageArchive(const PackageArchive&) = delete;
    PackageArchive& operator=(const PackageArchive&) = delete;

    // Null with the reason in error when the file is missing or holds no consistent archive at that offset.
    static std::unique_ptr<PackageArchive> Open(const std::string& path, std::uint64_t offset,
                                                std::string& error);

    bool Has(const std::string& entry) const;
    // The whole entry; null with the reason in error when it is missing, damaged or the archive is closed.
    std::optional<std::string> Read(const std::string& entry, std::string& error) const;
    // Later reads fail; a read in progress finishes first.
    void Close();

private:
    explicit PackageArchive(zip* archive) : archive_(archive) {}

    mutable std::mutex mutex_;
    zip* archive_;
};

}  // namespace platform
