#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "resources/LoginUserData.h"
#include "sdk/Commodity.h"

namespace sdk {

// Reads the texts the native SDK sends with its callbacks, and keeps the bridge's two enciphered files under
// the user-data folder: the player's account record and the non-consumable purchases.
class Util {
public:
    using Map = nlohmann::ordered_json;
    using Text = std::optional<std::string>;

    static constexpr const char* SaveFileName = "LoginUserInfo.txt";
    static constexpr const char* CommoditySaveFileName = "IapCommodity.txt";

    // The JSON object of the text, or absent for an absent text and for any text that is not a JSON object.
    static std::optional<Map> DataParse(const Text& data);
    // One entry per element of a JSON array: the element's object, or absent for any other element. Empty
    // for a text that is not a JSON array.
    static std::vector<std::optional<Map>> DataParses(const Text& data);
    // A member's value as the handlers take it: "" when the map or the member is absent or null.
    static std::string Value(const std::optional<Map>& map, const std::string& key);
    // The native SDK's user text, a Java map printed as "{key=value, key=value}". The first piece of a key
    // wins; absent for an absent text.
    static std::optional<std::map<std::string, std::string>> DataParseUserInfo(const Text& data);
    static std::optional<resources::LoginUserData> ResolveUserInfo(const Text& userStr);

    // The account record, without its password, which is never stored.
    static std::optional<resources::LoginUserData> ReadLoginUserInfo();
    static void SaveLoginUserInfo(const resources::LoginUserData& loginUserData);
    static void DeleteLoginInfo();
    // The running game's purchases; empty when there are none or the file cannot be read (it is kept aside).
    static std::vector<Commodity> ReadCommodityInfo();
    static void SaveCommodityInfo(const std::vector<Commodity>& commodities);
    static void DeleteCommodityInfo();
    static void DeleteSDKCashInfo();

    static std::string LoginInfoPath();
    // Empty when the running game's name cannot be part of a file name.
    static std::string CommodityPath();
};

}  // namespace sdk
