/*
 * Sends a GET or POST as an engine request, then watches it from Update and raises the complete or
 * the error event when it has finished. Both Request forms go through Send, which replaces a
 * request still running, so at most one is held at a time. A finished request stays in request_
 * until Reset or the next Send, and a handler that leaves it there hears of it again on the next
 * frame.
 */
#include "resources/WebRequestAgentHelper.h"

#include <utility>

#include "framework/CLog.h"
#include "platform/SceneObject.h"

namespace resources {

void WebRequestAgentHelper::AddWebRequestAgentHelperComplete(CompleteHandler handler) {
    complete_.Add(std::move(handler));
}
void WebRequestAgentHelper::RemoveWebRequestAgentHelperComplete(const CompleteHandler& handler) {
    complete_.Remove(handler);
}
void WebRequestAgentHelper::AddWebRequestAgentHelperError(ErrorHandler handler) {
    error_.Add(std::move(handler));
}
void WebRequestAgentHelper::RemoveWebRequestAgentHelperError(const ErrorHandler& handler) {
    error_.Remove(handler);
}

// Needs a handler of each kind, so that no request goes out with one of its outcomes unheard.
bool WebRequestAgentHelper::HasHandlers() const {
    return !complete_.Empty() && !error_.Empty();
}

void WebRequestAgentHelper::Request(const std::string& uri, const HttpHeaders* headers) {
    if (!HasHandlers()) {
        framework::CLog::Error("Web request agent helper handler is invalid.");
        return;
    }
    Send(std::make_unique<platform::net::WebRequest>(uri, "GET"), headers);
}

void WebRequestAgentHelper::Request(const std::string& uri, const std::vector<std::uint8_t>& postData,
                                    const HttpHeaders* headers) {
    if (!HasHandlers()) return;
    auto request = std::make_unique<platform::net::WebRequest>(uri, "POST");
    request->SetUploadData(postData, kContentType);
    Send(std::move(request), headers);
}

void WebRequestAgentHelper::Send(std::unique_ptr<platform::net::WebRequest> request,
                                 const HttpHeaders* headers) {
    Reset();
    // Goes first, so that the caller's headers are applied after this default.
    request->SetRequestHeader("Content-Type", kContentType);
    if (headers)
        for (const auto& [name, value] : *headers) request->SetRequestHeader(name, value);
    request_ = std::move(request);
    request_->Send();
}

void WebRequestAgentHelper::Update() {
    if (!request_ || !request_->isDone()) return;
    if (request_->isNetworkError() || request_->isHttpError()) {
        // The record holds its own copy of the text, because the agent's handler resets the
        // helper, and with it request_, during Invoke.
        auto args = WebRequestAgentHelperErrorEventArgs::Create(request_->error());
        error_.Invoke(*this, args);
        args.Clear();
        return;
    }
    // The request may be done before its download handler is; the next frame then looks again.
    if (!request_->downloadHandler().isDone()) return;
    auto args = WebRequestAgentHelperCompleteEventArgs::Create(request_->downloadHandler().data());
    complete_.Invoke(*this, args);
    args.Clear();
}

void WebRequestAgentHelper::Reset() {
    if (!request_) return;
    request_->Dispose();
    request_.reset();
}

void WebRequestAgentHelper::Dispose() {
    // Shutdown disposes and then destroys the object, which leads to OnDestroy; the flag turns
    // that second call into a no-op.
    if (std::exchange(disposed_, true)) return;
    Reset();
}

void WebRequestAgentHelper::Shutdown() {
    framework::CLog::Log("摧毁下载辅助器");
    Dispose();
    platform::Destroy(&gameObject());
}

void WebRequestAgentHelper::OnDestroy() {
    Dispose();
}

}  // namespace resources
