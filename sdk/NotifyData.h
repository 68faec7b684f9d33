#pragma once

#include <cstdint>
#include <string>

#include "platform/Record.h"

namespace sdk {

// A local notification, sent to the native SDK as one JSON object of these members in this order.
struct NotifyData {
    std::string notifyId;
    std::string content;
    std::string startTimeStr;
    std::int32_t repeatType = 0;
    std::string endTimeStr;
    std::string title;
    std::string imgUrl;
    std::string mParams;

    QUELLMOOR_FIELDS(NotifyData, notifyId, content, startTimeStr, repeatType, endTimeStr, title, imgUrl,
                     mParams)
};

// The notification parameters the application was launched with.
struct NotifyParams {
    std::string CM_TYPE;
    std::string CM_ACTION;
    std::string CM_DATAFIELD;
};

}  // namespace sdk
