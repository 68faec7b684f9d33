#include <string>

#include <gtest/gtest.h>

#include "sdk/LogRedaction.h"
#include "tests/support/CaseName.h"

namespace {

struct RedactionCase {
    const char* text;
    const char* expected;
};

void PrintTo(const RedactionCase& c, std::ostream* out) {
    *out << c.text;
}

class Redaction : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(Redaction, MasksSecretValuesAndKeepsTheRest) {
    EXPECT_EQ(sdk::LogRedaction::Redact(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Redaction,
    ::testing::Values(
        RedactionCase{R"({"token":"abc123","code":0})", R"({"token":"***","code":0})"},
        RedactionCase{R"({"accessToken" : "a\"b","x":1})", R"({"accessToken" : "***","x":1})"},
        RedactionCase{R"({"userInfo":{"name":"Tom","age":3},"ok":true})", R"({"userInfo":"***","ok":true})"},
        RedactionCase{"调用安卓getImeiStatic:: imei[8612345] 返回值为：[x]",
                      "调用安卓getImeiStatic:: imei[***] 返回值为：[x]"},
        RedactionCase{"{userId=12, password=hunter2, deviceId=A-1}",
                      "{userId=***, password=***, deviceId=***}"},
        RedactionCase{"IMEI: 8612345 next", "IMEI: *** next"},
        RedactionCase{"the token was refreshed", "the token was refreshed"},
        RedactionCase{"macro=1 mac=aa:bb", "macro=1 mac=***"}, RedactionCase{"password=", "password="},
        RedactionCase{R"({"password":"unterminated)", R"({"password":"***")"},
        // Forms found in a whole run of the game and of the data-server client.
        RedactionCase{"userId=u-77&userName=Tom Lee", "userId=***&userName=*** Lee"},
        RedactionCase{R"({"nickName": "Tom","level":3})", R"({"nickName": "***","level":3})"},
        RedactionCase{"login pwd=hunter2 ok", "login pwd=*** ok"},
        RedactionCase{"{device_id=D1, android_id=A2, MacAddress=aa:bb:cc}",
                      "{device_id=***, android_id=***, MacAddress=***}"},
        RedactionCase{"Authorization: Bearer eyJhbGciOi.x-y next", "Authorization: *** next"},
        RedactionCase{"authorization=Basic dXNlcjpwdw==", "authorization=***"},
        RedactionCase{"getImei imei 861234567890123 done", "getImei imei *** done"},
        RedactionCase{"imei 5 entries imei abc", "imei *** entries imei abc"},
        RedactionCase{R"({"key":"GameModel","Datas":"{\"gold\":5}","v":1})",
                      R"({"key":"GameModel","Datas":"***","v":1})"},
        RedactionCase{R"({"Datas":{"gold":5,"nick":"Tom"}})", R"({"Datas":"***"})"},
        RedactionCase{R"(info "{\"USERID\":\"u1\",\"lv\":2}")", R"(info "{\"USERID\":***,\"lv\":2}")"})),
    testing_support::PrintedCaseName());

TEST(Redaction, NamesAreSecretByListOrByFragment) {
    EXPECT_TRUE(sdk::LogRedaction::IsSecretName("AndroidId"));
    EXPECT_TRUE(sdk::LogRedaction::IsSecretName("refresh_token"));
    EXPECT_TRUE(sdk::LogRedaction::IsSecretName("USER_ID"));
    EXPECT_FALSE(sdk::LogRedaction::IsSecretName("gameName"));
    EXPECT_FALSE(sdk::LogRedaction::IsSecretName("machine"));
}

}  // namespace
