#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "resources/HttpHeaders.h"
#include "resources/WebRequestAgentHelperEventArgs.h"

namespace resources {

// Sends one request at a time for a web request agent and reports its end through two events.
class IWebRequestAgentHelper {
public:
    using CompleteHandler = platform::Delegate<void(IWebRequestAgentHelper& sender,
                                                    const WebRequestAgentHelperCompleteEventArgs& e)>;
    using ErrorHandler = platform::Delegate<void(IWebRequestAgentHelper& sender,
                                                 const WebRequestAgentHelperErrorEventArgs& e)>;

    virtual ~IWebRequestAgentHelper() = default;

    virtual void AddWebRequestAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperComplete(const CompleteHandler& handler) = 0;
    virtual void AddWebRequestAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperError(const ErrorHandler& handler) = 0;

    // A GET; the headers may be none.
    virtual void Request(const std::string& uri, const HttpHeaders* headers) = 0;
    // A POST with the bytes as its body.
    virtual void Request(const std::string& uri, const std::vector<std::uint8_t>& postData,
                         const HttpHeaders* headers) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

}  // namespace resources
