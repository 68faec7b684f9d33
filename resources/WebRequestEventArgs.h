#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameFrameworkEventArgs.h"

namespace resources {

// What a web request's result callback receives. Whoever raises one clears it as soon as the handlers
// return, so a handler copies what it wants to keep.
class WebRequestBaseEventArgs : public framework::GameFrameworkEventArgs {
public:
    int SerialId() const { return serialId_; }
    const std::string& WebRequestUri() const { return webRequestUri_; }
    // Handed back from the request.
    const std::any& UserData() const { return userData_; }

    void Clear() override;

protected:
    void Fill(int serialId, std::string uri, std::any userData);

private:
    int serialId_ = 0;
    std::string webRequestUri_;
    std::any userData_;
};

// Code 0: an agent has started the request.
class WebRequestStartEventArgs final : public WebRequestBaseEventArgs {
public:
    static WebRequestStartEventArgs Create(int serialId, std::string uri, std::any userData);
};

// Code 1: a response arrived.
class WebRequestSuccessEventArgs final : public WebRequestBaseEventArgs {
public:
    static WebRequestSuccessEventArgs Create(int serialId, std::string uri,
                                             std::vector<std::uint8_t> responseBytes, std::any userData);

    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return responseBytes_; }
    void Clear() override;

private:
    std::vector<std::uint8_t> responseBytes_;
};

// Code 2: the request failed or timed out ("Timeout").
class WebRequestFailureEventArgs final : public WebRequestBaseEventArgs {
public:
    static WebRequestFailureEventArgs Create(int serialId, std::string uri, std::string errorMessage,
                                             std::any userData);

    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    std::string errorMessage_;
};

}  // namespace resources
