/*
 * Runs the HTTP client against local servers and checks both ends: the request the server
 * recorded, and the messages, log lines, reports and model calls that the answer caused on the
 * client. Most tests take an initialised client from the fixture, send by protocol number or
 * through a named request method, then pump frames until a message, a log line or a count of
 * answers shows that the exchange is over. Addresses, response actions and the request queue are
 * reached through static calls and singletons, so the state a test sets up there is shared by all
 * the code it exercises. Tests that need their own base address or verifier go to the singleton
 * directly, because the first Init is the one that counts.
 */
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "resources/HttpProtocolType.h"
#include "resources/HttpRequestRecords.h"
#include "resources/HttpResponseRecords.h"
#include "resources/ServerResponseActions.h"
#include "resources/WebRequestManager.h"
#include "tests/resources/ServerFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using framework::GlobalEventType;
using nlohmann::json;
using resources::HttpManager;
using resources::HttpNetAcion;
using resources::HttpProtocolType;
using resources::HttpUrl;

// Send, the address table and the action table take plain ints, and a scoped enum does not convert
// to one by itself.
int P(HttpProtocolType protocol) {
    return static_cast<int>(protocol);
}

// Deleters that let unique_ptr own OpenSSL objects, so a failed ASSERT that leaves the test early
// still frees them.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that signs itself, which no trust store knows.
std::unique_ptr<X509, CertificateFree> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    // The version field counts from zero, so 2 marks an X.509 v3 certificate.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Both times are offsets in seconds from now: valid at once and for one hour, so expiry cannot
    // be what makes the client refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    // This pointer belongs to the certificate and must not be freed; the entry added through it
    // changes the certificate's subject in place.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject, together with signing by the certificate's own key, is what makes
    // it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers the fields set above; changing one
    // afterwards would invalidate it.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

// Adds to the shared server fixture a wait for complete exchanges, for tests that have no single
// message to wait for.
class HttpManagerTest : public resources_tests::ServerFixture {
protected:
    // Runs frames until the server has answered this many requests and the client has seen the answers.
    bool RunUntilAnswered(std::size_t count) {
        // All three conditions are needed. The idle queue alone would also hold before a request
        // has left, and the server's count alone can be reached while the client is still handling
        // the answer.
        return RunUntil([&] {
            auto& requests = resources::WebRequestManager::Instance();
            return server.Requests().size() >= count && requests.WorkingAgentCount() == 0 &&
                   requests.WaitingTaskCount() == 0;
        });
    }
    json LastBody(const std::string& path) {
        const auto received = server.RequestsTo(path);
        if (received.empty() || received.back().body.empty()) return json();
        return json::parse(received.back().body);
    }
};

