/*
 * Checks how a table of name|value lines replaces names with values. A table arrives either as an
 * enciphered file that the load coroutine reads, or as plain text given to AddEntries. GetValue
 * then answers with the value, or with the name itself when the table has no entry for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/XXTEAHelper.h"
#include "resources/KeywordEncryption.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using resources::KeywordEncryption;

class KeywordEncryptionTest : public framework_tests::DataFolderFixture {
protected:
    void WriteTable(const std::string& text) {
        // Path and key have to match the loader's, or the table would not be found or deciphered.
        const auto bytes =
            framework::XXTEAHelper::Encrypt(std::vector<std::uint8_t>(text.begin(), text.end()), "FinPaluk");
        Put(root + "/streaming/Android/tyfwqhgndvmd", std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(KeywordEncryptionTest, NamesStandForThemselvesUntilLoaded) {
    EXPECT_EQ(KeywordEncryption::GetValue("g"), "g");
    WriteTable("g|k\n");
    KeywordEncryption::LoadKeywords().Start();
    EXPECT_EQ(KeywordEncryption::GetValue("g"), "k");
    EXPECT_EQ(KeywordEncryption::GetValue("h"), "h");
}

TEST_F(KeywordEncryptionTest, LineRules) {
    struct Case {
        const char* table;
        const char* name;
        const char* value;
    };
    // "g|k|x" has one field too many and is skipped, and of two lines for g the first wins. Spaces
    // are trimmed from the value but stay in the name.
    for (const auto& c :
         {Case{"g|k|x", "g", "g"}, Case{"g|a\ng|b", "g", "a"}, Case{"g|k\r\nh|j\r\n", "g", "k"},
          Case{"g|k\r\nh|j\r\n", "h", "j"}, Case{"\n\n g |  k  \n", " g ", "k"}, Case{"g", "g", "g"},
          Case{"|x", "", "x"}, Case{"g|", "g", ""}}) {
        // The table is static, so entries of the case before would still answer here.
        KeywordEncryption::Clear();
        KeywordEncryption::AddEntries(c.table);
        EXPECT_EQ(KeywordEncryption::GetValue(c.name), c.value) << c.table;
    }
    KeywordEncryption::Clear();
    KeywordEncryption::AddEntries("a|b\r\nc|d");
    EXPECT_EQ(KeywordEncryption::GetValue("c\r"), "c\r");  // names are taken as they stand
}

TEST_F(KeywordEncryptionTest, MissingTableChangesNothingAndLogsNothing) {
    KeywordEncryption::LoadKeywords().Start();
    EXPECT_EQ(KeywordEncryption::GetValue("g"), "g");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(KeywordEncryptionTest, TableThatDoesNotDecipherLeavesTheTableEmpty) {
    Put(root + "/streaming/Android/tyfwqhgndvmd", "plain g|k text that is not enciphered");
    KeywordEncryption::LoadKeywords().Start();
    EXPECT_EQ(KeywordEncryption::GetValue("g"), "g");
    EXPECT_TRUE(Logged("关键字表解密失败"));
}

}  // namespace
