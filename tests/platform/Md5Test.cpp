/*
 * Checks that an MD5 digest does not depend on how the input is split, and that finishing it ends
 * its use.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Md5.h"

namespace {

// Writes the high half of each byte first, so 0xf9 becomes "f9".
std::string Hex(const platform::Md5::Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// Bytes fed in pieces, even empty ones, give the digest of the whole.
TEST(Md5, PiecesGiveTheDigestOfTheWhole) {
    const std::string text = "message digest";
    platform::Md5 md5;
    md5.Update(text.data(), 3);
    md5.Update(text.data() + 3, 0);
    md5.Update(text.data() + 3, text.size() - 3);
    EXPECT_EQ(Hex(md5.Final()), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5, ASpentDigestTakesNoMoreBytes) {
    platform::Md5 md5;
    // Finishing without input is allowed and gives the digest of zero bytes; after that both calls
    // throw.
    EXPECT_EQ(Hex(md5.Final()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THROW(md5.Update("a", 1), platform::DigestError);
    EXPECT_THROW(md5.Final(), platform::DigestError);
}

}  // namespace