// Each protocol's request as the server sees it, and what its answer does on the client.
TEST_F(HttpManagerTest, EveryProtocolSendsItsShapeAndActsOnItsAnswer) {
    auto& client = Client();
    LogIn("player-1", 500);
    // The last argument is the stored version. Two models are seeded so that a request for several
    // keys has more than one answer to return.
    server.SetPlayerData(500, "GameModel", R"({"gold":7})", 4);
    server.SetPlayerData(500, "IapModel", R"({"paid":true})", 2);
    server.SetNowTime(1234567890123);
    server.AddUser("guest", 501);
    // RequestAllGameDataVer takes no keys; the "all versions" case expects exactly these two names
    // in its body.
    models->states = {{"GameModel", ""}, {"IapModel", ""}};

    struct Case {
        std::string name;
        std::function<void()> send;
        std::string path;
        std::string method;
        json body;  // null for none
        std::function<void()> check;
    };
    resources::RequestLogin login;
    login.userId = "player-2";
    login.deviceID = "device-9";
    login.channel = "test";
    resources::LoginOutData unregister;
    // Mode 1 is what the request carries; the answer and the server's account state are both
    // expected to become 2, so the two numbers are not meant to match.
    unregister.mode = 1;
    unregister.userId = "player-1";
    resources::RequestSendGameData common;
    common.Datas = {{"Board", "[1,2]"}};
    resources::RequestList commonKeys;
    commonKeys.keys = {"Board"};

    const std::vector<Case> cases = {
        {"server time", [&] { client.RequestServerTime(); }, "/sys/nowTime", "GET", json(),
         [&] {
             // The size is asserted before element 0 is read. Messages are not cleared between the
             // cases, so a size of 1 also says that no earlier case announced a server time.
             ASSERT_EQ(Messages(GlobalEventType::ReceiveServerTime).size(), 1u);
             // any_cast needs the exact stored type: a value sent as another integer type would
             // throw here instead of converting.
             EXPECT_EQ(std::any_cast<std::int64_t>(Messages(GlobalEventType::ReceiveServerTime)[0]->at(0)),
                       1234567890123);
             EXPECT_EQ(models->serverTimes, (std::vector<std::int64_t>{1234567890123}));
         }},
        {"upload",
         [&] {
             client.RequestUploadGameData({{"GameModel", R"({"gold":8})"}});
         },
         "/data/private/update", "POST", json{{"Datas", {{"GameModel", R"({"gold":8})"}}}}, [&] {}},
        {"get all", [&] { client.Send(P(HttpProtocolType::GetAllPlayerData), nullptr); },
         "/data/private/getall", "GET", json(), [&] {}},
        {"get",
         [&] {
             client.RequestGameData({"GameModel", "IapModel"});
         },
         "/data/private/get", "POST", json{{"keys", {"GameModel", "IapModel"}}},
         [&] {
             // GameModel holds 8, not the seeded 7, because the "upload" case ran before; IapModel
             // still has its seeded text.
             EXPECT_EQ(models->received,
                       (std::vector<std::pair<std::string, std::string>>{{"GameModel", R"({"gold":8})"},
                                                                         {"IapModel", R"({"paid":true})"}}));
         }},
        {"version",
         [&] {
             client.RequestGameDataVer({"GameModel", "Missing"});
         },
         "/data/private/version", "POST", json{{"keys", {"GameModel", "Missing"}}}, [&] {}},
        {"all versions", [&] { client.RequestAllGameDataVer(); }, "/data/private/version", "POST",
         json{{"keys", {"GameModel", "IapModel"}}}, [&] {}},
        {"exists", [&] { client.RequestUserIsExists(); }, "/data/private/exists", "GET", json(), [&] {}},
        {"public update", [&] { client.Send(P(HttpProtocolType::UploadCommonData), &common); },
         "/data/public/update", "POST", json{{"Datas", {{"Board", "[1,2]"}}}},
         [&] { EXPECT_EQ(server.CommonData("Board").value().json, "[1,2]"); }},
        {"public get", [&] { client.Send(P(HttpProtocolType::GetCommonData), &commonKeys); },
         "/data/public/get", "POST", json{{"keys", {"Board"}}}, [&] {}},
        {"public delete", [&] { client.Send(P(HttpProtocolType::DeleteCommonData), nullptr); },
         "/data/public/delete", "GET", json(), [&] { EXPECT_FALSE(server.CommonData("Board")); }},
        {"bind", [&] { client.RequestCutoverLoginData("account-1", "guest", 501); }, "/data/bind", "POST",
         json{{"userId", "account-1"}, {"guestUserId", "guest"}, {"guestUid", 501}},
         [&] {
             // This message carries the whole answer as text, so the uid has to be dug out of its
             // data object, unlike the login message, which carries a parsed record.
             ASSERT_EQ(Messages(GlobalEventType::ServerBindOver).size(), 1u);
             const auto text =
                 std::any_cast<std::string>(Messages(GlobalEventType::ServerBindOver)[0]->at(0));
             EXPECT_EQ(json::parse(text)["data"]["uid"], 501);
             EXPECT_EQ(server.UidOf("account-1"), 501);
         }},
        {"unregister", [&] { client.Send(P(HttpProtocolType::LoginOut), &unregister); }, "/data/unreg",
         "POST", json{{"mode", 1}, {"userId", "player-1"}},
         [&] {
             ASSERT_EQ(Messages(GlobalEventType::ReceiveLoginOut).size(), 1u);
             EXPECT_EQ(std::any_cast<int>(Messages(GlobalEventType::ReceiveLoginOut)[0]->at(0)), 2);
             EXPECT_EQ(server.AccountState(500), 2);
         }},
        {"delete", [&] { client.Send(P(HttpProtocolType::DeletePlayerData), nullptr); },
         "/data/private/delete", "GET", json(), [&] { EXPECT_TRUE(server.AllPlayerData(500).empty()); }},
        {"login", [&] { client.Send(P(HttpProtocolType::Login), &login); }, "/auth/login", "POST",
         json(login.ToJson()),
         [&] {
             ASSERT_EQ(Messages(GlobalEventType::ReceiveLogin).size(), 1u);
             const auto data = std::any_cast<resources::ResponseLoginInfo::Data>(
                 Messages(GlobalEventType::ReceiveLogin)[0]->at(0));
             EXPECT_EQ(data.userId, "player-2");
             // The server was never given player-2 or device-9 in this test, so both count as new.
             EXPECT_TRUE(data.isNewPlayer);
             EXPECT_TRUE(data.isNewDevice);
             EXPECT_EQ(data.uid, server.UidOf("player-2"));
             EXPECT_FALSE(data.token.empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded requests are dropped before each case so that index 0 below belongs to this
        // case and not to a follow-up of the one before.
        server.ClearRequests();
        c.send();
        ASSERT_TRUE(RunUntilAnswered(1));
        // An answer may lead to further requests (versions lead to downloads): the first one is the case's.
        const auto received = server.Requests();
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received[0].path, c.path);
        EXPECT_EQ(received[0].method, c.method);
        // An empty body is compared as JSON null, which is how the table marks a request without
        // one; parsing an empty text would throw.
        EXPECT_EQ(received[0].body.empty() ? json() : json::parse(received[0].body), c.body);
        EXPECT_EQ(received[0].contentType, "application/json;charset=UTF-8");
        // A failing ASSERT inside a check returns from that lambda only, so the loop goes on with
        // the next case.
        c.check();
    }
    // Checked once for the whole table: one error code or transport error in any case would still
    // be in the message list here.
    EXPECT_TRUE(Messages(GlobalEventType::HttpServerErrorCode).empty());
    EXPECT_TRUE(Messages(GlobalEventType::HttpWebRequestError).empty());
}

// The server's answer to a visit without a uid is an error code; every non-zero code is announced the same
// way, and the protocol's actions still run.
TEST_F(HttpManagerTest, EveryNonZeroCodeIsAnnounced) {
    auto& client = Client();
    LogIn("player-1", 500);
    struct Case {
        HttpProtocolType protocol;
        std::string path;
        int code;
        std::string actionError;  // the action's own error line, when it reads a record
    };
    const std::vector<Case> cases = {
        {HttpProtocolType::ServerTime, "/sys/nowTime", 1006, "ServerTimeNetAction错误1006"},
        {HttpProtocolType::Login, "/auth/login", 5, "LoginNetAction错误5"},
        {HttpProtocolType::UpLoadPlayerData, "/data/private/update", 7, "UpLoadPlayerDataNetAction错误7"},
        {HttpProtocolType::GetAllPlayerData, "/data/private/getall", 1006, ""},
        {HttpProtocolType::GetPlayerData, "/data/private/get", 9, "GetPlayerDataNetAction错误9"},
        {HttpProtocolType::DeletePlayerData, "/data/private/delete", 1006, ""},
        {HttpProtocolType::GetOtherPlayerData, "/data/visit/get", 1002, ""},
        {HttpProtocolType::UploadCommonData, "/data/public/update", 1006, ""},
        {HttpProtocolType::GetCommonData, "/data/public/get", 1006, ""},
        {HttpProtocolType::DeleteCommonData, "/data/public/delete", 1006, ""},
        {HttpProtocolType::Version, "/data/private/version", 11, ""},
        {HttpProtocolType::UserIsExists, "/data/private/exists", 1006, ""},
        {HttpProtocolType::CutoverLogin, "/data/bind", 12, "ReceiveCutoverLoginData错误12"},
        {HttpProtocolType::LoginOut, "/data/unreg", 5, "LoginOutNetActionc错误5"},
    };
    resources::RequestSendGameData upload;
    resources::RequestList keys;
    resources::CutoverLoginData bind;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Messages, reports and recorded requests start empty for each protocol, so index 0 and
        // the count of 1 below refer to this case alone.
        messages.clear();
        reports->reports.clear();
        server.ClearRequests();
        // The last two values are the code and text the server answers with. For code 5 on the
        // login path, the client must announce 5 and "refused", and the login action must log its
        // own line ending in 5.
        server.SetFault(c.path, {0, false, c.code, "refused"});
        const resources::IRequesData* request = nullptr;
        // These three protocols have a rule that refuses a missing record, so they need one of the
        // right type to reach the server. An empty record is enough, since the server's answer is
        // forced anyway.
        if (c.protocol == HttpProtocolType::UpLoadPlayerData) request = &upload;
        if (c.protocol == HttpProtocolType::Version) request = &keys;
        if (c.protocol == HttpProtocolType::CutoverLogin) request = &bind;
        client.Send(P(c.protocol), request);
        ASSERT_TRUE(RunUntilMessage(GlobalEventType::HttpServerErrorCode));
        // The arguments are copied out, so they do not depend on the list that Messages returned.
        const auto args = *Messages(GlobalEventType::HttpServerErrorCode)[0];
        EXPECT_EQ(std::any_cast<int>(args.at(0)), c.code);
        EXPECT_EQ(std::any_cast<std::string>(args.at(1)), "refused");
        EXPECT_TRUE(Logged("NetHtpp:错误的响应：协议ID[" + resources::HttpProtocolName(P(c.protocol)) +
                           "]Code:" + std::to_string(c.code) + " Msg:refused"));
        // The report puts the protocol's name under login_uid, so that key does not hold a user id
        // here.
        ASSERT_EQ(reports->Of("login_nethttperror").size(), 1u);
        EXPECT_EQ(
            reports->Of("login_nethttperror")[0],
            (json{{"login_uid", resources::HttpProtocolName(P(c.protocol))}, {"login_errorcode", c.code}}));
        if (!c.actionError.empty()) {
            EXPECT_TRUE(Logged(c.actionError));
        }
    }
    // The list was last cleared before the unregistration, so that case must stay last for this to
    // find its message. A refused unregistration still goes out to listeners, with -1 in place of
    // an account state.
    EXPECT_EQ(std::any_cast<int>(Messages(GlobalEventType::ReceiveLoginOut).at(0)->at(0)), -1);
    EXPECT_TRUE(Messages(GlobalEventType::ReceiveServerTime).empty());
    EXPECT_TRUE(Messages(GlobalEventType::ReceiveLogin).empty());
}

TEST_F(HttpManagerTest, ATransportFailureIsAnnouncedAndNoActionRuns) {
    auto& client = Client();
    // An HTTP status of 500 counts as a transport failure: the answer's code is not looked at, and
    // HttpWebRequestError goes out instead of HttpServerErrorCode.
    server.SetFault("/sys/nowTime", {500, false, 0, ""});
    client.RequestServerTime();
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::HttpWebRequestError));
    const auto args = *Messages(GlobalEventType::HttpWebRequestError)[0];
    const auto error = std::any_cast<std::string>(args.at(0));
    EXPECT_NE(error.find("500"), std::string::npos) << error;
    EXPECT_EQ(std::any_cast<std::string>(args.at(1)), server.Url("/sys/nowTime"));
    // A transport failure has no code of its own, so the report carries the fixed -9999, with the
    // error text under login_uid.
    EXPECT_EQ(reports->Of("login_nethttperror").at(0),
              (json{{"login_uid", error}, {"login_errorcode", -9999}}));
    EXPECT_TRUE(Logged("NetHtpp:协议号ServerTime 请求错误:" + error + " Url=" + server.Url("/sys/nowTime")));
    EXPECT_TRUE(Messages(GlobalEventType::ReceiveServerTime).empty());
    EXPECT_TRUE(models->serverTimes.empty());
}

