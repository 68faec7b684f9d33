#include "tests/support/LocalDataServer.h"

#include <algorithm>
#include <thread>

namespace testing_support {
namespace {

using nlohmann::json;

json Ok(json data) {
    return json{{"code", 0}, {"msg", "success"}, {"data", std::move(data)}};
}
json Failure(int code, const std::string& msg) {
    return json{{"code", code}, {"msg", msg}};
}

// The keys a request names, or none when it names none (then a protocol takes every key).
std::optional<std::vector<std::string>> Keys(const json& body) {
    if (!body.is_object() || !body.contains("keys")) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& key : body.at("keys")) keys.push_back(key.get<std::string>());
    return keys;
}

// {"data": {key: text}, "version": {key: version}} of the named keys that exist.
json DataAndVersions(const std::map<std::string, LocalDataServer::Entry>& store,
                     const std::optional<std::vector<std::string>>& keys) {
    json data = json::object();
    json versions = json::object();
    auto add = [&](const std::string& key, const LocalDataServer::Entry& entry) {
        data[key] = entry.json;
        versions[key] = entry.version;
    };
    if (!keys) {
        for (const auto& [key, entry] : store) add(key, entry);
    } else {
        for (const auto& key : *keys)
            if (auto found = store.find(key); found != store.end()) add(key, found->second);
    }
    return json{{"data", std::move(data)}, {"version", std::move(versions)}};
}

// Each key's text replaces the stored one under the next version (0 for a new key).
json Store(std::map<std::string, LocalDataServer::Entry>& store, const json& body) {
    json versions = json::object();
    for (const auto& [key, text] : body.at("Datas").items()) {
        auto found = store.find(key);
        const int version = found == store.end() ? 0 : found->second.version + 1;
        store[key] =
            LocalDataServer::Entry{text.is_string() ? text.get<std::string>() : text.dump(), version};
        versions[key] = version;
    }
    return json{{"version", std::move(versions)}};
}

void Erase(std::map<std::string, LocalDataServer::Entry>& store,
           const std::optional<std::vector<std::string>>& keys) {
    if (!keys) {
        store.clear();
        return;
    }
    for (const auto& key : *keys) store.erase(key);
}

}  // namespace

LocalDataServer::LocalDataServer() {
    Route("/sys/nowTime", &LocalDataServer::NowTime, false);
    Route("/auth/login", &LocalDataServer::Login, false);
    Route("/data/private/update", &LocalDataServer::UpdatePrivate, true);
    Route("/data/private/getall", &LocalDataServer::GetAllPrivate, true);
    Route("/data/private/get", &LocalDataServer::GetPrivate, true);
    Route("/data/private/delete", &LocalDataServer::DeletePrivate, true);
    Route("/data/visit/get", &LocalDataServer::Visit, true);
    Route("/data/public/update", &LocalDataServer::UpdatePublic, true);
    Route("/data/public/get", &LocalDataServer::GetPublic, true);
    Route("/data/public/delete", &LocalDataServer::DeletePublic, true);
    Route("/data/private/version", &LocalDataServer::Version, true);
    Route("/data/private/exists", &LocalDataServer::Exists, true);
    Route("/data/bind", &LocalDataServer::Bind, true);
    Route("/data/unreg", &LocalDataServer::Unregister, true);
}

LocalDataServer::~LocalDataServer() {
    Stop();
}

void LocalDataServer::Start() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    http_.Start();
}

void LocalDataServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    http_.Stop();
}

std::string LocalDataServer::BaseUrl() const {
    return http_.Url(kBasePath);
}

void LocalDataServer::Route(const std::string& path, Handler handler, bool needsToken) {
    auto answer = [this, path, handler, needsToken](const httplib::Request& request,
                                                    httplib::Response& response) {
        Answer(path, handler, needsToken, request, response);
    };
    http_.server().Get(std::string(kBasePath) + path, answer);
    http_.server().Post(std::string(kBasePath) + path, answer);
}

