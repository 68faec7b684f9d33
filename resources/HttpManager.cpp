/*
 * Sends requests for numbered protocols and passes the answers on. The Request methods build a
 * record and go through Send, which looks up the address, checks the record's type, adds the token
 * where it belongs and attaches the protocol number to the web request. That number comes back
 * with the result and selects the response actions to run. Single-key uploads are first gathered
 * in a queue that Update empties. Init must come before the first request, since it sets up the
 * addresses and actions.
 */
#include "resources/HttpManager.h"

#include <any>
#include <utility>

#include "framework/CLog.h"
#include "framework/DataServerLink.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/PlayerDataModels.h"
#include "framework/Utility.h"
#include "platform/SceneObject.h"
#include "resources/GameDataVersionMgr.h"
#include "resources/HttpNetAcion.h"
#include "resources/HttpProtocolType.h"
#include "resources/HttpRequestRecords.h"
#include "resources/HttpUrl.h"
#include "resources/ServerReports.h"
#include "resources/WebRequestEventArgs.h"
#include "resources/WebRequestManager.h"

namespace resources {
namespace {

using framework::CLog;
using framework::Utility::Text;

// Reported when the request itself failed and there is no server code to pass on.
constexpr int kTransportErrorCode = -9999;

void ReportHttpError(const std::string& uid, int errorCode) {
    ServerReports::NewReport("login_nethttperror", {{"login_uid", uid}, {"login_errorcode", errorCode}});
}

// A null request gives false, because dynamic_cast of a null pointer yields null.
template <class T>
bool Is(const IRequesData* request) {
    return dynamic_cast<const T*>(request) != nullptr;
}

}  // namespace

// Reuses an object or component that is already in the scene before making one, so there are not
// two clients with separate queues and tokens. The object is kept across scene loads.
HttpManager& HttpManager::Instance() {
    if (instance_) return *instance_;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) object = platform::SceneObject::Create(kObjectName);
    HttpManager* manager = object->GetComponent<HttpManager>();
    if (!manager) manager = object->AddComponent<HttpManager>();
    object->DontDestroyOnLoad();
    instance_ = manager;
    return *manager;
}

void HttpManager::Init(const std::string& baseUrl, std::shared_ptr<IProtocolVerify> verifier) {
    if (IsInited) return;
    if (!baseUrl.empty()) HttpUrl::SetBaseUrl(baseUrl);
    HttpUrl::InitUrls();
    verifier_ = std::move(verifier);
    HttpNetAcion::RegisterResponseActions();
    LinkDataManagers();
    IsInited = true;
}

// Clearing IsInited lets a later Init run in full again. Emptying the link detaches the data
// managers, whose calls would otherwise still reach this client.
void HttpManager::Dispose() {
    HttpUrl::ClearUrls();
    HttpNetAcion::ClearResponseActions();
    framework::DataServerLink::Current() = {};
    IsInited = false;
}

// While the server is in use the data managers bump their versions, queue their uploads and ask for their
// data through these.
void HttpManager::LinkDataManagers() {
    auto& link = framework::DataServerLink::Current();
    // The managers are looked up at call time, not captured, so the links stay valid when
    // GameDataVersionMgr is reset and made anew.
    link.addGameVer = [](const std::string& key) { GameDataVersionMgr::Instance().AddGameVer(key); };
    link.requestUploadGameData = [](const std::string& key, const std::string& json) {
        Instance().RequestUploadGameData(key, json);
    };
    link.downloadGameData = [](const std::string& key) {
        GameDataVersionMgr::Instance().RequestGameData({key});
    };
}

// A yes from the verifier settles it; a no, or no verifier, falls back to the type rules here.
// These three protocols need their own record type and so refuse a null request, while others pass
// with whatever they are given.
bool HttpManager::VerifyRequest(int protocol, const IRequesData* request) const {
    if (verifier_ && verifier_->VerifyProtocolByRequestData(protocol, request)) return true;
    switch (static_cast<HttpProtocolType>(protocol)) {
        case HttpProtocolType::UpLoadPlayerData:
            return Is<RequestSendGameData>(request);
        case HttpProtocolType::CutoverLogin:
            return Is<CutoverLoginData>(request);
        case HttpProtocolType::Version:
            return Is<RequestList>(request);
        default:
            return true;
    }
}

// A protocol without an address or with the wrong record is logged and dropped: the caller gets no
// error and no response action runs.
void HttpManager::Send(int protocol, const IRequesData* request) {
    CLog::Log(Text::Format("NetHttp:Send:[{0}]", protocol));
    const std::optional<std::string> url = HttpUrl::GetUrl(protocol);
    if (!url || url->empty()) {
        CLog::Warning(Text::Format("NetHtpp:协议号[{0}]对应的URL为空", protocol));
        return;
    }
    if (!VerifyRequest(protocol, request)) {
        CLog::Warning(Text::Format("NetHtpp:[{0}]请求数据不合法协议号[{1}]的规则",
                                   request ? request->ClassName() : std::string("null"), protocol));
        return;
    }
    // Kept in a named local because the request below takes a pointer to it; an empty optional
    // becomes a null pointer, meaning no body.
    const std::optional<nlohmann::json> body = request ? std::optional(request->ToJson()) : std::nullopt;
    HttpHeaders headers;
    // Checked per address, so a protocol served by another host does not receive the login token.
    if (!token_.empty() && HttpUrl::IsDataServerUrl(*url)) headers["token"] = token_;
    WebRequestManager::Instance().AddWebRequest(
        *url, body ? &*body : nullptr,
        [this](int status, const framework::GameFrameworkEventArgs& args) {
            // The protocol travels as an int in the user data, and OnWebRequestResult reads it
            // back with any_cast<int>; another type here would make that throw.
            OnWebRequestResult(status, args);
        },
        std::any(protocol), &headers);
}

