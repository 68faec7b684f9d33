#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameworkEventArgs.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "resources/HttpResponseRecords.h"
#include "resources/IProtocolVerify.h"
#include "resources/IRequesData.h"

namespace resources {

// The client of the game's data servers: turns a protocol number and a request record into a web request,
// batches player-data uploads over a few frames and hands every answer's text to its protocol's response
// actions. It never retries. The login token goes with requests to the data server alone, and nothing of a
// body, an answer or the token reaches the log.
class HttpManager final : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "HttpManager";
    static constexpr int kUploadFrames = 3;

    // The client on the object "HttpManager", made when there is none.
    static HttpManager& Instance();

    bool IsInited = false;

    // Arms the client: the base address (when not empty), the protocols' addresses, the verifier and the
    // default response actions. Nothing happens while it is armed already.
    void Init(const std::string& baseUrl, std::shared_ptr<IProtocolVerify> verifier);
    // Disarms it: the added addresses and every response action go; the fixed addresses stay.
    void Dispose();

    // The one send path; a null request is sent as a GET without a body.
    void Send(int protocol, const IRequesData* request);
    void RequestServerTime();
    void RequestUserIsExists();
    void RequestGameDataVer(const std::vector<std::string>& keys);
    // The versions of every data manager that takes part in the sync.
    void RequestAllGameDataVer();
    void RequestGameData(const std::vector<std::string>& keys);
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                 std::int64_t guestUid);
    void RequestUploadGameData(const std::map<std::string, std::string>& datas);
    // Queues one key for the batched upload: sent with every key queued meanwhile, each with its latest
    // text, on the fourth frame after the first one.
    void RequestUploadGameData(const std::string& key, const std::string& json);

    // Later requests to the data server carry the answer's token in the header "token".
    void SetToken(const ResponseLoginInfo& login);
    bool HasToken() const { return !token_.empty(); }

    void Update() override;

private:
    bool VerifyRequest(int protocol, const IRequesData* request) const;
    void OnWebRequestResult(int status, const framework::GameFrameworkEventArgs& args);
    void OnResponse(int protocol, const std::string& url, const std::string& text);

    std::shared_ptr<IProtocolVerify> verifier_;
    std::map<std::string, std::string> pendingUploads_;
    bool uploadPending_ = false;
    int uploadCountdown_ = kUploadFrames;
    std::string token_;

    static inline platform::Ref<HttpManager> instance_;
};

}  // namespace resources