TEST_F(HttpManagerTest, AnAnswerThatIsNotJsonRunsNoAction) {
    auto& client = Client();
    server.SetFault("/sys/nowTime", {0, true, 0, ""});
    int ran = 0;
    // Setting an action appends to the protocol's list, so this counter stands beside the action
    // that Init registered and shows whether the list was run at all.
    HttpNetAcion::SetResponseActcion(P(HttpProtocolType::ServerTime), [&](const std::string&) { ++ran; });
    client.RequestServerTime();
    ASSERT_TRUE(RunUntil([&] { return Logged("的响应不是合法的JSON"); }));
    // A few more frames give a late action the chance to run; a count of 0 right after the log
    // line would prove less.
    RunFrames(3);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(Messages(GlobalEventType::ReceiveServerTime).empty());
    EXPECT_TRUE(Messages(GlobalEventType::HttpServerErrorCode).empty());
}

TEST_F(HttpManagerTest, RequestsBreakingTheProtocolRulesAreNotSent) {
    auto& client = Client();
    // A valid record of the wrong type: the rules look at which record a protocol is given, not
    // just at whether there is one.
    resources::RequestLogin wrong;
    client.Send(P(HttpProtocolType::UpLoadPlayerData), nullptr);
    client.Send(P(HttpProtocolType::Version), &wrong);
    client.Send(P(HttpProtocolType::CutoverLogin), &wrong);
    // The log gives the record's type name, or null without one, and the protocol's number: 4 for
    // the upload, 12 for the versions, 14 for the bind.
    EXPECT_TRUE(Logged("NetHtpp:[null]请求数据不合法协议号[4]的规则"));
    EXPECT_TRUE(Logged("NetHtpp:[RequestLogin]请求数据不合法协议号[12]的规则"));
    EXPECT_TRUE(Logged("NetHtpp:[RequestLogin]请求数据不合法协议号[14]的规则"));
    // No frame has run yet, so an empty queue shows that Send refused the requests itself instead
    // of queuing them to fail later.
    EXPECT_EQ(resources::WebRequestManager::Instance().WaitingTaskCount(), 0);

    // A protocol without a rule takes any record; a missing one is a GET.
    client.Send(P(HttpProtocolType::ServerTime), nullptr);
    ASSERT_TRUE(RunUntilAnswered(1));
    EXPECT_EQ(server.Requests().at(0).method, "GET");
}

