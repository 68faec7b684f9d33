#include <gtest/gtest.h>

#include "tools/packer/Cipher.h"
#include "tools/packer/FileList.h"
#include "tools/packer/Md5.h"
#include "tools/packer/XXTEACipher.h"

#include "framework/EncryptedFileStore.h"
#include "framework/GameConst.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

TEST(FileList, HeaderThenOneLinePerPackage) {
    const std::vector<packer::FileListEntry> entries = {
        {"hero.engine3d", "f3a9", "d41d8cd98f00b204e9800998ecf8427e", 2048, 7},
        {"Game", "0c1d", "0123456789abcdef0123456789abcdef", 12, 7},
    };
    EXPECT_EQ(packer::WriteFileList(7, "1.2.0", false, entries),
              "7|1.2.0\n"
              "hero.engine3d|f3a9|d41d8cd98f00b204e9800998ecf8427e|2048|7\n"
              "Game|0c1d|0123456789abcdef0123456789abcdef|12|7\n");
}

// The reader counts a header of more than three fields as the mark of packages behind their header.
TEST(FileList, EncipheredPackagesAreMarkedByExtraHeaderFields) {
    const auto plain = Split(Split(packer::WriteFileList(1, "", false, {}), '\n')[0], '|');
    const auto marked = Split(Split(packer::WriteFileList(1, "", true, {}), '\n')[0], '|');
    EXPECT_EQ(plain.size(), 2u);
    EXPECT_GT(marked.size(), 3u);
    EXPECT_EQ(marked[0], "1");
}

struct ReversingCipher : packer::Cipher {
    std::string Encipher(std::string_view plain) const override {
        return std::string(plain.rbegin(), plain.rend()) + "tail";
    }
};

TEST(PackageHeaderTest, IsTheFirst32BytesOfTheEncipheredReversedDigest) {
    const std::string archive = "PK\x03\x04 some archive";
    const std::string digest = packer::Md5Hex(archive);
    // Reversing twice gives the digest back, so the header of this cipher is the digest itself.
    EXPECT_EQ(packer::PackageHeader(ReversingCipher{}, archive), digest);
}

// The packer's header under the general key is the one the game's own file store puts in front of a package.
TEST(PackageHeaderTest, UnderTheGeneralKeyIsTheHeaderTheGameWrites) {
    const testing_support::TempFolder folder;
    const std::string archive = "PK\x03\x04 some archive that is longer than one header";
    const std::string path = folder.Write("pack.engine3d", archive);
    framework::EncryptedFileStore::EncryptAssetPackage(path);
    const std::string written = testing_support::ReadText(path);
    ASSERT_EQ(written.size(), archive.size() + 32);
    const packer::XXTEACipher cipher(framework::GameConst::Current().VexoKey);
    EXPECT_EQ(packer::PackageHeader(cipher, archive), written.substr(0, 32));
    EXPECT_EQ(cipher.Decipher(cipher.Encipher(archive)), archive);
}

TEST(Md5, IsThePublishedDigest) {
    EXPECT_EQ(packer::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
