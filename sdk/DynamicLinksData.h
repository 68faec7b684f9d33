#pragma once

#include <string>

#include "platform/Record.h"

namespace sdk {

// A dynamic link to share, written as one JSON object of these members in this order.
struct DynamicLinksData {
    std::string title;
    std::string content;
    std::string urlparam;

    QUELLMOOR_FIELDS(DynamicLinksData, title, content, urlparam)
};

}  // namespace sdk
