/*
 * Checks the shipped content files against each other without starting the game. The tables, the
 * sprite atlas and the product list are read from the source tree, and each test follows the
 * references in one of them, such as a row id, a sprite name or a product key, to the entry that
 * must exist in another.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json Read(const std::string& path) {
    // A file that cannot be opened reads as an empty string, on which the parser throws, so the
    // test fails instead of passing over no rows.
    std::ifstream file(std::string(QUELLMOOR_SOURCE_DIR) + "/content/" + path);
    return json::parse(std::string{std::istreambuf_iterator<char>(file), {}});
}
json Rows(const std::string& table) {
    return Read("packages/Data/Config/" + table + ".json")["Datas"];
}
std::set<std::string> Sprites() {
    std::set<std::string> names;
    const json atlas = Read("packages/UIAtlas/SaviourUI.spriteatlas");
    for (const auto& sprite : atlas["sprites"]) names.insert(sprite["name"].get<std::string>());
    return names;
}
// The rows are static because the caller gets a pointer into them; a local copy would be gone on
// return. It also means that the table is parsed once.
const json* Language(const std::string& key) {
    static const json rows = Rows("LanguageConfig");
    for (const auto& row : rows)
        if (row["id"] == key) return &row;
    return nullptr;
}

// The shop's content: every row a card can reach, every sprite and text the shop asks for.
TEST(ShopContent, TheSaviourTablesHoldARowForEveryReachableStarAndLevel) {
    const json saviours = Rows("SaviourCfgConfig");
    EXPECT_LE(saviours.size(), 3u) << "the battle scene has three saviour places";
    for (const char* table : {"SaviourStarCfgConfig", "SaviourLevelCfgConfig"}) {
        SCOPED_TRACE(table);
        std::set<int> ids;
        for (const auto& row : Rows(table)) ids.insert(row["id"].get<int>());
        for (const auto& row : Rows(table)) {
            // A cost of 0 marks a row with no step after it. If row 2 has a cost, row 3 must
            // exist.
            if (row["Saviour_fragment"].get<int>() == 0) continue;
            EXPECT_TRUE(ids.contains(row["id"].get<int>() + 1)) << "a step past row " << row["id"];
        }
        // The star and level a saviour starts with need rows of their own.
        for (const auto& saviour : saviours) {
            const char* field = std::string(table) == "SaviourStarCfgConfig" ? "Star_level" : "Normal_level";
            EXPECT_TRUE(ids.contains(saviour[field].get<int>())) << saviour["Name"];
        }
    }
}

TEST(ShopContent, EverySpriteAndTextTheShopShowsExists) {
    const std::set<std::string> sprites = Sprites();
    for (const char* name : {"yxlb_btn_011", "yxlb_btn_012", "yxlb_btn_013"})
        EXPECT_TRUE(sprites.contains(name)) << name;
    // With three star rows, star_bg1 to star_bg3 are needed.
    for (int star = 1; star <= static_cast<int>(Rows("SaviourStarCfgConfig").size()); ++star)
        EXPECT_TRUE(sprites.contains("star_bg" + std::to_string(star))) << star;
    for (const auto& saviour : Rows("SaviourCfgConfig")) {
        EXPECT_TRUE(sprites.contains(saviour["Name"].get<std::string>())) << saviour["Name"];
        const json* skill = Language("Summon_" + std::to_string(saviour["id"].get<int>()));
        ASSERT_TRUE(skill) << saviour["id"];
        // XXX is the place where the card puts the skill's number.
        EXPECT_NE((*skill)["en"].get<std::string>().find("XXX"), std::string::npos) << saviour["id"];
    }
    for (const char* key : {"Promote", "Levelup", "get", "Free"}) EXPECT_TRUE(Language(key)) << key;
    for (const auto& pack : Rows("ShopMessageConfig")) {
        EXPECT_TRUE(sprites.contains(pack["IconName"].get<std::string>())) << pack["id"];
        if (pack["Type"] != 1) continue;
        const std::string box = pack["BoxName"];
        // The part before the underscore is the text key: GoldPack_20 needs a text named GoldPack.
        ASSERT_NE(box.find('_'), std::string::npos) << box;
        EXPECT_TRUE(Language(box.substr(0, box.find('_')))) << box;
    }
}

TEST(ShopContent, EveryBoughtPackIsAStoreProduct) {
    std::ifstream file(std::string(QUELLMOOR_SOURCE_DIR) + "/content/streaming/ProductConfigs.xml");
    const std::string table{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(table.find(R"(GameKey="orvandel.removeads")"), std::string::npos);
    for (const auto& pack : Rows("ShopMessageConfig")) {
        if (pack["Type"] != 1) continue;
        // The file is searched as plain text, so the attribute must be written exactly like this.
        // The closing quote keeps a key from matching a longer one that begins with it.
        const std::string key = "GameKey=\"" + pack["productID"].get<std::string>() + "\"";
        EXPECT_NE(table.find(key), std::string::npos) << key;
    }
}

}  // namespace
