#pragma once

#include <string>

#include "platform/Record.h"

namespace resources {

// The shape of every answer of the data servers; code 0 means success. Members missing from the text keep
// their defaults.
struct IResponseData {
    std::string msg;
    int code = 0;
    QUELLMOOR_FIELDS(IResponseData, msg, code)
};

// Reads an answer's text into a record; the JSON reader's error reaches the caller.
template <class T>
T ReadResponse(const std::string& text) {
    T record;
    platform::ReadFields(nlohmann::json::parse(text), record);
    return record;
}

}  // namespace resources
