#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LocalHttpServer.h"

namespace testing_support {

// The game's data server on 127.0.0.1, for tests: every protocol of the data servers under "/mini-data",
// with the data in memory. Every protocol but the server time and the login wants the "token" header of a
// login (or a bind); without one it answers code 1006. Tests can make it fail, answer late, hold its answers,
// answer text that is not JSON, or answer a code of their choice, and read back what it received.
class LocalDataServer {
public:
    static constexpr const char* kBasePath = "/mini-data";
    static constexpr int kTokenInvalid = 1006;
    static constexpr int kBadRequest = 1002;

    // How to answer the requests of one protocol path (or of every path).
    struct Fault {
        int httpStatus = 0;    // answer this HTTP status with a plain body
        bool nonJson = false;  // answer 200 with a body that is not JSON
        int code = 0;          // answer 200 with {"code": code, "msg": msg} and no data
        std::string msg = "error";
    };

    struct Received {
        std::string path;  // after the base path, e.g. "/data/private/get"
        std::string method;
        std::string body;
        std::string token;  // the "token" header, empty when there was none
        std::string contentType;
    };

    struct Entry {
        std::string json;
        int version = 0;
    };

    LocalDataServer();
    ~LocalDataServer();
    LocalDataServer(const LocalDataServer&) = delete;
    LocalDataServer& operator=(const LocalDataServer&) = delete;

    // Serves at a free port; Stop (or the destructor) lets every held answer go first.
    void Start();
    void Stop();
    // "http://127.0.0.1:<port>/mini-data".
    std::string BaseUrl() const;
    // The address of one protocol path.
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    // Faults apply to one path ("" for every path) until cleared.
    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    // Every answer waits this long.
    void SetDelay(std::chrono::milliseconds delay);
    // While held, answers wait until Release.
    void Hold();
    void Release();

    // Accounts and data.
    void SetNowTime(std::int64_t nowTime);
    // A user as a login would make it; answers its token.
    std::string AddUser(const std::string& userId, std::int64_t uid);
    std::optional<std::int64_t> UidOf(const std::string& userId) const;
    void SetPlayerData(std::int64_t uid, const std::string& key, const std::string& json, int version);
    std::optional<Entry> PlayerData(std::int64_t uid, const std::string& key) const;
    std::map<std::string, Entry> AllPlayerData(std::int64_t uid) const;
    std::optional<Entry> CommonData(const std::string& key) const;
    // The state of an unregistered account, none while it is registered.
    std::optional<int> AccountState(std::int64_t uid) const;

    // What arrived, in order of arrival.
    std::vector<Received> Requests() const;
    std::vector<Received> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    struct Account {
        std::string userId;
        std::int64_t uid = 0;
        std::vector<std::string> devices;
        std::optional<int> state;
    };
    using Handler = nlohmann::json (LocalDataServer::*)(const httplib::Request&, const nlohmann::json& body,
                                                        std::int64_t uid);

    void Route(const std::string& path, Handler handler, bool needsToken);
    void Answer(const std::string& path, Handler handler, bool needsToken, const httplib::Request& request,
                httplib::Response& response);
    void WaitForTurn();
    std::optional<Fault> FaultFor(const std::string& path) const;
    std::optional<std::int64_t> UidOfToken(const std::string& token) const;
    std::string NewToken(std::int64_t uid);

    nlohmann::json NowTime(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Login(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json UpdatePrivate(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json GetAllPrivate(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json GetPrivate(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json DeletePrivate(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Visit(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json UpdatePublic(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json GetPublic(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json DeletePublic(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Version(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Exists(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Bind(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);
    nlohmann::json Unregister(const httplib::Request&, const nlohmann::json& body, std::int64_t uid);

    LocalHttpServer http_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    bool stopping_ = false;
    std::chrono::milliseconds delay_{0};
    std::map<std::string, Fault> faults_;
    std::vector<Received> received_;
    std::int64_t nowTime_ = 1700000000000;
    std::int64_t nextUid_ = 100001;
    int nextToken_ = 1;
    std::map<std::string, std::int64_t> tokens_;
    std::map<std::int64_t, Account> accounts_;
    std::map<std::int64_t, std::map<std::string, Entry>> private_;
    std::map<std::string, Entry> public_;
};

}  // namespace testing_support