TEST_F(HttpManagerTest, AHostVerifierMayAcceptWhatTheRulesRefuse) {
    struct AcceptAll final : resources::IProtocolVerify {
        bool VerifyProtocolByRequestData(int, const resources::IRequesData*) override { return true; }
    };
    auto& client = HttpManager::Instance();
    // Uses the singleton directly, since the verifier is passed to Init and a client that is
    // already initialised would ignore it.
    client.Init(server.BaseUrl(), std::make_shared<AcceptAll>());
    LogIn("player-1", 500);
    // Without a record this protocol breaks the built-in rule, so the request reaching the server
    // shows that the given verifier replaces the rules instead of adding to them.
    client.Send(P(HttpProtocolType::Version), nullptr);
    ASSERT_TRUE(RunUntilAnswered(1));
    EXPECT_EQ(server.Requests().at(0).path, "/data/private/version");
}

TEST_F(HttpManagerTest, WithoutInitNoProtocolHasAnAddress) {
    auto& client = HttpManager::Instance();
    // Addresses are registered by Init, so until then Send finds none for the numbers 1 to 15,
    // logs that and queues nothing.
    for (int protocol = 1; protocol <= 15; ++protocol) {
        client.Send(protocol, nullptr);
        EXPECT_TRUE(Logged("NetHtpp:协议号[" + std::to_string(protocol) + "]对应的URL为空")) << protocol;
    }
    EXPECT_EQ(resources::WebRequestManager::Instance().WaitingTaskCount(), 0);
    // Init arms it once; a second Init changes nothing.
    client.Init(server.BaseUrl(), nullptr);
    // The second base address must not replace the first, so Login still resolves under the
    // fixture's server below.
    client.Init("http://127.0.0.1:1/other", nullptr);
    EXPECT_EQ(HttpUrl::GetUrl(P(HttpProtocolType::Login)), server.Url("/auth/login"));
    // Actions are appended, so a second registration would show up here as a size of 2.
    EXPECT_EQ(HttpNetAcion::GetResponseActions(P(HttpProtocolType::Login))->size(), 1u);
    // Dispose takes back the response actions and the initialised flag but leaves the address
    // table, as the last check shows.
    client.Dispose();
    EXPECT_FALSE(client.IsInited);
    EXPECT_FALSE(HttpNetAcion::GetResponseActions(P(HttpProtocolType::Login)));
    EXPECT_EQ(HttpUrl::GetUrl(P(HttpProtocolType::Login)), server.Url("/auth/login"));
}

