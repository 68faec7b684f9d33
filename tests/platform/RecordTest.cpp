#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Record.h"

namespace platform_tests {
namespace {

struct Reward {
    std::string item;
    int count = 0;
    QUELLMOOR_FIELDS(Reward, item, count)
};

struct Level {
    int id = 0;
    std::string name = "unnamed";
    float speed = 1.0f;
    bool boss = false;
    std::vector<int> waves;
    Reward reward;
    std::vector<Reward> extras;
    QUELLMOOR_FIELDS(Level, id, name, speed, boss, waves, reward, extras)
};

// The same shape under other names and one changed type, as two generations of a saved record.
struct LevelCopy {
    int number = 0;
    std::string title;
    double speed = 0.0;
    bool boss = false;
    QUELLMOOR_FIELDS(LevelCopy, number, title, speed, boss)
};

TEST(RecordTest, FieldsAreDeclaredOnceInOrder) {
    std::vector<std::string> names;
    platform::ForEachField<Level>([&](const auto& field) { names.push_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"id", "name", "speed", "boss", "waves", "reward", "extras"}));
    static_assert(platform::FieldCount<Level>() == 7);
}

TEST(RecordTest, ReadsFieldsByNameAndKeepsTheOthers) {
    Level level;
    platform::ReadFields(
        nlohmann::json::parse(R"({"id": 3, "waves": [1, 2], "reward": {"item": "gem", "count": 2},
        "extras": [{"item": "coin", "count": 5}], "comment": "ignored"})"),
        level);
    EXPECT_EQ(level.id, 3);
    EXPECT_EQ(level.name, "unnamed");
    EXPECT_EQ(level.waves, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.reward.item, "gem");
    ASSERT_EQ(level.extras.size(), 1u);
    EXPECT_EQ(level.extras[0].count, 5);

    Level viaJson = nlohmann::json::parse(R"({"name": "Moor", "boss": true})").get<Level>();
    EXPECT_EQ(viaJson.name, "Moor");
    EXPECT_TRUE(viaJson.boss);
}

TEST(RecordTest, ErrorsNameTheField) {
    struct Case {
        const char* json;
        bool strict;
        const char* fragment;
    };
    for (const Case& c :
         {Case{R"({"id": "three"})", false, "field 'id'"},
          Case{R"({"reward": {"count": "many"}})", false, "field 'count'"},
          Case{R"({"idd": 3})", true, "unknown field 'idd'"}, Case{"[1, 2]", false, "object"}}) {
        Level level;
        try {
            platform::ReadFields(nlohmann::json::parse(c.json), level, c.strict);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

struct Wallet {
    int gold = 7;
    std::int64_t gems = 0;
    std::uint8_t slots = 0;
    std::vector<int> history;
    std::map<std::string, int> counts;
    QUELLMOOR_FIELDS(Wallet, gold, gems, slots, history, counts)
};

// A damaged save ("gold": 99999999999999999999) is an error of the file: nlohmann alone would convert it
// without a check (undefined for a float, wrapped for an integer) and the next save would write the result.
TEST(RecordTest, NumbersThatDoNotFitTheirFieldAreErrors) {
    struct Case {
        const char* text;
        const char* field;  // empty: the record reads
    };
    const Case cases[] = {
        {R"({"gold": 99999999999999999999})", "gold"},
        {R"({"gold": 2147483648})", "gold"},
        {R"({"gold": -2147483649})", "gold"},
        {R"({"gold": 3e9})", "gold"},
        {R"({"gems": 18446744073709551615})", "gems"},
        {R"({"gems": 9.3e18})", "gems"},
        {R"({"slots": 256})", "slots"},
        {R"({"slots": -1})", "slots"},
        {R"({"history": [1, 4294967296]})", "history"},
        {R"({"counts": {"a": 1, "b": -3e10}})", "counts"},
        {R"({"gold": 2147483647, "gems": -9223372036854775808, "slots": 255})", ""},
        {R"({"gold": -2147483648.9, "gems": 9223372036854775807, "history": [0, -1]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Wallet wallet;
        const auto json = nlohmann::json::parse(c.text);
        if (*c.field == '\0') {
            EXPECT_NO_THROW(platform::ReadFields(json, wallet));
            continue;
        }
        try {
            platform::ReadFields(json, wallet);
            ADD_FAILURE() << "read without an error, gold " << wallet.gold;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("field '") + c.field + "'"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("does not fit"), std::string::npos) << e.what();
        }
    }
}

TEST(RecordTest, WritesEveryFieldAndReadsItBack) {
    Level level;
    level.id = 9;
    level.speed = 2.5f;
    level.extras = {{"bow", 1}};
    const nlohmann::json json = level;
    EXPECT_EQ(json.size(), 7u);
    EXPECT_EQ(json["extras"][0]["item"], "bow");
    Level back;
    platform::ReadFields(json, back, true);
    EXPECT_EQ(back.id, 9);
    EXPECT_EQ(back.speed, 2.5f);
    EXPECT_EQ(back.extras[0].item, "bow");
}

TEST(RecordTest, CopiesByPositionWhereTheTypesAgree) {
    Level level;
    level.id = 4;
    level.name = "Fen";
    level.speed = 3.0f;
    level.boss = true;
    LevelCopy copy;
    platform::CopyFieldsByPosition(level, copy);
    EXPECT_EQ(copy.number, 4);
    EXPECT_EQ(copy.title, "Fen");
    EXPECT_EQ(copy.speed, 0.0) << "float and double are different types; the field is left alone";
    EXPECT_TRUE(copy.boss);

    Level back;
    platform::CopyFieldsByPosition(copy, back);
    EXPECT_EQ(back.id, 4);
    EXPECT_EQ(back.name, "Fen");
    EXPECT_TRUE(back.boss);
    EXPECT_TRUE(back.waves.empty()) << "fields beyond the shorter record are untouched";
}

}  // namespace
}  // namespace platform_tests
