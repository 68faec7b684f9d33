#pragma once

#include <optional>
#include <string>

#include "platform/Record.h"

namespace resources {

// A logged-in user's profile as the native SDK reports it. A member the report lacks is absent.
struct LoginUserData {
    using Text = std::optional<std::string>;

    Text userId, userName, password, nickName, icon, phone, age, gender, email, type, openId, unionId,
        qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat, app_version, app_name, plat, ext,
        deviceId;

    QUELLMOOR_FIELDS(LoginUserData, userId, userName, password, nickName, icon, phone, age, gender, email,
                     type, openId, unionId, qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat,
                     app_version, app_name, plat, ext, deviceId)
};

}  // namespace resources