TEST_F(HttpManagerTest, AddedAddressesKeepTheFirstDefinition) {
    HttpUrl::SetBaseUrl("http://host/mini-data");
    HttpUrl::AddUrl(P(HttpProtocolType::Heart), "/heart", true);
    HttpUrl::AddUrl(P(HttpProtocolType::Heart), "http://elsewhere/heart", false);
    HttpUrl::AddUrl(40, "http://elsewhere/forty", false);
    EXPECT_TRUE(Logged("重复定义的协议Url1"));
    EXPECT_EQ(HttpUrl::GetUrl(1), "http://host/mini-data/heart");
    EXPECT_EQ(HttpUrl::GetUrl(40), "http://elsewhere/forty");
    // An unknown number gives an empty result, which callers must test before using the address.
    EXPECT_FALSE(HttpUrl::GetUrl(41));
    HttpUrl::ClearUrls();
    EXPECT_FALSE(HttpUrl::GetUrl(1));
}

TEST(HttpUrlTest, OnlyAddressesUnderTheBaseBelongToTheDataServer) {
    resources::HttpUrl::SetBaseUrl("http://host:80/mini-data");
    struct Case {
        const char* url;
        bool dataServer;
    };
    for (const Case& c :
         {Case{"http://host:80/mini-data", true}, Case{"http://host:80/mini-data/sys/nowTime", true},
          Case{"http://host:80/mini-data?x=1", true}, Case{"http://host:80/mini-database/x", false},
          Case{"http://host:8080/mini-data/x", false}, Case{"http://other/mini-data/x", false},
          Case{"http://host:80/", false}})
        EXPECT_EQ(resources::HttpUrl::IsDataServerUrl(c.url), c.dataServer) << c.url;
    // This test has no fixture to clean up after it, and the base address is static, so it would
    // otherwise stay set for later tests.
    resources::HttpUrl::Reset();
}

