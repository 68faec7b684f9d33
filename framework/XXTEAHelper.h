#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace framework {

// Raised when deciphered data carries a length word that cannot be its length (a wrong key, damaged data).
class XXTEAError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The XXTEA block cipher (Corrected Block TEA) with the usual framing for byte data: the plaintext is padded
// to whole little-endian words and its byte count is appended as one more word before enciphering. It keeps
// casual readers out of local files; it is not a protection against anyone who has the program.
class XXTEAHelper {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Words = std::vector<std::uint32_t>;

    static constexpr std::uint32_t kDelta = 0x9E3779B9;

    // A text key is taken as its UTF-16LE bytes.
    static Bytes Encrypt(std::span<const std::uint8_t> data, std::string_view key);
    static Bytes Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);
    static Bytes Decrypt(std::span<const std::uint8_t> data, std::string_view key);
    static Bytes Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);

    // The block operations, in place on v (and answered); nothing happens for fewer than two words. Keys of
    // fewer than four words are padded with zero words; words beyond the fourth are not used.
    static Words& Encrypt(Words& v, const Words& k);
    static Words& Decrypt(Words& v, const Words& k);

    static Words ToUInt32Array(std::span<const std::uint8_t> data, bool includeLength);
    // With includeLength the last word is the byte count; raises XXTEAError when it does not fit.
    static Bytes ToByteArray(const Words& data, bool includeLength);

    static Bytes KeyBytes(std::string_view key);
};

}  // namespace framework
