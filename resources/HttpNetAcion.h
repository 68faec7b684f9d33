#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Delegate.h"

namespace resources {

// The response actions of each protocol: every answer's text goes to its protocol's actions in order.
class HttpNetAcion {
public:
    using ResponseAction = platform::Delegate<void(const std::string& responseText)>;

    // Appends; the same action added twice runs twice.
    static void SetResponseActcion(int protocol, ResponseAction action);
    // Removes every registration equal to the action.
    static void RemoveResponseActcion(int protocol, const ResponseAction& action);
    // The protocol's actions; none (with a warning) when it has none.
    static std::optional<std::vector<ResponseAction>> GetResponseActions(int protocol);
    // The default action of each protocol 1 to 15.
    static void RegisterResponseActions();
    static void ClearResponseActions();

private:
    static inline std::map<int, std::vector<ResponseAction>> responseActions_;
};

}  // namespace resources
