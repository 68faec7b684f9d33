/*
 * Builds small configuration packages on disk and reads them back through ConfigRead in each text
 * form it takes: a plain array, an object with a Datas member, a single record and pieces split by
 * ^. A test calls Tables to make a package current, reads into a ConfigTable or takes the returned
 * value, then checks the rows and the logged errors. The package, the engine-JSON switch and the
 * read counters are static members of ConfigRead, so they outlast a single call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/ConfigRead.h"
#include "framework/GameFrameEntry.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "resources/ResourcesInfo.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace configtest {

// A row keyed by number; its struct name is also the name of the table that is looked up.
struct ItemConfig : framework::BaseConfig {
    int id = 0;
    std::string name;
    QUELLMOOR_FIELDS(ItemConfig, id, name)
    framework::ConfigKey UniqueID() const override { return id; }
};

// A row keyed by text, so "1" here is a different key from the number 1.
struct LangConfig : framework::BaseConfig {
    std::string id;
    std::string en;
    QUELLMOOR_FIELDS(LangConfig, id, en)
    framework::ConfigKey UniqueID() const override { return id; }
};

// Settings without a key of their own: they are read as a single record, not into a keyed table.
struct SpeedConfig : framework::BaseConfig {
    float speed = 0;
    QUELLMOOR_FIELDS(SpeedConfig, speed)
};

}  // namespace configtest

namespace {

using configtest::ItemConfig;
using configtest::LangConfig;
using configtest::SpeedConfig;
using framework::ConfigKey;
using framework::ConfigRead;
using framework::ConfigTable;
using testing::ElementsAre;
using testing::HasSubstr;

// The UTF-8 byte-order mark, put before some tables because a JSON text proper starts after it.
constexpr const char* kBom = "\xEF\xBB\xBF";

class Config : public testing_support::HeadlessWorld {
protected:
    void TearDown() override {
        // The reader's hold on the package is dropped before the packages are unloaded, and the
        // switch goes back to the plain form for the next test.
        ConfigRead::configRes.reset();
        ConfigRead::IsUserEngineJson = false;
        platform::AssetPackage::UnloadAll(true);
        HeadlessWorld::TearDown();
    }

    // Makes the configuration package of these tables the one the reader reads.
    void Tables(const std::map<std::string, std::string>& tables) {
        // May be called several times in a test; each call replaces the whole set, so tables of
        // the earlier call are gone unless given again.
        platform::PackageWriter writer("data/config.engine3d");
        for (const auto& [name, text] : tables)
            writer.AddAsset(name, platform::AssetType::TextAsset, name + ".json", text);
        std::string error;
        const auto bytes = writer.Build(error);
        // A failed assertion here ends just this helper; the test itself goes on with the package
        // it had before.
        ASSERT_TRUE(bytes) << error;
        auto info = std::make_shared<resources::ResourcesInfo>();
        // The counter gives each package its own file name (config1, config2, ...), so a second
        // call does not overwrite the file behind a package that is still loaded.
        info->SetAssetPackage(
            platform::AssetPackage::LoadFromFile(folder.Write("config" + std::to_string(++files), *bytes)));
        ConfigRead::configRes = info;
    }

    // Counts error lines alone, so a test can tell one report from two; relies on logLines and
    // logTypes having matching indexes.
    int Errors(const std::string& fragment) const {
        int count = 0;
        for (std::size_t i = 0; i < logLines.size(); ++i)
            if (logTypes[i] == platform::LogType::Error && logLines[i].find(fragment) != std::string::npos)
                ++count;
        return count;
    }

    testing_support::TempFolder folder;
    int files = 0;
};

// Returns the ids in the table's own order, which lets tests check the order as well as the
// content.
std::vector<int> Ids(const ConfigTable<ItemConfig>& table) {
    std::vector<int> ids;
    for (const auto& [key, row] : table) ids.push_back(row.id);
    return ids;
}

// Anything before the array (a byte-order mark, a header) is skipped; the first row of a key wins.
TEST_F(Config, DictionaryReadsKeepTheFirstRowOfAKey) {
    Tables({{"ItemConfig", std::string(kBom) +
                               "items:\n[{\"id\": 1, \"name\": \"bow\"}, {\"id\": 2, \"name\": \"arrow\"}, "
                               "{\"id\": 1, \"name\": \"again\"}]"}});
    ConfigTable<ItemConfig> table;
    ItemConfig kept;
    kept.id = 9;
    // A row already in the table, to show that readConfig adds to what is there: key 9 stays
    // beside the new 1 and 2.
    table.emplace(9, kept);
    ConfigRead::readConfig(table);
    EXPECT_THAT(Ids(table), ElementsAre(1, 2, 9));
    EXPECT_EQ(table.at(1).name, "bow");
    EXPECT_EQ(Errors("表[ItemConfig]中有相同键(1)"), 1);
    // The second count has no key in its text, so it also rules out a report for keys 2 or 9.
    EXPECT_EQ(Errors("中有相同键"), 1);
}

TEST_F(Config, TheEngineJsonFormReadsTheDatasMember) {
    Tables(
        {{"ItemConfig", std::string(kBom) + R"({"Datas": [{"id": 3, "name": "x"}, {"id": 3, "name": "y"}]})"},
         {"LangConfig", R"({"Datas": null})"}});
    ConfigTable<ItemConfig> items;
    ConfigRead::readConfigByEngineJson(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.at(3).name, "x");
    EXPECT_EQ(Errors("表[ItemConfig]中有相同键(3)"), 1);
    // A Datas member that is null counts as no rows, not as a broken table.
    ConfigTable<LangConfig> texts;
    ConfigRead::readConfigByEngineJson(texts);
    EXPECT_TRUE(texts.empty());
}

TEST_F(Config, TextKeysAndNumberKeysDiffer) {
    Tables({{"LangConfig", R"([{"id": "1", "en": "one"}, {"id": "level", "en": "Level {0}"}])"}});
    ConfigTable<LangConfig> texts;
    ConfigRead::readConfig(texts);
    EXPECT_TRUE(texts.contains(ConfigKey("1")));
    EXPECT_FALSE(texts.contains(ConfigKey(1)));
    EXPECT_EQ(texts.at("level").en, "Level {0}");
}

TEST_F(Config, AMissingTableIsLoggedAndChangesNothing) {
    Tables({});
    ConfigTable<ItemConfig> table;
    table.emplace(5, ItemConfig{});
    ConfigRead::readConfig(table);
    // readConfig leaves the existing row alone when the table is missing, whereas ReloadConfig
    // below clears first and so ends with an empty table.
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(Errors("配置文件不存在ItemConfig"), 1);
    EXPECT_FALSE(ConfigRead::readConfig<ItemConfig>());
    EXPECT_FALSE(ConfigRead::readConfigV<SpeedConfig>());
    EXPECT_TRUE(Errors("配置文件不存在SpeedConfig"));
    ConfigRead::ReloadConfig(table);
    EXPECT_TRUE(table.empty());
    // Emptied so that the next check sees just ReadConfigList, which reports a missing table by
    // its empty result and logs nothing.
    logLines.clear();
    EXPECT_FALSE(ConfigRead::ReadConfigList<ItemConfig>("ItemConfig"));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(Config, ReadingWithoutAPackageIsLogged) {
    ConfigTable<ItemConfig> table;
    ConfigRead::readConfig(table);
    // With no package set, one read logs two errors: the absent ResourcesInfo, then the table that
    // could not be found.
    EXPECT_EQ(Errors("ResourcesInfo为NULL"), 1);
    EXPECT_EQ(Errors("配置文件不存在ItemConfig"), 1);
}

TEST_F(Config, ReloadClearsAndReadsTheWholeText) {
    Tables({{"ItemConfig", R"([{"id": 4, "name": "new"}])"}});
    ConfigTable<ItemConfig> table;
    table.emplace(1, ItemConfig{});
    ConfigRead::ReloadConfig(table);
    EXPECT_THAT(Ids(table), ElementsAre(4));
    // The prefix that readConfig skips is an error here, since ReloadConfig parses the text from
    // its first character.
    Tables({{"ItemConfig", R"(items: [{"id": 4}])"}});
    EXPECT_THROW(ConfigRead::ReloadConfig(table), nlohmann::json::exception);
}

TEST_F(Config, SingleRecordsAndListsInEachForm) {
    // The comment line before the array is skipped, and of the two rows the first gives the value:
    // 2.5, not 9.
    Tables({{"SpeedConfig", R"(// settings
[{"speed": 2.5}, {"speed": 9}])"},
            {"ItemConfig", R"({"Datas": [{"id": 7, "name": "seven"}]})"},
            {"Plain", R"([{"id": 7, "name": "seven"}])"},
            {"Empty", "[]"}});
    EXPECT_FLOAT_EQ(ConfigRead::readConfigV<SpeedConfig>()->speed, 2.5f);
    // An empty array has no first row, so the result is empty rather than a default record.
    Tables({{"SpeedConfig", "[]"}});
    EXPECT_FALSE(ConfigRead::readConfigV<SpeedConfig>());
    // The engine form of a single record is a bare object, again with leading text skipped.
    Tables({{"SpeedConfig", R"(x {"speed": 4})"},
            {"ItemConfig", R"({"Datas": [{"id": 7, "name": "seven"}]})"},
            {"Plain", R"([{"id": 7, "name": "seven"}])"}});
    EXPECT_FLOAT_EQ(ConfigRead::readConfigVByEngineJson<SpeedConfig>()->speed, 4.0f);

    // ReadConfigList picks its form by this switch: on, it reads the rows under Datas; off, the
    // text is the array itself.
    ConfigRead::IsUserEngineJson = true;
    const auto engine = ConfigRead::ReadConfigList<ItemConfig>("ItemConfig");
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->at(0).name, "seven");
    ConfigRead::IsUserEngineJson = false;
    const auto plain = ConfigRead::ReadConfigList<ItemConfig>("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->at(0).id, 7);
}

TEST_F(Config, TextsThatAreNoTableRaiseTheParsersError) {
    Tables({{"ItemConfig", "no brackets at all"}, {"LangConfig", R"([{"id": "a", "en": 5}])"}});
    ConfigTable<ItemConfig> items;
    EXPECT_THROW(ConfigRead::readConfig(items), nlohmann::json::exception);
    ConfigTable<LangConfig> texts;
    // This text is valid JSON, but en holds a number where the row declares a string. The error is
    // a std::runtime_error, which the JSON library's exceptions do not derive from.
    EXPECT_THROW(ConfigRead::readConfig(texts), std::runtime_error);
}

TEST_F(Config, TheRecordTextFormKeepsEachPieceUnderItsKey) {
    Tables({{"ItemConfig", R"({"id":1,"name":"bow"}^{"id":2,"name":"arrow"}^^{"id":"x7","n":1}^trailing)"},
            {"LangConfig", R"(no key here^{"id":"a","en":"b"}^)"}});
    const auto records = ConfigRead::readConfigB<ItemConfig>();
    ASSERT_TRUE(records);
    // The empty piece between the two ^ and the trailing text are not kept, which leaves three
    // records. Keys are text even when the id is a number, and the values stay unparsed.
    EXPECT_EQ(records->size(), 3u);
    EXPECT_EQ(records->at("1"), R"({"id":1,"name":"bow"})");
    EXPECT_EQ(records->at("2"), R"({"id":2,"name":"arrow"})");
    EXPECT_EQ(records->at("x7"), R"({"id":"x7","n":1})");
    EXPECT_EQ(ConfigRead::readConfigB<LangConfig>()->size(), 1u);
    EXPECT_EQ(Errors("配置文件LangConfig 中数据[no key here]不合法"), 1);
    // A repeated key throws in this form, while the table forms log it and keep the first row.
    Tables({{"ItemConfig", R"({"id":1,"a":1}^{"id":1,"a":2}^)"}});
    EXPECT_THROW(ConfigRead::readConfigB<ItemConfig>(), std::runtime_error);
}

TEST_F(Config, WaitingEndsOnceEveryCountingReadHasEnded) {
    Tables({{"ItemConfig", "[]"}});
    ConfigTable<ItemConfig> items;
    ConfigTable<LangConfig> texts;
    ConfigRead::readConfig(items);
    ConfigRead::readConfig(texts);  // missing: counted as ended all the same
    // The counters are compared with each other, not with fixed numbers, because they are static
    // and may already have counted earlier reads.
    EXPECT_EQ(ConfigRead::requestedCount, ConfigRead::finishedCount);
    auto waiting = ConfigRead::waitLoadComplate();
    RunFrames(1);
    EXPECT_TRUE(waiting.isDone());

    // Stands for a read that has begun and not ended. The matching increment of finishedCount
    // below releases the wait and also leaves the counters level for later tests.
    ++ConfigRead::requestedCount;
    auto blocked = ConfigRead::waitLoadComplate();
    RunFrames(3);
    EXPECT_FALSE(blocked.isDone());
    ++ConfigRead::finishedCount;
    RunFrames(1);
    EXPECT_TRUE(blocked.isDone());
}

TEST_F(Config, TheRegistrysShutdownClearsTheEngineJsonSwitch) {
    ConfigRead::IsUserEngineJson = true;
    framework::GameFrameEntry::Shutdown();
    EXPECT_FALSE(ConfigRead::IsUserEngineJson);
}

TEST(BaseConfig, ARecordWithoutItsOwnKeyHasNone) {
    const SpeedConfig settings;
    // SpeedConfig does not override UniqueID, so the base version runs and throws; putting such a
    // record in a keyed table has no key to use.
    EXPECT_THROW(static_cast<const framework::BaseConfig&>(settings).UniqueID(), std::logic_error);
    EXPECT_EQ(ConfigKey(12).ToString(), "12");
    EXPECT_EQ(ConfigKey("x").ToString(), "x");
}

}  // namespace