void LocalDataServer::Answer(const std::string& path, Handler handler, bool needsToken,
                             const httplib::Request& request, httplib::Response& response) {
    const std::string token = request.get_header_value("token");
    {
        std::lock_guard lock(mutex_);
        received_.push_back(
            Received{path, request.method, request.body, token, request.get_header_value("Content-Type")});
    }
    WaitForTurn();
    if (const auto fault = FaultFor(path)) {
        if (fault->httpStatus) {
            response.status = fault->httpStatus;
            response.set_content("server error", "text/plain");
        } else if (fault->nonJson) {
            response.set_content("<html>not json</html>", "text/html");
        } else {
            response.set_content(Failure(fault->code, fault->msg).dump(), "application/json");
        }
        return;
    }
    json answer;
    std::lock_guard lock(mutex_);
    const auto uid = UidOfToken(token);
    if (needsToken && !uid) {
        answer = Failure(kTokenInvalid, "token invalid");
    } else {
        try {
            const json body = request.body.empty() ? json() : json::parse(request.body);
            answer = (this->*handler)(request, body, uid.value_or(0));
        } catch (const std::exception& e) {
            answer = Failure(kBadRequest, e.what());
        }
    }
    response.set_content(answer.dump(), "application/json");
}

void LocalDataServer::WaitForTurn() {
    std::unique_lock lock(mutex_);
    const auto delay = delay_;
    released_.wait(lock, [this] { return !held_ || stopping_; });
    lock.unlock();
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
}

std::optional<LocalDataServer::Fault> LocalDataServer::FaultFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (auto found = faults_.find(path); found != faults_.end()) return found->second;
    if (auto found = faults_.find(""); found != faults_.end()) return found->second;
    return std::nullopt;
}

void LocalDataServer::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = std::move(fault);
}

void LocalDataServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void LocalDataServer::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

void LocalDataServer::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LocalDataServer::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

void LocalDataServer::SetNowTime(std::int64_t nowTime) {
    std::lock_guard lock(mutex_);
    nowTime_ = nowTime;
}

std::string LocalDataServer::AddUser(const std::string& userId, std::int64_t uid) {
    std::lock_guard lock(mutex_);
    accounts_[uid] = Account{userId, uid, {}, std::nullopt};
    if (uid >= nextUid_) nextUid_ = uid + 1;
    return NewToken(uid);
}

std::optional<std::int64_t> LocalDataServer::UidOf(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    for (const auto& [uid, account] : accounts_)
        if (account.userId == userId) return uid;
    return std::nullopt;
}

void LocalDataServer::SetPlayerData(std::int64_t uid, const std::string& key, const std::string& json,
                                    int version) {
    std::lock_guard lock(mutex_);
    private_[uid][key] = Entry{json, version};
}

std::optional<LocalDataServer::Entry> LocalDataServer::PlayerData(std::int64_t uid,
                                                                  const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto user = private_.find(uid);
    if (user == private_.end()) return std::nullopt;
    const auto found = user->second.find(key);
    if (found == user->second.end()) return std::nullopt;
    return found->second;
}

std::map<std::string, LocalDataServer::Entry> LocalDataServer::AllPlayerData(std::int64_t uid) const {
    std::lock_guard lock(mutex_);
    const auto user = private_.find(uid);
    return user == private_.end() ? std::map<std::string, Entry>() : user->second;
}

std::optional<LocalDataServer::Entry> LocalDataServer::CommonData(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = public_.find(key);
    if (found == public_.end()) return std::nullopt;
    return found->second;
}

std::optional<int> LocalDataServer::AccountState(std::int64_t uid) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(uid);
    return found == accounts_.end() ? std::nullopt : found->second.state;
}

std::vector<LocalDataServer::Received> LocalDataServer::Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<LocalDataServer::Received> LocalDataServer::RequestsTo(const std::string& path) const {
    std::vector<Received> result;
    for (auto& request : Requests())
        if (request.path == path) result.push_back(std::move(request));
    return result;
}

void LocalDataServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

std::optional<std::int64_t> LocalDataServer::UidOfToken(const std::string& token) const {
    const auto found = tokens_.find(token);
    if (token.empty() || found == tokens_.end()) return std::nullopt;
    return found->second;
}

std::string LocalDataServer::NewToken(std::int64_t uid) {
    const std::string token = "tk" + std::to_string(uid) + "x" + std::to_string(nextToken_++);
    tokens_[token] = uid;
    return token;
}

json LocalDataServer::NowTime(const httplib::Request&, const json&, std::int64_t) {
    return Ok(json{{"nowTime", nowTime_}});
}

