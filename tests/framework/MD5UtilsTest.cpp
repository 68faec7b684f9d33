#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/MD5Utils.h"
#include "tests/framework/DataFolderFixture.h"
#include "tests/support/CaseName.h"

namespace {

using framework::MD5Utils;

struct DigestCase {
    const char* text;
    const char* digest;
};

void PrintTo(const DigestCase& c, std::ostream* out) {
    *out << (*c.text ? c.text : "empty");
}

class MD5Vectors : public framework_tests::DataFolderFixture,
                   public ::testing::WithParamInterface<DigestCase> {};

// The test suite of RFC 1321.
TEST_P(MD5Vectors, TextBytesAndFileAgreeWithThePublishedDigest) {
    const auto& c = GetParam();
    const std::string text = c.text;
    EXPECT_EQ(MD5Utils::MD5(text), c.digest);
    EXPECT_EQ(MD5Utils::MD5ByteFile({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
              c.digest);
    Put(root + "/f.bin", text);
    std::int64_t size = -1;
    EXPECT_EQ(MD5Utils::MD5File(root + "/f.bin", size), c.digest);
    EXPECT_EQ(size, static_cast<std::int64_t>(text.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Rfc1321, MD5Vectors,
    ::testing::Values(DigestCase{"", "d41d8cd98f00b204e9800998ecf8427e"},
                      DigestCase{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      DigestCase{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      DigestCase{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      DigestCase{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      DigestCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                 "d174ab98d277d9f5a5611c2c9f419d9f"},
                      DigestCase{
                          "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                          "57edf4a22be3c955ac49da2e2107b67a"}),
    testing_support::PrintedCaseName());

TEST(MD5UtilsFile, MissingFileIsAnError) {
    std::int64_t size = 0;
    EXPECT_THROW(MD5Utils::MD5File("/nonexistent/quellmoor/file", size), std::filesystem::filesystem_error);
}

}  // namespace
