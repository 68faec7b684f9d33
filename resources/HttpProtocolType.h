#pragma once

#include <string>

namespace resources {

// The data servers' protocols. A protocol's number is also its key in the address and response tables.
enum class HttpProtocolType : int {
    Heart = 1,
    ServerTime = 2,
    Login = 3,
    UpLoadPlayerData = 4,
    GetAllPlayerData = 5,
    GetPlayerData = 6,
    DeletePlayerData = 7,
    GetOtherPlayerData = 8,
    UploadCommonData = 9,
    GetCommonData = 10,
    DeleteCommonData = 11,
    Version = 12,
    UserIsExists = 13,
    CutoverLogin = 14,
    LoginOut = 15,
};

// The protocol's name ("UpLoadPlayerData"), or its number for a number that names none.
std::string HttpProtocolName(int protocol);

// The server's codes.
struct HttpErrorCode {
    // The login token is no longer valid.
    static constexpr int TOKEN_INVALID = 1006;
};

}  // namespace resources
