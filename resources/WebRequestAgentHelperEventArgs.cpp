/*
 * Builds the two result records by moving the given bytes or text into them, so each owns its data
 * and stays valid when the request it came from is disposed.
 */
#include "resources/WebRequestAgentHelperEventArgs.h"

#include <utility>

namespace resources {

WebRequestAgentHelperCompleteEventArgs WebRequestAgentHelperCompleteEventArgs::Create(
    std::vector<std::uint8_t> responseBytes) {
    WebRequestAgentHelperCompleteEventArgs args;
    args.responseBytes_ = std::move(responseBytes);
    return args;
}

WebRequestAgentHelperErrorEventArgs WebRequestAgentHelperErrorEventArgs::Create(std::string errorMessage) {
    WebRequestAgentHelperErrorEventArgs args;
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

}  // namespace resources