// Three uploads of one frame for A, B, A: one request on the fourth frame, A with the third call's text.
TEST_F(HttpManagerTest, UploadsOfAFewFramesGoTogether) {
    auto& client = Client();
    LogIn("player-1", 500);
    RunFrames(2);
    client.RequestUploadGameData("A", R"({"v":1})");
    client.RequestUploadGameData("B", R"({"v":2})");
    client.RequestUploadGameData("A", R"({"v":3})");
    auto& requests = resources::WebRequestManager::Instance();
    // Uploads are held for a few frames to be merged, so nothing may be in flight during the first
    // three.
    for (int frame = 1; frame <= 3; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(requests.GetAllWebRequestInfos().empty()) << "frame " << frame;
    }
    RunFrames(1);
    EXPECT_EQ(requests.GetAllWebRequestInfos().size(), 1u);
    // The first batch has already left, so C cannot join it and opens a second one.
    client.RequestUploadGameData("C", R"({"v":4})");
    ASSERT_TRUE(RunUntilAnswered(2));
    const auto uploads = server.RequestsTo("/data/private/update");
    ASSERT_EQ(uploads.size(), 2u);
    // The two batches travel at once, so the server may see either first.
    std::vector<json> bodies{json::parse(uploads[0].body), json::parse(uploads[1].body)};
    // Both lists are sorted by JSON value so that the comparison does not depend on arrival order.
    std::sort(bodies.begin(), bodies.end());
    std::vector<json> expected{json{{"Datas", {{"A", R"({"v":3})"}, {"B", R"({"v":2})"}}}},
                               json{{"Datas", {{"C", R"({"v":4})"}}}}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bodies, expected);
    // The second A replaced the first inside the batch, so the server stores v 3 and was never
    // sent v 1.
    EXPECT_EQ(server.PlayerData(500, "A").value().json, R"({"v":3})");
}

