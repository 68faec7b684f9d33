/*
 * Declares request bodies as plain structs that inherit ToJson and ClassName from RequestRecord,
 * which receives the struct's own type to reach its fields. A caller fills the members and the
 * base writes those listed in QUELLMOOR_FIELDS, so a new member must be added to that list as
 * well.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "resources/IRequesData.h"

namespace resources {

// The bodies of the data servers' requests; member names are the JSON keys.

struct RequestLogin final : RequestRecord<RequestLogin> {
    std::string userId;
    std::string userCategory;
    std::string userExt;
    std::string phone;
    std::string channel;
    std::string env;
    std::string packVersion;
    std::string deviceID;
    std::string packId;
    std::string os;
    QUELLMOOR_FIELDS(RequestLogin, userId, userCategory, userExt, phone, channel, env, packVersion, deviceID,
                     packId, os)
};

// Data keys.
struct RequestList final : RequestRecord<RequestList> {
    std::vector<std::string> keys;
    QUELLMOOR_FIELDS(RequestList, keys)
};

// Data key to that key's JSON text.
struct RequestSendGameData final : RequestRecord<RequestSendGameData> {
    // Each value is a string that already holds JSON, so the caller serialises a record before
    // putting it here. The capital D is part of the key.
    std::map<std::string, std::string> Datas;
    QUELLMOOR_FIELDS(RequestSendGameData, Datas)
};

struct CutoverLoginData final : RequestRecord<CutoverLoginData> {
    std::string userId;
    std::string guestUserId;
    std::int64_t guestUid = 0;
    QUELLMOOR_FIELDS(CutoverLoginData, userId, guestUserId, guestUid)
};

struct LoginOutData final : RequestRecord<LoginOutData> {
    int mode = 0;
    std::string userId;
    QUELLMOOR_FIELDS(LoginOutData, mode, userId)
};

}  // namespace resources
