/*
 * Declares the answers as structs that add a nested Data record to the inherited msg and code.
 * ReadResponse default-constructs such a record and then fills it from the JSON text, so the
 * initialisers here decide what a reader sees for an absent member. Each field list names msg and
 * code again beside data, because the list of the derived type has to describe the whole answer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "resources/IResponseData.h"

namespace resources {

// The answers of the data servers: the common members and one nested record "data".

struct ServerTimeResponse : IResponseData {
    struct Data {
        std::int64_t nowTime = 0;
        QUELLMOOR_FIELDS(Data, nowTime)
    };
    Data data;
    // An answer without a code keeps the default 0 and therefore reads as a success.
    QUELLMOOR_FIELDS(ServerTimeResponse, msg, code, data)
};

struct ResponseLoginInfo : IResponseData {
    struct Data {
        std::int64_t uid = 0;
        // Both flags start as false, so an answer that leaves them out reads as a known player on
        // a known device.
        bool isNewPlayer = false;
        bool isNewDevice = false;
        std::string userId;
        std::string token;
        std::string openId;
        int lobby = 0;
        std::string lobbyHost;
        std::string param;
        QUELLMOOR_FIELDS(Data, uid, isNewPlayer, isNewDevice, userId, token, openId, lobby, lobbyHost, param)
    };
    Data data;
    QUELLMOOR_FIELDS(ResponseLoginInfo, msg, code, data)
};

struct LoginResponse : IResponseData {
    struct Data {
        std::int64_t uid = 0;
        std::string userId;
        std::string token;
        QUELLMOOR_FIELDS(Data, uid, userId, token)
    };
    Data data;
    QUELLMOOR_FIELDS(LoginResponse, msg, code, data)
};

struct ResponsePlayerData : IResponseData {
    struct Data {
        // This map lies at data.data in the answer. Nothing here ties its keys to those of
        // version, so a reader must cope with a key found in only one of the two.
        std::map<std::string, std::string> data;
        std::map<std::string, int> version;
        QUELLMOOR_FIELDS(Data, data, version)
    };
    Data data;
    QUELLMOOR_FIELDS(ResponsePlayerData, msg, code, data)
};

struct GameDataVersionResponse : IResponseData {
    struct Data {
        std::map<std::string, int> version;
        QUELLMOOR_FIELDS(Data, version)
    };
    Data data;
    QUELLMOOR_FIELDS(GameDataVersionResponse, msg, code, data)
};

// Defined for their protocols; nothing reads them yet.
struct VersionListResponse : IResponseData {
    struct Data {
        std::map<std::string, int> version;
        QUELLMOOR_FIELDS(Data, version)
    };
    Data data;
    QUELLMOOR_FIELDS(VersionListResponse, msg, code, data)
};

struct UserExistResponse : IResponseData {
    struct Data {
        std::int64_t uid = 0;
        // Absent reads the same as false; check code before relying on it.
        bool exists = false;
        QUELLMOOR_FIELDS(Data, uid, exists)
    };
    Data data;
    QUELLMOOR_FIELDS(UserExistResponse, msg, code, data)
};

struct DataKeysResponse : IResponseData {
    struct Data {
        // Spelled with a capital K, unlike keys in RequestList; the member name is the JSON key,
        // so the two are not interchangeable.
        std::vector<std::string> Keys;
        QUELLMOOR_FIELDS(Data, Keys)
    };
    Data data;
    QUELLMOOR_FIELDS(DataKeysResponse, msg, code, data)
};

struct AccountStateResponse : IResponseData {
    struct Data {
        std::int64_t timeUnReg = 0;
        std::int64_t uid = 0;
        int state = 0;
        std::string userId;
        QUELLMOOR_FIELDS(Data, timeUnReg, uid, state, userId)
    };
    Data data;
    QUELLMOOR_FIELDS(AccountStateResponse, msg, code, data)
};

}  // namespace resources