// The token goes with requests to the data server only; neither it nor a body nor an answer reaches the log.
TEST_F(HttpManagerTest, TheTokenGoesToTheDataServerAlone) {
    testing_support::LocalHttpServer other;
    std::vector<std::string> otherTokens;
    // The handler runs on the server's own thread, so its writes and the test's polling both take
    // this lock.
    std::mutex mutex;
    other.server().Get("/ping", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        // A missing header reads as an empty string, so the check below also covers a request sent
        // with no token header.
        otherTokens.push_back(request.get_header_value("token"));
        response.set_content(R"({"code":0,"msg":""})", "application/json");
    });
    other.Start();
    auto& client = Client();
    // Registered as a complete URL outside the base address, so protocol 30 goes through the same
    // client without belonging to the data server.
    HttpUrl::AddUrl(30, other.Url("/ping"), false);
    resources::RequestLogin login;
    login.userId = "player-9";
    // The phone number is a marker: it travels in the login body, so finding it in a log line
    // below would mean that a body was logged.
    login.phone = "5550100";
    client.Send(P(HttpProtocolType::Login), &login);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::ReceiveLogin));
    EXPECT_TRUE(client.HasToken());
    const auto token =
        std::any_cast<resources::ResponseLoginInfo::Data>(Messages(GlobalEventType::ReceiveLogin)[0]->at(0))
            .token;

    // Drops the login request, so that the first recorded one below is the server time request
    // that has to carry the token.
    server.ClearRequests();
    client.RequestServerTime();
    client.Send(30, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(mutex);
        return !otherTokens.empty() && !Messages(GlobalEventType::ReceiveServerTime).empty();
    }));
    EXPECT_EQ(server.Requests().at(0).token, token);
    EXPECT_EQ(otherTokens.at(0), "");
    // The token must not sit in the headers shared by all requests, since those would accompany a
    // request to any host.
    EXPECT_FALSE(resources::WebRequestManager::Instance().RequestHeaders());
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("5550100"), std::string::npos) << line;
    }
    // The line announcing the token is still expected; the loop above has shown that its value is
    // not in it.
    EXPECT_TRUE(Logged("Login:设置token："));
    // The handler refers to the token list and the mutex, which are declared after this server and
    // so destroyed before it; stopping first keeps it from touching them.
    other.Stop();
}

// Certificates are verified: a data server whose certificate nobody vouches for gets no request, and so no
// token.
TEST_F(HttpManagerTest, AnHttpsDataServerMustProveItself) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    ASSERT_TRUE(key);
    auto certificate = SelfSigned(key.get());
    httplib::SSLServer tls(certificate.get(), key.get());
    ASSERT_TRUE(tls.is_valid());
    // Atomic because the handler would count on a server thread while the test reads it on its
    // own.
    std::atomic<int> hits{0};
    tls.Get("/mini-data/sys/nowTime", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        response.set_content(R"({"code":0,"msg":"","data":{"nowTime":1}})", "application/json");
    });
    // Binding comes before the thread starts because the chosen port is needed for the base
    // address.
    const int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { tls.listen_after_bind(); });
    // Taken directly instead of from the fixture, because the base address has to be the https
    // one.
    auto& client = HttpManager::Instance();
    client.Init("https://127.0.0.1:" + std::to_string(port) + "/mini-data", nullptr);
    resources::ResponseLoginInfo login;
    login.data.token = "secret-token";
    // This server has no login route, so the token is planted by hand; the client then has one it
    // could give away.
    client.SetToken(login);
    client.RequestServerTime();
    // The result is kept instead of asserted here: a failed ASSERT would return with the thread
    // still joinable, and destroying such a thread ends the whole program.
    const bool failed = RunUntilMessage(GlobalEventType::HttpWebRequestError);
    tls.stop();
    serving.join();
    ASSERT_TRUE(failed);
    const auto error = std::any_cast<std::string>(Messages(GlobalEventType::HttpWebRequestError)[0]->at(0));
    // Looking for the word certificate tells a refused certificate from other failures, such as a
    // connection that could not be made.
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(Messages(GlobalEventType::ReceiveServerTime).empty());
}

