/*
 * Enciphers and deciphers byte data with XXTEA by turning it into 32-bit words, mixing them in
 * place and turning them back. The byte overloads do the framing and the word overloads the
 * rounds. Encryption appends the byte count as a last word, and decryption uses that word to cut
 * off the padding, so the includeLength flags of the two directions must stay mirrored.
 */
#include "framework/XXTEAHelper.h"

#include <array>

#include "framework/TextEncoding.h"

namespace framework {
namespace {

using Key = std::array<std::uint32_t, 4>;

// The fixed size of four keeps the index (p & 3) ^ e in Mx within the key, whatever length the
// caller passed.
Key FourWords(const XXTEAHelper::Words& k) {
    Key key{};
    for (std::size_t i = 0; i < key.size() && i < k.size(); ++i) key[i] = k[i];
    return key;
}

// The mixing term for one word, from its right neighbour y and left neighbour z. Both directions
// must compute the same value, or deciphering does not undo enciphering.
inline std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                        const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

}  // namespace

// Each ASCII character takes two bytes, so eight of them fill the four key words and further ones
// have no effect.
XXTEAHelper::Bytes XXTEAHelper::KeyBytes(std::string_view key) {
    return EncodeText(key, TextEncoding::UTF16LE);
}

XXTEAHelper::Bytes XXTEAHelper::Encrypt(std::span<const std::uint8_t> data, std::string_view key) {
    // The temporary key bytes live until the end of this full expression, so the span stays valid
    // during the call.
    return Encrypt(data, std::span<const std::uint8_t>(KeyBytes(key)));
}

XXTEAHelper::Bytes XXTEAHelper::Encrypt(std::span<const std::uint8_t> data,
                                        std::span<const std::uint8_t> key) {
    if (data.empty()) return {};
    // One byte of data already makes two words with the length, the minimum the block operation
    // works on. 5 bytes make 3 words and so 12 bytes of output.
    Words v = ToUInt32Array(data, true);
    return ToByteArray(Encrypt(v, ToUInt32Array(key, false)), false);
}

XXTEAHelper::Bytes XXTEAHelper::Decrypt(std::span<const std::uint8_t> data, std::string_view key) {
    return Decrypt(data, std::span<const std::uint8_t>(KeyBytes(key)));
}

XXTEAHelper::Bytes XXTEAHelper::Decrypt(std::span<const std::uint8_t> data,
                                        std::span<const std::uint8_t> key) {
    if (data.empty()) return {};
    Words v = ToUInt32Array(data, false);
    return ToByteArray(Decrypt(v, ToUInt32Array(key, false)), true);
}

XXTEAHelper::Words& XXTEAHelper::Encrypt(Words& v, const Words& k) {
    const std::size_t n = v.size();
    if (n < 2) return v;
    const Key key = FourWords(k);
    // Short blocks get more rounds: 2 words give 32, 3 give 23, and 53 or more give 6.
    std::uint32_t cycles = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    // The words form a ring, so the left neighbour of the first word is the last.
    std::uint32_t z = v[n - 1];
    std::uint32_t y;
    while (cycles-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, key);
        }
        // The last word closes the ring with v[0], already changed in this round; p is n - 1 here.
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, key);
    }
    return v;
}

XXTEAHelper::Words& XXTEAHelper::Decrypt(Words& v, const Words& k) {
    const std::size_t n = v.size();
    if (n < 2) return v;
    const Key key = FourWords(k);
    const std::uint32_t cycles = 6 + 52 / static_cast<std::uint32_t>(n);
    // Starts at the sum where encryption ended, modulo 2^32. kDelta is odd, so the sum reaches 0
    // only after exactly this many rounds.
    std::uint32_t sum = cycles * kDelta;
    std::uint32_t y = v[0];
    std::uint32_t z;
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        // Runs from the last word to the first, undoing the steps of a round in reverse, so that
        // each Mx sees the neighbours it saw when enciphering.
        std::uint32_t p = static_cast<std::uint32_t>(n - 1);
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, key);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, key);
        sum -= kDelta;
    }
    return v;
}

// The bytes 01 02 03 04 05 give 0x04030201 and 0x00000005, then 5 as the length word when asked
// for.
XXTEAHelper::Words XXTEAHelper::ToUInt32Array(std::span<const std::uint8_t> data, bool includeLength) {
    const std::size_t words = (data.size() + 3) / 4;
    Words result(includeLength ? words + 1 : words, 0);
    const std::size_t whole = data.size() / 4;
    for (std::size_t w = 0; w < whole; ++w) {
        const std::uint8_t* b = data.data() + 4 * w;
        // The top byte is widened to unsigned first, since as an int its shift by 24 could reach
        // the sign bit.
        result[w] = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    for (std::size_t i = 4 * whole; i < data.size(); ++i)
        result[i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    if (includeLength) result[words] = static_cast<std::uint32_t>(data.size());
    return result;
}

XXTEAHelper::Bytes XXTEAHelper::ToByteArray(const Words& data, bool includeLength) {
    std::size_t n = data.size() * 4;
    if (includeLength) {
        // The count is a signed 32-bit number; it may cover at most the deciphered words themselves.
        const auto count = static_cast<std::int32_t>(data.empty() ? 0 : data.back());
        // Checked before the buffer is made, so a nonsense count never sets its size or leads the
        // copy loop past the words.
        if (data.empty() || count < 0 || static_cast<std::size_t>(count) > n)
            throw XXTEAError("deciphered length word does not fit the data (wrong key or damaged data)");
        n = static_cast<std::size_t>(count);
    }
    Bytes result(n);
    for (std::size_t i = 0; i < n; ++i) result[i] = static_cast<std::uint8_t>(data[i / 4] >> (8 * (i % 4)));
    return result;
}

}  // namespace framework
