/*
 * Checks the cipher helper in three ways: round trips, comparison with a separate reference
 * implementation, and one fixed known answer. The reference path frames bytes into words, appends
 * the length and enciphers with btea, so a mistake in the helper's framing, key handling or rounds
 * shows up as different bytes. Further tests feed random or wrongly keyed input and pin the length
 * rules on which failure detection rests. The random generators use fixed seeds, so a failure can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "framework/XXTEAHelper.h"

namespace {

using framework::XXTEAError;
using framework::XXTEAHelper;
using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The published reference routine of Corrected Block TEA, as its authors wrote it: n > 1 enciphers n words,
// n < -1 deciphers -n words.
#define REF_DELTA 0x9e3779b9
// Reads y, z, sum, p, e and key from the function that uses it, so those names and their current
// values are part of its contract. Shifts bind tighter than ^, which is why the inner shifts need
// no parentheses.
#define REF_MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)))
void btea(uint32_t* v, int n, const uint32_t key[4]) {
    uint32_t y, z, sum;
    unsigned p, rounds, e;
    if (n > 1) {
        // Short messages get more rounds: 2 words give 6 + 26 = 32, while more than 52 words give
        // 6.
        rounds = 6 + 52 / n;
        sum = 0;
        // The words form a ring, so the left neighbour of the first word is the last one.
        z = v[n - 1];
        do {
            sum += REF_DELTA;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                // The new value is kept in z at once, because the next word is mixed with its
                // already enciphered neighbour.
                z = v[p] += REF_MX;
            }
            y = v[0];
            // The loop has left p at n - 1, the index that the key selection needs for this last
            // word.
            z = v[n - 1] += REF_MX;
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        sum = rounds * REF_DELTA;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = n - 1; p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= REF_MX;
            }
            z = v[n - 1];
            y = v[0] -= REF_MX;
            sum -= REF_DELTA;
        } while (--rounds);
    }
}

// The byte framing computed independently: zero-padded little-endian words plus a length word.
Bytes ReferenceEncrypt(const Bytes& data, const Bytes& keyBytes) {
    // Rounds up to whole words and adds one for the length: 5 bytes give (5 + 3) / 4 + 1 = 3
    // words. The zero fill supplies the padding.
    std::vector<uint32_t> v((data.size() + 3) / 4 + 1, 0);
    // Copying raw bytes into the words gives little-endian words on a little-endian host, which
    // this comparison relies on.
    std::memcpy(v.data(), data.data(), data.size());
    v.back() = static_cast<uint32_t>(data.size());
    uint32_t key[4] = {0, 0, 0, 0};
    // A key longer than 16 bytes is cut, and a shorter one leaves zeros in the remaining key
    // words.
    std::memcpy(key, keyBytes.data(), std::min<std::size_t>(keyBytes.size(), 16));
    btea(v.data(), static_cast<int>(v.size()), key);
    Bytes out(v.size() * 4);
    std::memcpy(out.data(), v.data(), out.size());
    return out;
}

TEST(XXTEAHelperTest, SizesAndRoundTrips) {
    struct Case {
        std::size_t plain;
        std::size_t enciphered;
    };
    // The size is rounded up to 4 and grows by the 4-byte length word: 5 bytes become 8 + 4 = 12.
    for (const auto [plain, enciphered] :
         {Case{1, 8}, Case{3, 8}, Case{4, 8}, Case{5, 12}, Case{8, 12}, Case{100, 104}}) {
        Bytes data(plain);
        // The cast keeps the low 8 bits, so i = 7 gives 260 and is stored as 4.
        for (std::size_t i = 0; i < plain; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 1);
        const Bytes c = XXTEAHelper::Encrypt(data, "kemRal");
        EXPECT_EQ(c.size(), enciphered) << plain;
        EXPECT_NE(c, data);
        EXPECT_EQ(XXTEAHelper::Decrypt(c, "kemRal"), data) << plain;
    }
}

TEST(XXTEAHelperTest, EmptyStaysEmpty) {
    EXPECT_TRUE(XXTEAHelper::Encrypt(Bytes{}, "kemRal").empty());
    EXPECT_TRUE(XXTEAHelper::Decrypt(Bytes{}, "kemRal").empty());
}

TEST(XXTEAHelperTest, KeyTextIsUtf16AndPaddedOrCutToFourWords) {
    const Bytes data = B("player data");
    // Six characters are 12 bytes in UTF-16, three key words; two explicit NULs add the fourth
    // word that padding would supply. The string_view needs its length, or it would stop at the
    // first NUL.
    EXPECT_EQ(XXTEAHelper::Encrypt(data, "kemRal"),
              XXTEAHelper::Encrypt(data, std::string_view("kemRal\0\0", 8)));
    // Eight characters already fill the 16 key bytes, so the ninth has no effect, whereas the
    // eighth still counts in the next check.
    EXPECT_EQ(XXTEAHelper::Encrypt(data, "FinPaluk9"), XXTEAHelper::Encrypt(data, "FinPaluk"));
    EXPECT_NE(XXTEAHelper::Encrypt(data, "FinPaluk"), XXTEAHelper::Encrypt(data, "FinPaluK"));
    const Bytes utf16{'k', 0, 'e', 0, 'm', 0, 'R', 0, 'a', 0, 'l', 0};
    EXPECT_EQ(XXTEAHelper::KeyBytes("kemRal"), utf16);
    EXPECT_EQ(XXTEAHelper::Encrypt(data, "kemRal"),
              XXTEAHelper::Encrypt(data, std::span<const std::uint8_t>(utf16)));
}

TEST(XXTEAHelperTest, AgreesWithThePublishedReferenceRoutine) {
    std::mt19937 random(1);
    // The sizes cover both sides of a word boundary (7, 8, 9) and different round counts: 1 byte
    // makes 2 words and 32 rounds, 211 bytes make 54 words and 6 rounds.
    for (std::size_t size : {1u, 2u, 7u, 8u, 9u, 52u, 53u, 211u, 4096u}) {
        Bytes data(size);
        for (auto& b : data) b = static_cast<std::uint8_t>(random());
        for (const char* key : {"kemRal", "FinPaluk", "k"}) {
            const Bytes keyBytes = XXTEAHelper::KeyBytes(key);
            EXPECT_EQ(XXTEAHelper::Encrypt(data, key), ReferenceEncrypt(data, keyBytes))
                << size << " " << key;
        }
    }
}

TEST(XXTEAHelperTest, MatchesAPublishedKnownAnswer) {
    // The example of the widely used XXTEA byte library: a UTF-8 key of ten bytes, zero-padded to 16.
    const Bytes data = B("Hello World! 你好，中国！");
    const Bytes key = B("1234567890");
    // The span overload takes the key bytes as they are; passing the text would widen it to UTF-16
    // and give another key.
    const Bytes c = XXTEAHelper::Encrypt(data, std::span<const std::uint8_t>(key));
    static constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < c.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, c.size() - i);
        std::uint32_t chunk = 0;
        // Packs three bytes into 24 bits, with zeros for those past the end.
        for (std::size_t k = 0; k < 3; ++k) chunk = (chunk << 8) | (k < n ? c[i + k] : 0);
        // Takes 6 bits at a time from the top; n input bytes yield n + 1 characters and the rest
        // is '='. The 31-byte text enciphers to 36 bytes, so here 48 characters come out without
        // padding.
        for (std::size_t k = 0; k < 4; ++k)
            encoded.push_back(k <= n ? kBase64[(chunk >> (18 - 6 * k)) & 63] : '=');
    }
    EXPECT_EQ(encoded, "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
}

TEST(XXTEAHelperTest, DecipheringAnyBytesNeverReadsOutOfBounds) {
    std::mt19937 random(3);
    int failures = 0;
    for (int i = 0; i < 2000; ++i) {
        // Lengths from 0 to 39 include empty input and sizes that are not whole words.
        Bytes data(random() % 40);
        for (auto& b : data) b = static_cast<std::uint8_t>(random());
        try {
            const Bytes plain = XXTEAHelper::Decrypt(data, "kemRal");
            EXPECT_LE(plain.size(), ((data.size() + 3) / 4) * 4);
        } catch (const XXTEAError&) {
            ++failures;
        }
    }
    // Empty input is among the cases that do not throw: about 1 in 40, or some 50 of the 2000,
    // which the margin of 99 has to cover.
    EXPECT_GT(failures, 1900);  // a random length word nearly never fits
}

TEST(XXTEAHelperTest, TheOtherKeyFailsTheLengthCheck) {
    // These 12 bytes become 16 enciphered ones; under the other key the last word deciphers to a
    // value that does not fit that size, which is how the wrong key is noticed.
    const Bytes c = XXTEAHelper::Encrypt(B("{\"gold\":100}"), "kemRal");
    EXPECT_THROW(XXTEAHelper::Decrypt(c, "FinPaluk"), XXTEAError);
}

TEST(XXTEAHelperTest, LengthWordRules) {
    using Words = XXTEAHelper::Words;
    EXPECT_EQ(XXTEAHelper::ToByteArray(Words{0x04030201, 4}, true), (Bytes{1, 2, 3, 4}));
    // The limit is the size of the whole array with its length word: 8 is accepted for two words,
    // and the length word itself comes out as data. 9 is refused.
    EXPECT_EQ(XXTEAHelper::ToByteArray(Words{0x04030201, 8}, true), (Bytes{1, 2, 3, 4, 8, 0, 0, 0}));
    EXPECT_THROW(XXTEAHelper::ToByteArray(Words{0x04030201, 9}, true), XXTEAError);
    EXPECT_THROW(XXTEAHelper::ToByteArray(Words{0, 0xFFFFFFFF}, true), XXTEAError);
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(Bytes{1, 2, 3, 4, 5}, true), (Words{0x04030201, 5, 5}));
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(Bytes{1, 2, 3, 4, 5}, false), (Words{0x04030201, 5}));
    Words one{42};
    EXPECT_EQ(XXTEAHelper::Encrypt(one, Words{1, 2, 3, 4}), Words{42});  // fewer than two words: unchanged
}

}  // namespace
