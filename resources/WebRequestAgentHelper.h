/*
 * Declares the scene component through which an agent reaches the engine's web requests. Handlers
 * for both events must be added before Request, which otherwise sends nothing; the outcome arrives
 * later, from the Update that finds the request done.
 */
#pragma once

#include <memory>

#include "platform/net/WebRequest.h"
#include "resources/WebRequestAgentHelperBase.h"

namespace resources {

// Drives one engine web request at a time and polls it once a frame.
class WebRequestAgentHelper final : public WebRequestAgentHelperBase {
public:
    // Set on GET and POST requests alike, ahead of the caller's headers.
    static constexpr const char* kContentType = "application/json;charset=UTF-8";

    void AddWebRequestAgentHelperComplete(CompleteHandler handler) override;
    void RemoveWebRequestAgentHelperComplete(const CompleteHandler& handler) override;
    void AddWebRequestAgentHelperError(ErrorHandler handler) override;
    void RemoveWebRequestAgentHelperError(const ErrorHandler& handler) override;

    void Request(const std::string& uri, const HttpHeaders* headers) override;
    void Request(const std::string& uri, const std::vector<std::uint8_t>& postData,
                 const HttpHeaders* headers) override;
    // Disposes the running request: it reports nothing more.
    void Reset() override;
    void Shutdown() override;
    void Dispose();

    void Update() override;
    void OnDestroy() override;

private:
    bool HasHandlers() const;
    void Send(std::unique_ptr<platform::net::WebRequest> request, const HttpHeaders* headers);

    // Empty when idle; a finished request also stays here until Reset or Send lets it go.
    std::unique_ptr<platform::net::WebRequest> request_;
    // Set by the first Dispose and not cleared again.
    bool disposed_ = false;
    platform::Event<void(IWebRequestAgentHelper&, const WebRequestAgentHelperCompleteEventArgs&)> complete_;
    platform::Event<void(IWebRequestAgentHelper&, const WebRequestAgentHelperErrorEventArgs&)> error_;
};

}  // namespace resources
