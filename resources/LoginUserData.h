#pragma once

#include <string>

#include "platform/Record.h"

namespace resources {

// A logged-in user's profile as the SDK reports it. The SDK's answer also carries the password; the record
// leaves it out, so that it can never be stored or logged with the rest.
struct LoginUserData {
    std::string userId;
    std::string userName;
    std::string nickName;
    std::string icon;
    std::string phone;
    std::string age;
    std::string gender;
    std::string email;
    std::string type;
    std::string openId;
    std::string unionId;
    std::string qq_vipLevel;
    std::string qq_yellowVipLevel;
    std::string city;
    std::string province;
    std::string country;
    std::string lon;
    std::string lat;
    std::string app_version;
    std::string app_name;
    std::string plat;
    std::string ext;
    std::string deviceId;
    QUELLMOOR_FIELDS(LoginUserData, userId, userName, nickName, icon, phone, age, gender, email, type, openId,
                     unionId, qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat, app_version,
                     app_name, plat, ext, deviceId)
};

}  // namespace resources