void HttpManager::RequestServerTime() {
    Send(static_cast<int>(HttpProtocolType::ServerTime), nullptr);
}

void HttpManager::RequestUserIsExists() {
    Send(static_cast<int>(HttpProtocolType::UserIsExists), nullptr);
}

void HttpManager::RequestGameDataVer(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::Version), &request);
}

void HttpManager::RequestAllGameDataVer() {
    // Asks for the same keys that the version manager keeps in its local table, so the comparison
    // covers both sides alike.
    RequestGameDataVer(framework::PlayerDataModels::Current().AutoSynDataKeys());
}

void HttpManager::RequestGameData(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::GetPlayerData), &request);
}

void HttpManager::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                          std::int64_t guestUid) {
    CutoverLoginData request;
    request.userId = userId;
    request.guestUserId = guestUserId;
    request.guestUid = guestUid;
    Send(static_cast<int>(HttpProtocolType::CutoverLogin), &request);
}

void HttpManager::RequestUploadGameData(const std::map<std::string, std::string>& datas) {
    RequestSendGameData request;
    request.Datas = datas;
    Send(static_cast<int>(HttpProtocolType::UpLoadPlayerData), &request);
}

void HttpManager::RequestUploadGameData(const std::string& key, const std::string& json) {
    // A later text for the same key replaces the queued one. The countdown is not restarted, so
    // frequent saves cannot put the upload off for ever.
    pendingUploads_[key] = json;
    if (uploadPending_) return;
    uploadPending_ = true;
    uploadCountdown_ = kUploadFrames;
}

// The countdown goes 3, 2, 1, 0 over three calls and the fourth one sends.
void HttpManager::Update() {
    if (!uploadPending_) return;
    if (uploadCountdown_ > 0) {
        --uploadCountdown_;
        return;
    }
    uploadPending_ = false;
    // The flag is cleared and the queue swapped for an empty one before sending, so a key queued
    // from then on opens a new batch with its own countdown and is not lost.
    const auto datas = std::exchange(pendingUploads_, {});
    RequestUploadGameData(datas);
}

// The log line leaves the token out on purpose; keep it that way. An empty token means that later
// requests carry no header.
void HttpManager::SetToken(const ResponseLoginInfo& login) {
    CLog::Log("Login:设置token：");
    token_ = login.data.token;
}

// Status 2 is a failed request and 1 a success; other values are ignored. The event type must
// match the status, since a dynamic_cast on a reference throws when it does not.
void HttpManager::OnWebRequestResult(int status, const framework::GameFrameworkEventArgs& args) {
    if (status == 2) {
        const auto& failure = dynamic_cast<const WebRequestFailureEventArgs&>(args);
        const int protocol = std::any_cast<int>(failure.UserData());
        // Listeners get the error text and the address. The response actions do not run for a
        // failed request, so code waiting for an answer has to listen for this message.
        framework::MsgDispatcher::SendMessage(
            framework::GlobalEventType::HttpWebRequestError,
            framework::MsgDispatcher::Args(failure.ErrorMessage(), failure.WebRequestUri()));
        ReportHttpError(failure.ErrorMessage(), kTransportErrorCode);
        CLog::Warning(Text::Format("NetHtpp:协议号{0} 请求错误:{1} Url={2}", HttpProtocolName(protocol),
                                   failure.ErrorMessage(), failure.WebRequestUri()));
        return;
    }
    if (status != 1) return;
    const auto& success = dynamic_cast<const WebRequestSuccessEventArgs&>(args);
    OnResponse(std::any_cast<int>(success.UserData()), success.WebRequestUri(),
               framework::Utility::Converter::GetStringFromBytes(success.GetWebResponseBytes()));
}

// The log names the protocol, the address and the code: an answer may carry a token or a player's data.
void HttpManager::OnResponse(int protocol, const std::string& url, const std::string& text) {
    IResponseData response;
    try {
        // Reads just the common part, code and message. Text that cannot be read ends here, so the
        // actions are not run on it.
        response = ReadResponse<IResponseData>(text);
    } catch (const std::exception&) {
        CLog::Error(
            Text::Format("NetHtpp:协议号{0} 的响应不是合法的JSON Url={1}", HttpProtocolName(protocol), url));
        return;
    }
    CLog::Log(Text::Format("NetHttp:[{0}]收到服务器响应:[code={1}] Url={2}", protocol, response.code, url));
    // A code other than 0 is announced and reported, but the text still goes to the actions below,
    // so an action has to check the code itself if it matters.
    if (response.code != 0) {
        framework::MsgDispatcher::SendMessage(framework::GlobalEventType::HttpServerErrorCode,
                                              framework::MsgDispatcher::Args(response.code, response.msg));
        CLog::Warning(Text::Format("NetHtpp:错误的响应：协议ID[{0}]Code:{1} Msg:{2}",
                                   HttpProtocolName(protocol), response.code, response.msg));
        ReportHttpError(HttpProtocolName(protocol), response.code);
    }
    const auto actions = HttpNetAcion::GetResponseActions(protocol);
    // A protocol with no registered actions is normal: its answer is logged and otherwise ignored.
    if (!actions) return;
    // Each action gets the raw text and parses the record it needs. An exception from one leaves
    // the loop, and those after it do not run.
    for (const auto& action : *actions) action(text);
}

}  // namespace resources
