#pragma once

#include <string>
#include <vector>

#include "framework/ConfigRead.h"

namespace game {

// Reads a JSON list of T from a text that need not be a table asset, such as an online parameter. Member
// names are T's field names.
template <class T>
class CustomConfigRead {
public:
    // The text from its first "[" on; raises the parser's error for a text without "[" or with bad JSON, and
    // the record reader's error for a member of the wrong kind.
    static void ReadConfig(const std::string& jsonStr, std::vector<T>& items) {
        items = framework::ConfigRead::ParseFrom(jsonStr, '[').template get<std::vector<T>>();
    }
};

}  // namespace game