// A user id seen for the first time makes a new player; a device id seen for the first time, a new device.
json LocalDataServer::Login(const httplib::Request&, const json& body, std::int64_t) {
    const std::string userId = body.at("userId").get<std::string>();
    if (userId.empty()) return Failure(kBadRequest, "userId is empty");
    const std::string device = body.value("deviceID", "");
    std::optional<std::int64_t> uid;
    for (const auto& [id, account] : accounts_)
        if (account.userId == userId) uid = id;
    const bool isNewPlayer = !uid;
    if (isNewPlayer) {
        uid = nextUid_++;
        accounts_[*uid] = Account{userId, *uid, {}, std::nullopt};
    }
    auto& devices = accounts_[*uid].devices;
    const bool isNewDevice = std::find(devices.begin(), devices.end(), device) == devices.end();
    if (isNewDevice) devices.push_back(device);
    return Ok(json{{"uid", *uid},
                   {"isNewPlayer", isNewPlayer},
                   {"isNewDevice", isNewDevice},
                   {"userId", userId},
                   {"token", NewToken(*uid)},
                   {"openId", "open-" + userId},
                   {"lobby", 1},
                   {"lobbyHost", "127.0.0.1"},
                   {"param", ""}});
}

json LocalDataServer::UpdatePrivate(const httplib::Request&, const json& body, std::int64_t uid) {
    return Ok(Store(private_[uid], body));
}

json LocalDataServer::GetAllPrivate(const httplib::Request&, const json&, std::int64_t uid) {
    return Ok(DataAndVersions(private_[uid], std::nullopt));
}

json LocalDataServer::GetPrivate(const httplib::Request&, const json& body, std::int64_t uid) {
    return Ok(DataAndVersions(private_[uid], Keys(body)));
}

json LocalDataServer::DeletePrivate(const httplib::Request&, const json& body, std::int64_t uid) {
    Erase(private_[uid], Keys(body));
    return Ok(json::object());
}

// Another player's data, named by "uid" in the query or the body.
json LocalDataServer::Visit(const httplib::Request& request, const json& body, std::int64_t) {
    std::int64_t other = 0;
    if (request.has_param("uid"))
        other = std::stoll(request.get_param_value("uid"));
    else if (body.is_object() && body.contains("uid"))
        other = body.at("uid").get<std::int64_t>();
    else
        return Failure(kBadRequest, "uid is missing");
    return Ok(DataAndVersions(private_[other], Keys(body)));
}

json LocalDataServer::UpdatePublic(const httplib::Request&, const json& body, std::int64_t) {
    return Ok(Store(public_, body));
}

json LocalDataServer::GetPublic(const httplib::Request&, const json& body, std::int64_t) {
    return Ok(DataAndVersions(public_, Keys(body)));
}

json LocalDataServer::DeletePublic(const httplib::Request&, const json& body, std::int64_t) {
    Erase(public_, Keys(body));
    return Ok(json::object());
}

json LocalDataServer::Version(const httplib::Request&, const json& body, std::int64_t uid) {
    return Ok(json{{"version", DataAndVersions(private_[uid], Keys(body)).at("version")}});
}

json LocalDataServer::Exists(const httplib::Request&, const json&, std::int64_t uid) {
    return Ok(json{{"uid", uid}, {"exists", !private_[uid].empty()}});
}

// Binds an account's user id to the guest's uid, so that the account keeps the guest's data.
json LocalDataServer::Bind(const httplib::Request&, const json& body, std::int64_t) {
    const std::string userId = body.at("userId").get<std::string>();
    const std::int64_t guestUid = body.at("guestUid").get<std::int64_t>();
    if (userId.empty() || !accounts_.count(guestUid)) return Failure(kBadRequest, "no such guest");
    accounts_[guestUid].userId = userId;
    return Ok(json{{"uid", guestUid}, {"userId", userId}, {"token", NewToken(guestUid)}});
}

// Mode 1 unregisters the account (state 2, pending removal); mode 0 takes that back (state 0).
json LocalDataServer::Unregister(const httplib::Request&, const json& body, std::int64_t uid) {
    const int mode = body.at("mode").get<int>();
    const int state = mode == 1 ? 2 : 0;
    accounts_[uid].state = state;
    return Ok(json{{"timeUnReg", mode == 1 ? nowTime_ : 0},
                   {"uid", uid},
                   {"state", state},
                   {"userId", accounts_[uid].userId}});
}

}  // namespace testing_support
