#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameFrameworkEventArgs.h"

namespace resources {

// A web request agent helper's request answered; the helper clears the record after its handlers.
class WebRequestAgentHelperCompleteEventArgs final : public framework::GameFrameworkEventArgs {
public:
    static WebRequestAgentHelperCompleteEventArgs Create(std::vector<std::uint8_t> responseBytes);

    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return responseBytes_; }
    void Clear() override { responseBytes_.clear(); }

private:
    std::vector<std::uint8_t> responseBytes_;
};

// A web request agent helper's request failed, or its agent timed it out.
class WebRequestAgentHelperErrorEventArgs final : public framework::GameFrameworkEventArgs {
public:
    static WebRequestAgentHelperErrorEventArgs Create(std::string errorMessage);

    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override { errorMessage_.clear(); }

private:
    std::string errorMessage_;
};

}  // namespace resources
