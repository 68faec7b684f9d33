/*
 * Computes MD5 digests of files, byte spans and text through one shared loop. Each source is
 * wrapped in a reader that fills a fixed buffer, so a file is never held in memory whole. The raw
 * digest is turned into hexadecimal text at the end.
 */
#include "framework/MD5Utils.h"

#include <algorithm>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "framework/CLog.h"
#include "platform/Format.h"
#include "platform/Md5.h"

namespace framework {
namespace {

// Writes the high half of each byte first and keeps leading zeros, so 0x0A becomes "0a".
std::string Hex(const unsigned char* digest, unsigned length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        text.push_back(kDigits[digest[i] >> 4]);
        text.push_back(kDigits[digest[i] & 0xF]);
    }
    return text;
}

// Feeds the digest from a reader that fills a buffer and answers how much it filled (0 at the end).
template <class Read>
std::string Digest(Read read) {
    platform::Md5 md5;
    char buffer[1 << 16];
    // A short read does not end the loop, only a read of 0 does.
    for (std::size_t n; (n = read(buffer, sizeof buffer)) > 0;) md5.Update(buffer, n);
    const auto digest = md5.Final();
    return Hex(digest.data(), static_cast<unsigned>(digest.size()));
}

std::string DigestOf(std::span<const std::uint8_t> bytes) {
    std::size_t offset = 0;
    return Digest([&](char* buffer, std::size_t capacity) {
        // The minimum limits the last piece: 100000 bytes are delivered as 65536, then 34464, then
        // 0, which ends the digest.
        const std::size_t n = std::min(capacity, bytes.size() - offset);
        std::copy_n(bytes.data() + offset, n, buffer);
        offset += n;
        return n;
    });
}

}  // namespace

std::string MD5Utils::MD5File(const std::string& path, std::int64_t& size) {
    std::ifstream in(path, std::ios::binary);
    // Opening a directory can succeed on some platforms, so the file type is checked as well. The
    // size is written after this test, so a throw leaves the caller's value as it was.
    if (!in || !std::filesystem::is_regular_file(path))
        throw std::filesystem::filesystem_error("open", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    size = 0;
    return Digest([&](char* buffer, std::size_t capacity) {
        in.read(buffer, static_cast<std::streamsize>(capacity));
        // The last read usually comes up short and marks the stream as failed, but gcount still
        // tells how many bytes arrived. The next read then delivers 0.
        const auto n = static_cast<std::size_t>(in.gcount());
        size += static_cast<std::int64_t>(n);
        return n;
    });
}

std::string MD5Utils::MD5ByteFile(std::span<const std::uint8_t> bytes) {
    return DigestOf(bytes);
}

std::string MD5Utils::MD5(std::string_view text) {
    try {
        return DigestOf({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const std::exception& error) {
        CLog::Error(platform::Format("MD5计算发生异常[{0}] [{1}]", text, error.what()));
        return "";
    }
}

}  // namespace framework
