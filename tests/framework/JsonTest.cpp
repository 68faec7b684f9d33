#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Json.h"
#include "framework/JsonHelper.h"

namespace {

using framework::Json;
using framework::JsonData;
using framework::JsonTools;

struct Entry {
    std::string Key;
    std::int32_t IntVar = 0;
    std::optional<std::string> StrVar;
    QUELLMOOR_FIELDS(Entry, Key, IntVar, StrVar)
};

struct Numbers {
    float f = 0.0f;
    double d = 0.0;
    std::int64_t l = 0;
    bool b = false;
    QUELLMOOR_FIELDS(Numbers, f, d, l, b)
};

struct Holder {
    std::optional<std::vector<Entry>> list;
    std::map<std::string, std::int32_t> counts;
    std::map<std::int32_t, std::optional<std::string>> names;
    std::optional<Entry> child;
    QUELLMOOR_FIELDS(Holder, list, counts, names, child)
};

enum class Other { A };

TEST(JsonTools, ClassifiesTypes) {
    EXPECT_STREQ(JsonTools::GetDataType<std::int32_t>(), "number");
    EXPECT_STREQ(JsonTools::GetDataType<double>(), "number");
    EXPECT_STREQ(JsonTools::GetDataType<std::int16_t>(), "other");
    EXPECT_STREQ(JsonTools::GetDataType<std::optional<std::string>>(), "string");
    EXPECT_STREQ(JsonTools::GetDataType<bool>(), "bool");
    EXPECT_STREQ((JsonTools::GetDataType<std::map<std::string, int>>()), "dictionary");
    EXPECT_STREQ(JsonTools::GetDataType<std::vector<Entry>>(), "array");
    EXPECT_STREQ(JsonTools::GetDataType<Entry>(), "object");
    EXPECT_STREQ(JsonTools::GetDataType<Other>(), "other");
}

TEST(JsonWriter, RecordInDeclarationOrderWithNullForAbsent) {
    const Entry entry{"a", 3, std::nullopt};
    EXPECT_EQ(Json::ToJson(entry), R"({"Key":"a","IntVar":3,"StrVar":null})");
    const auto back = Json::ToObject<Entry>(Json::ToJson(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Key, "a");
    EXPECT_EQ(back->IntVar, 3);
    EXPECT_EQ(back->StrVar, std::nullopt);
}

TEST(JsonWriter, FloatsInTheGeneralFormat) {
    EXPECT_EQ(Json::ToJson(Numbers{0.5f, 0.1 + 0.2, -7, true}), R"({"f":0.5,"d":0.3,"l":-7,"b":true})");
    EXPECT_EQ(Json::ToJson(Numbers{0.00001f, 1e20, 0, false}), R"({"f":1E-05,"d":1E+20,"l":0,"b":false})");
    for (const float f : {0.5f, 0.00001f, 1.25e7f, -3.0f}) {
        const auto back = Json::ToObject<Numbers>(Json::ToJson(Numbers{f, 0, 0, false}));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->f, f);
    }
}

TEST(JsonWriter, MapsListsAndNestedRecords) {
    Holder holder;
    holder.list = std::vector<Entry>{{"x", 1, "y"}};
    holder.counts = {{"a", 1}, {"b", 2}};
    holder.names = {{1, "one"}, {2, std::nullopt}, {3, "three"}};
    holder.child = Entry{"c", 0, std::nullopt};
    const std::string text = Json::ToJson(holder);
    EXPECT_EQ(text, R"({"list":[{"Key":"x","IntVar":1,"StrVar":"y"}],"counts":{"a":1,"b":2},)"
                    R"("names":{1:"one",3:"three"},"child":{"Key":"c","IntVar":0,"StrVar":null}})");
    const auto back = Json::ToObject<Holder>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->list->at(0).StrVar, "y");
    EXPECT_EQ(back->counts, holder.counts);
    EXPECT_EQ(back->names.size(), 2u);
    EXPECT_EQ(back->names.at(3), "three");
    EXPECT_EQ(back->child->Key, "c");
    EXPECT_THROW(Json::ToJson(std::optional<Entry>()), std::invalid_argument);
}

TEST(JsonWriter, EscapesOnlyWhatItMust) {
    const Entry entry{"k", 0, std::string("say \"hi\"\\ \n\r\t\x01 中")};
    const std::string text = Json::ToJson(entry);
    EXPECT_EQ(text, R"({"Key":"k","IntVar":0,"StrVar":"say \"hi\"\\ \n\r\t\u0001 中"})");
    EXPECT_EQ(Json::ToObject<Entry>(text)->StrVar, entry.StrVar);
    EXPECT_EQ(Json::ToJson(Entry{"k/é", 0, "C:/a b"}), R"({"Key":"k/é","IntVar":0,"StrVar":"C:/a b"})");
}

