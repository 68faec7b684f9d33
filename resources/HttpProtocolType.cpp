/*
 * Turns a protocol number into readable text through a table indexed by the number itself.
 */
#include "resources/HttpProtocolType.h"

#include <array>

namespace resources {

std::string HttpProtocolName(int protocol) {
    // Slot 0 is null because the protocols start at 1. Position is the only link to
    // HttpProtocolType, so the order must follow the enum: 4 gives "UpLoadPlayerData". A new
    // protocol needs its name here and a larger array size.
    static constexpr std::array<const char*, 16> kNames = {nullptr,
                                                           "Heart",
                                                           "ServerTime",
                                                           "Login",
                                                           "UpLoadPlayerData",
                                                           "GetAllPlayerData",
                                                           "GetPlayerData",
                                                           "DeletePlayerData",
                                                           "GetOtherPlayerData",
                                                           "UploadCommonData",
                                                           "GetCommonData",
                                                           "DeleteCommonData",
                                                           "Version",
                                                           "UserIsExists",
                                                           "CutoverLogin",
                                                           "LoginOut"};
    // The check must come before the lookup, since building a string from the null slot 0 is
    // undefined. Numbers outside 1 to 15 come back as digits: 0 gives "0" and 16 gives "16".
    if (protocol < 1 || protocol >= static_cast<int>(kNames.size())) return std::to_string(protocol);
    return kNames[static_cast<std::size_t>(protocol)];
}

}  // namespace resources
