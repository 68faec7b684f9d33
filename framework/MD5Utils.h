#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace framework {

// MD5 digests as 32 lower-case hexadecimal digits.
class MD5Utils {
public:
    // The digest of a file's content and its length; a missing file raises std::filesystem::filesystem_error.
    static std::string MD5File(const std::string& path, std::int64_t& size);
    static std::string MD5ByteFile(std::span<const std::uint8_t> bytes);
    // The digest of the text's UTF-8 bytes; "" (and an error line) when the digest cannot be taken.
    static std::string MD5(std::string_view text);
};

}  // namespace framework
