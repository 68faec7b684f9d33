#pragma once

#include <string>

#include "platform/Record.h"

namespace resources {

// The roots of the game's servers. The addresses are settings: the defaults below, overridden by the settings
// file "ServerConst.json" when one is loaded.
struct ServerConst {
    enum class UserNetProtocolType { SEND_RANK = 8101, GET_RANK = 8102 };

    static constexpr const char* GetRankData = "mini-toplist/query";
    static constexpr const char* SendRankData = "mini-toplist/knock";

    std::string ServerRootURL_Intranet_Test = "http://toplist-intranet.quellmoor.invalid/mini-toplist";
    std::string ServerRootURL_Internet = "https://toplist.quellmoor.invalid/mini-toplist";
    std::string ServerRootURL_Internet_Test = "https://toplist-test.quellmoor.invalid/mini-toplist";
    // The data server; the HTTP client's base address unless its Init names another.
    std::string ServerRootURL_Login = "https://data-test.quellmoor.invalid/mini-data";

    QUELLMOOR_FIELDS(ServerConst, ServerRootURL_Intranet_Test, ServerRootURL_Internet,
                     ServerRootURL_Internet_Test, ServerRootURL_Login)

    static const ServerConst& Current();
    static void Set(const ServerConst& values);
    // Reads a JSON object whose members override the defaults. A missing or malformed file changes nothing
    // and answers false (with a log line).
    static bool Load(const std::string& path);
    static bool LoadText(const std::string& text);

    // The ranking path of a protocol; "" for any other number.
    static std::string GetUserNetProtocolURL(UserNetProtocolType type);
    static std::string GetServersRootURL() { return Current().ServerRootURL_Internet; }
};

}  // namespace resources