// A login answer sets the token before "GF_ReceiveLogin" goes out, so its listeners send with it.
TEST_F(HttpManagerTest, ListenersOfTheLoginAlreadySendWithTheToken) {
    auto& client = Client();
    // The listener sends while the login message is being delivered, so a token stored after the
    // delivery would be too late for this request.
    framework::MsgDispatcher::AddEventListener(
        GlobalEventType::ReceiveLogin, [&](const framework::MsgArgs&) { client.RequestUserIsExists(); });
    resources::RequestLogin login;
    login.userId = "player-3";
    client.Send(P(HttpProtocolType::Login), &login);
    // Two answers are awaited: the login, and the exists request that the listener sent because of
    // it.
    ASSERT_TRUE(RunUntilAnswered(2));
    const auto exists = server.RequestsTo("/data/private/exists");
    ASSERT_EQ(exists.size(), 1u);
    EXPECT_FALSE(exists[0].token.empty());
    EXPECT_TRUE(Messages(GlobalEventType::HttpServerErrorCode).empty());
}

TEST_F(HttpManagerTest, WithoutATokenTheServerAnswersTokenInvalid) {
    // The client is initialised but nobody has logged in, so the request leaves without a token;
    // the refusal comes from the server and not from a check in the client.
    Client().RequestUserIsExists();
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::HttpServerErrorCode));
    EXPECT_EQ(std::any_cast<int>(Messages(GlobalEventType::HttpServerErrorCode)[0]->at(0)),
              resources::HttpErrorCode::TOKEN_INVALID);
}

TEST_F(HttpManagerTest, ResponseActionsRunInOrderAndAreRemovedByIdentity) {
    std::vector<std::string> calls;
    // The actions are kept in named variables so that the very same objects can be handed to the
    // removal later.
    const HttpNetAcion::ResponseAction first = [&](const std::string&) { calls.push_back("first"); };
    const HttpNetAcion::ResponseAction second = [&](const std::string&) { calls.push_back("second"); };
    // Removing from a protocol without actions logs a line and changes nothing; the lookup after
    // it finds no list and logs a line of its own.
    HttpNetAcion::RemoveResponseActcion(70, first);
    EXPECT_TRUE(Logged("NetHtpp:移除失败，集合为空"));
    EXPECT_FALSE(HttpNetAcion::GetResponseActions(70));
    EXPECT_TRUE(Logged("NetHtpp:协议号70 没有找到相应的处理函数了"));

    HttpNetAcion::SetResponseActcion(70, first);
    HttpNetAcion::SetResponseActcion(70, second);
    // Registering the same action again is allowed and adds a second entry, so it runs twice, in
    // the order of registration.
    HttpNetAcion::SetResponseActcion(70, first);
    const auto actions = HttpNetAcion::GetResponseActions(70);
    ASSERT_TRUE(actions);
    for (const auto& action : *actions) action("");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    // One removal takes out every matching entry: of first, second, first only second is left,
    // hence the size of 1. The True and False log lines come from comparing each entry.
    HttpNetAcion::RemoveResponseActcion(70, first);
    EXPECT_TRUE(Logged("action == handList[i]:True"));
    EXPECT_TRUE(Logged("action == handList[i]:False"));
    ASSERT_EQ(HttpNetAcion::GetResponseActions(70)->size(), 1u);
}

TEST_F(HttpManagerTest, ActionsReadTheFieldsOfTheirAnswers) {
    // Calls the action directly with a made-up answer. Each model's value is itself JSON text
    // inside a string, and versions come in a separate map that has no entry for Other.
    resources::ServerResponseActions::GetPlayerDataNetAction(
        R"({"code":0,"msg":"","data":{"data":{"GameModel":"{}","Other":"[]"},"version":{"GameModel":3}}})");
    EXPECT_TRUE(Logged("GameData:[Other]数据的服务器版本未找到"));
    // The missing version is logged but does not hold the data back: both models still receive
    // their text.
    EXPECT_EQ(models->received.size(), 2u);
    // An answer of the wrong shape fails with the reader's error.
    EXPECT_ANY_THROW(resources::ServerResponseActions::ServerTimeNetAction(R"({"code":0,"data":"late"})"));
    // Called directly, an action throws on text that is not JSON; in a real exchange such an
    // answer is stopped before the actions run.
    EXPECT_ANY_THROW(resources::ServerResponseActions::LoginNetAction("not json"));
}

}  // namespace