TEST(JsonReader, LenientForms) {
    auto node = Json::ToObject(R"({"a":tru, "b":null, c : 1.5 ,"d":"x\y"})");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Get("a")->Type, "bool");
    EXPECT_FALSE(node->Get("a")->ToBool());
    EXPECT_EQ(node->Get("b"), nullptr);
    EXPECT_EQ(*node->GetKeys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(node->Get("c")->ToFloat(), 1.5f);
    EXPECT_EQ(node->Get("d")->ToString(), "x\\y");  // an unknown escape stays as it stands
    EXPECT_EQ(Json::ToObject<Entry>(R"({"Key":"a","StrVar":null})")->StrVar, std::nullopt);
}

TEST(JsonReader, ArraysSkipNulls) {
    auto node = Json::ToObject("[1,null,2]");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Type, "array");
    EXPECT_EQ(node->Count, 2);
    EXPECT_EQ(node->Get(0)->ToInt(), 1);
    EXPECT_EQ(node->Get(1)->ToInt(), 2);
    EXPECT_EQ(Json::ToJson(*node), "[1,2]");
}

TEST(JsonReader, LineBreaksAreRemovedEverywhere) {
    auto node = Json::ToObject("{\"a\":\r\n \"x\ny\",\n\"b\" :\r2}");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Get("a")->ToString(), "xy");
    EXPECT_EQ(node->Get("b")->ToInt(), 2);
    EXPECT_EQ(Json::RemoveLineBreaks("a\r b\n c\r\nd"), "abcd");
    EXPECT_EQ(Json::RemoveLineBreaks("\n\r  x"), "x");
}

TEST(JsonReader, AbsentForTextThatIsNotJson) {
    for (const char* text : {"", "   ", "abc", "1", R"("x")", R"({"a":abc})", R"({"a":1.2.3})"})
        EXPECT_EQ(Json::ToObject(text), nullptr) << text;
}

TEST(JsonReader, HostileInputEndsAndNestsBoundedly) {
    EXPECT_NE(Json::ToObject("[}"), nullptr);  // a stray bracket is passed over, not read for ever
    EXPECT_EQ(Json::ToObject("[1,}]")->Count, 1);
    EXPECT_EQ(Json::ToObject(std::string(framework::JsonHelper::kMaxDepth + 1, '[')), nullptr);
    EXPECT_NE(Json::ToObject(std::string(100, '[')), nullptr);
    EXPECT_NE(Json::ToObject("{\"a\":\"unterminated"), nullptr);
}

TEST(JsonMapper, NumberTextThatDoesNotFitItsFieldIsAnError) {
    EXPECT_THROW(Json::ToObject<Entry>(R"({"Key":"a","IntVar":"x"})"), std::invalid_argument);
    EXPECT_THROW(Json::ToObject<Entry>(R"({"Key":"a","IntVar":1.5})"), std::invalid_argument);
    EXPECT_EQ(Json::ToObject<Entry>(R"({"Key":"a","IntVar":-4})")->IntVar, -4);
    EXPECT_EQ(Json::ToObject<Entry>(R"({"Key":5})")->Key, "5");
}

TEST(JsonMapper, EmptyMapMemberKeepsTheDefault) {
    const auto back = Json::ToObject<Holder>(R"({"counts":{},"list":{}})");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->counts.empty());
    EXPECT_TRUE(back->list->empty());  // an object read as a list has no elements
}

TEST(JsonNodes, SetValueRecordsKeysOnceTheIndexerDoesNot) {
    JsonData node;
    node.SetType("object");
    node.SetValue(std::string("a"), std::make_unique<JsonData>());
    node.SetValue(std::string("a"), nullptr);
    node.Set(std::string("b"), std::make_unique<JsonData>());
    EXPECT_EQ(*node.GetKeys(), std::vector<std::string>{"a"});
    EXPECT_EQ(node.Get("a"), nullptr);
    EXPECT_NE(node.Get("b"), nullptr);
    EXPECT_EQ(node.GetList(), std::nullopt);
    JsonData scalar;
    scalar.SetValue(JsonData::Scalar(true));
    EXPECT_EQ(scalar.Type, "bool");
    EXPECT_EQ(scalar.ToString(), "True");
    EXPECT_EQ(Json::ToJson(scalar), "true");
}

}  // namespace
