/*
 * Tests the web request manager against a real HTTP server on this machine while frames are
 * stepped by hand. AddWebRequest queues a request, a frame hands it to an agent, and later frames
 * report to its callback: code 0 for the start, then 1 for success or 2 for failure. Handlers run
 * on the server's threads, so the gate and the list of seen requests, which they share with the
 * test thread, are guarded by mutexes. A handler held at the gate leaves its request unanswered,
 * which lets tests examine time-outs, agent counts and removal.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "framework/GameFrameworkException.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "resources/WebRequestEventArgs.h"
#include "resources/WebRequestManager.h"
#include "tests/resources/NetWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using resources::WebRequestFailureEventArgs;
using resources::WebRequestManager;
using resources::WebRequestSuccessEventArgs;

// Answers held back until the test opens the gate.
class Gate {
public:
    // Counts the arrival before blocking, so the test can tell how many requests have reached the
    // server. The condition is checked under the lock, so a false wake-up does not let a handler
    // through and one that arrives after Open does not block.
    void Wait() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        opened_.wait(lock, [this] { return open_; });
    }
    // The gate never closes again, so a second Open, such as the one in TearDown after a test's
    // own, changes nothing.
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        // Notifies after the lock is released, so the woken handlers do not run straight into a
        // held mutex.
        opened_.notify_all();
    }
    // The number of arrivals so far. It is not lowered when handlers leave, so it keeps its value
    // after the gate opens.
    int waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int waiting_ = 0;
};

// One request's callbacks, in order.
struct Calls {
    std::vector<int> codes;
    std::string body;
    std::string error;
    std::any userData;

    // The callback holds a pointer to this object, which must stay alive and in place until the
    // request has ended or been removed. A vector of Calls must therefore not grow once callbacks
    // have been taken from it.
    resources::WebRequestManager::ResultCallBack Callback() {
        return [this](int code, const framework::GameFrameworkEventArgs& args) {
            codes.push_back(code);
            // The type of the arguments decides which fields are filled; arguments that are
            // neither success nor failure leave just the code.
            if (auto* success = dynamic_cast<const WebRequestSuccessEventArgs*>(&args)) {
                body.assign(success->GetWebResponseBytes().begin(), success->GetWebResponseBytes().end());
                userData = success->UserData();
            }
            if (auto* failure = dynamic_cast<const WebRequestFailureEventArgs*>(&args))
                error = failure->ErrorMessage();
        };
    }
    // The start does not count as an end: {0} is still running, while {0, 1} and {0, 2} have
    // ended.
    bool ended() const { return !codes.empty() && codes.back() != 0; }
};

class WebRequestManagerTest : public testing_support::NetWorld {
protected:
    void SetUp() override {
        NetWorld::SetUp();
        http.server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        http.server().Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("late", "text/plain");
        });
        http.server().Get(
            "/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Keeps the whole request and echoes its body, so a test can check what was sent and what
        // came back. The lock is needed because requests handled side by side append to the same
        // list.
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            seen.push_back(request);
            response.set_content(request.body, "text/plain");
        };
        http.server().Get("/record", record);
        http.server().Post("/record", record);
        http.Start();
    }
    void TearDown() override {
        // Opened before the server stops: a handler still blocked at the gate could keep the
        // server from finishing.
        gate.Open();
        http.Stop();
        NetWorld::TearDown();
    }
    // Returns a copy made under the lock, so the caller can walk it while further requests arrive.
    std::vector<httplib::Request> Seen() {
        std::lock_guard lock(mutex);
        return seen;
    }

    testing_support::LocalHttpServer http;
    Gate gate;
    std::mutex mutex;
    std::vector<httplib::Request> seen;
};

TEST_F(WebRequestManagerTest, AGetReportsItsStartThenItsResponseWithTheUserData) {
    auto& manager = WebRequestManager::Instance();
    EXPECT_EQ(&manager, &WebRequestManager::Instance());
    Calls calls;
    Calls other;  // runs beside the first, on an agent of its own
    const int first =
        manager.AddWebRequest(http.Url("/hello"), std::any(std::string("mine")), calls.Callback());
    const int second = manager.AddWebRequest(http.Url("/hello"), other.Callback());
    // Only the difference is checked, because the manager is a single shared instance and its
    // first number need not be the same in every run.
    EXPECT_EQ(second, first + 1);
    ASSERT_TRUE(RunUntil([&] { return calls.ended() && other.ended(); }));
    EXPECT_EQ(calls.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(calls.body, "hello");
    EXPECT_EQ(std::any_cast<std::string>(calls.userData), "mine");
}

// An error status and a refused connection end alike: the start is reported first, so the codes
// are {0, 2} in both cases.
TEST_F(WebRequestManagerTest, FailuresReportTheErrorText) {
    auto& manager = WebRequestManager::Instance();
    Calls missing, refused;
    manager.AddWebRequest(http.Url("/missing"), missing.Callback());
    // Nothing is expected to listen on port 1. The wording of the error is left open, so the test
    // only asks that there is some.
    manager.AddWebRequest("http://127.0.0.1:1/nothing", refused.Callback());
    ASSERT_TRUE(RunUntil([&] { return missing.ended() && refused.ended(); }));
    EXPECT_EQ(missing.codes, (std::vector<int>{0, 2}));
    EXPECT_NE(missing.error.find("404"), std::string::npos) << missing.error;
    EXPECT_EQ(refused.codes, (std::vector<int>{0, 2}));
    EXPECT_FALSE(refused.error.empty());
}

// The kind of request follows from the body: text and an object with content are sent by POST,
// while a null object and an empty string become a GET. That gives two of each method and two
// empty bodies.
TEST_F(WebRequestManagerTest, PostBodiesAndTheirAbsence) {
    auto& manager = WebRequestManager::Instance();
    const nlohmann::json object = {{"keys", {"A", "B"}}};
    Calls text, json, none, empty;
    manager.AddWebRequest(http.Url("/record"), std::string("{\"a\":1}"), text.Callback(), std::any());
    manager.AddWebRequest(http.Url("/record"), &object, json.Callback(), std::any(7));
    manager.AddWebRequest(http.Url("/record"), static_cast<const nlohmann::json*>(nullptr), none.Callback(),
                          std::any());
    manager.AddWebRequest(http.Url("/record"), std::string(), empty.Callback(), std::any());
    ASSERT_TRUE(RunUntil([&] { return text.ended() && json.ended() && none.ended() && empty.ended(); }));
    // The four requests may arrive in any order, and equal values must be counted, so multisets
    // are compared instead of lists or sets.
    std::multiset<std::string> methods, bodies;
    for (const auto& request : Seen()) {
        methods.insert(request.method);
        bodies.insert(request.body);
        // Holds for the GET requests too, although they carry no body.
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/json;charset=UTF-8");
    }
    EXPECT_EQ(methods, (std::multiset<std::string>{"GET", "GET", "POST", "POST"}));
    EXPECT_EQ(bodies, (std::multiset<std::string>{"", "", "{\"a\":1}", object.dump()}));
    EXPECT_EQ(json.body, object.dump());
    // The body may hold personal data: the log names the address, never the text.
    EXPECT_TRUE(Logged("AddWebRequest:" + http.Url("/record")));
    EXPECT_FALSE(Logged("\"keys\""));
}

TEST_F(WebRequestManagerTest, HeadersAreCopiedWhenARequestIsQueued) {
    auto& manager = WebRequestManager::Instance();
    manager.SetRequestHeader("X-Tag", "first");
    Calls early, late;
    manager.AddWebRequest(http.Url("/record"), early.Callback());
    // No frame has run yet, so the first request is still queued. If headers were read when a
    // request starts, both would carry the tag second and the map below would have one entry
    // instead of two.
    manager.SetRequestHeader("X-Tag", "second");
    manager.SetRequestHeader("X-More", "yes");
    const resources::HttpHeaders extra = {{"X-Own", "this one"}};
    // The extra headers are added to the shared ones for this request alone.
    manager.AddWebRequest(http.Url("/record"), std::nullopt, 0, std::any(), late.Callback(), &extra);
    ASSERT_TRUE(RunUntil([&] { return early.ended() && late.ended(); }));
    // Found by tag, since the two requests can reach the server in either order.
    std::map<std::string, httplib::Request> byTag;
    for (const auto& request : Seen()) byTag[request.get_header_value("X-Tag")] = request;
    ASSERT_EQ(byTag.size(), 2u);
    EXPECT_FALSE(byTag["first"].has_header("X-More"));
    EXPECT_FALSE(byTag["first"].has_header("X-Own"));
    EXPECT_EQ(byTag["second"].get_header_value("X-More"), "yes");
    EXPECT_EQ(byTag["second"].get_header_value("X-Own"), "this one");

    manager.ClearRequestHeader();
    Calls cleared;
    manager.AddWebRequest(http.Url("/record"), cleared.Callback());
    ASSERT_TRUE(RunUntil([&] { return cleared.ended(); }));
    // The two earlier requests had ended before this one was queued, so the last one seen is the
    // one sent after the clearing.
    EXPECT_FALSE(Seen().back().has_header("X-Tag"));
}

TEST_F(WebRequestManagerTest, AnEmptyAddressIsRefused) {
    try {
        // The temporary Calls ends with this statement, which is possible only because a refused
        // request is not queued and its callback is never used.
        WebRequestManager::Instance().AddWebRequest("", Calls().Callback());
        FAIL();
    } catch (const framework::GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "无效的web地址");
    }
    EXPECT_EQ(WebRequestManager::Instance().WaitingTaskCount(), 0);
}

// The time-out counts unscaled seconds from the start; a request answered in time succeeds.
TEST_F(WebRequestManagerTest, AnAnswerAfter29SecondsSucceeds) {
    Calls calls;
    WebRequestManager::Instance().AddWebRequest(http.Url("/held"), calls.Callback());
    // Waits until the server holds the request, so the long steps that follow are counted for a
    // request that has truly begun.
    ASSERT_TRUE(RunUntil([&] { return gate.waiting() == 1; }));
    // 29 steps of one second stay under the limit of 30, so nothing but the start has been
    // reported.
    RunFrames(29, 1.0);
    EXPECT_EQ(calls.codes, (std::vector<int>{0}));
    gate.Open();
    ASSERT_TRUE(RunUntil([&] { return calls.ended(); }));
    EXPECT_EQ(calls.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(calls.body, "late");
}

TEST_F(WebRequestManagerTest, NoAnswerWithin30SecondsIsATimeoutAndTheLateAnswerIsIgnored) {
    Calls calls;
    WebRequestManager::Instance().AddWebRequest(http.Url("/held"), calls.Callback());
    ASSERT_TRUE(RunUntil([&] { return gate.waiting() == 1; }));
    // Game time standing still does not stop the clock of a request.
    platform::Time::SetTimeScale(0.0f);
    // At scale 0 each step adds a whole unscaled second but no scaled time, so 31 steps pass the
    // limit of 30.
    RunFrames(31, 1.0);
    EXPECT_EQ(calls.codes, (std::vector<int>{0, 2}));
    EXPECT_EQ(calls.error, "Timeout");

    gate.Open();
    Calls after;
    WebRequestManager::Instance().AddWebRequest(http.Url("/hello"), after.Callback());
    ASSERT_TRUE(RunUntil([&] { return after.ended(); }));
    // The gate is open, so the held handler now answers a request that has already failed. The
    // second request and these frames give that answer time to arrive; the codes must still read
    // {0, 2}.
    RunFrames(10);
    EXPECT_EQ(calls.codes, (std::vector<int>{0, 2}));
}

TEST_F(WebRequestManagerTest, AgentsAreMadeOnDemandUpToTheCapacity) {
    auto& manager = WebRequestManager::Instance();
    EXPECT_EQ(manager.WorkingTaskCapacity(), 20);
    // Two more than the capacity. The vector gets its full size at once because each callback
    // points at its element.
    std::vector<Calls> calls(22);
    // A burst of one frame runs side by side: each request brings its own agent, so requests to a server
    // that hangs do not wait for one another.
    for (int i = 0; i < 12; ++i) manager.AddWebRequest(http.Url("/held"), calls[i].Callback());
    // The agents are already there before any frame has run: AddWebRequest makes them, and the
    // next frame gives each its request.
    EXPECT_EQ(manager.TotalAgentCount(), 12);
    RunFrames(1);
    EXPECT_EQ(manager.WorkingAgentCount(), 12);
    EXPECT_EQ(manager.WaitingTaskCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return gate.waiting() == 12; }));
    // Every later request made while all agents work brings one more, up to 20.
    for (int i = 12; i < 20; ++i) {
        manager.AddWebRequest(http.Url("/held"), calls[i].Callback());
        RunFrames(1);
    }
    EXPECT_EQ(manager.TotalAgentCount(), 20);
    EXPECT_EQ(manager.WorkingAgentCount(), 20);
    EXPECT_FALSE(Logged("已达到最大上线"));
    // The 21st and 22nd requests find 20 agents, all busy. The limit is logged, no agent is added
    // and both requests stay in the queue.
    manager.AddWebRequest(http.Url("/held"), calls[20].Callback());
    manager.AddWebRequest(http.Url("/held"), calls[21].Callback());
    EXPECT_TRUE(Logged("当前任务池最大任务代理数量为[20],已达到最大上线"));
    EXPECT_EQ(manager.TotalAgentCount(), 20);
    EXPECT_EQ(manager.WaitingTaskCount(), 2);

    ASSERT_TRUE(RunUntil([&] { return gate.waiting() == 20; }));
    gate.Open();
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& c : calls)
            if (!c.ended()) return false;
        return true;
    }));
    for (const auto& c : calls) EXPECT_EQ(c.codes, (std::vector<int>{0, 1}));
    // The last two requests were served by agents freed from the first 20, so the total has not
    // changed.
    EXPECT_EQ(manager.TotalAgentCount(), 20);
}

// A throwing callback must not keep its agent: more throwing answers than there are agents still leave every
// later request served.
TEST_F(WebRequestManagerTest, ACallbackThatThrowsIsLoggedAndFreesItsAgent) {
    auto& manager = WebRequestManager::Instance();
    std::atomic<int> answered{0};
    for (int i = 0; i < 25; ++i) {
        manager.AddWebRequest(http.Url("/hello"), [&, i](int code, const framework::GameFrameworkEventArgs&) {
            // The start throws for the 13 even numbers from 0 to 24, and the answer throws for all
            // 25. As all 25 are still answered, a throw at the start does not end its request.
            if (code == 0 && i % 2 == 0) throw std::runtime_error("start went wrong");
            if (code == 1) {
                ++answered;
                throw std::runtime_error("answer went wrong");
            }
        });
    }
    ASSERT_TRUE(RunUntil([&] { return answered == 25; }));
    // The answer is counted before the throw, so the last agents may still be busy at this point
    // and need further frames to become free.
    ASSERT_TRUE(RunUntil([&] { return manager.WorkingAgentCount() == 0; }));
    EXPECT_LE(manager.TotalAgentCount(), 20);
    EXPECT_TRUE(Logged("answer went wrong"));
    EXPECT_TRUE(Logged("start went wrong"));

    Calls after;
    manager.AddWebRequest(http.Url("/hello"), after.Callback());
    ASSERT_TRUE(RunUntil([&] { return after.ended(); }));
    EXPECT_EQ(after.codes, (std::vector<int>{0, 1}));
}

TEST_F(WebRequestManagerTest, ARemovedRequestReportsNothingMore) {
    auto& manager = WebRequestManager::Instance();
    Calls calls;
    const int id = manager.AddWebRequest(http.Url("/held"), calls.Callback());
    ASSERT_TRUE(RunUntil([&] { return gate.waiting() == 1; }));
    EXPECT_EQ(manager.GetAllWebRequestInfos().size(), 1u);
    EXPECT_TRUE(manager.RemoveWebRequest(id));
    // The first call has taken the request out, so the same id is now unknown.
    EXPECT_FALSE(manager.RemoveWebRequest(id));
    gate.Open();
    // These steps also pass the 30-second limit, so neither the late answer nor a time-out may
    // reach the callback of a removed request.
    RunFrames(31, 1.0);
    EXPECT_EQ(calls.codes, (std::vector<int>{0}));
    // The agent came back from the removed request and is still there, as 31 idle seconds are far
    // below its retirement age.
    EXPECT_EQ(manager.FreeAgentCount(), 1);
}

// An idle agent retires after 300 seconds of scaled time, destroying its helper's object.
TEST_F(WebRequestManagerTest, IdleAgentsRetire) {
    auto& manager = WebRequestManager::Instance();
    Calls calls;
    manager.AddWebRequest(http.Url("/hello"), calls.Callback());
    ASSERT_TRUE(RunUntil([&] { return calls.ended(); }));
    // The callback can run before the pool has collected the task; two more frames let the agent
    // become free.
    RunFrames(2);
    EXPECT_EQ(manager.FreeAgentCount(), 1);
    EXPECT_NE(platform::SceneObject::Find("WebRequestAgentHelper"), nullptr);
    // 903 steps of a third of a second make about 301 seconds, enough to pass 300 even if the sum
    // of the fractions is rounded slightly down.
    RunFrames(301 * 3, 1.0 / 3.0);
    EXPECT_EQ(manager.TotalAgentCount(), 0);
    EXPECT_TRUE(Logged("摧毁下载辅助器"));
    EXPECT_EQ(platform::SceneObject::Find("WebRequestAgentHelper"), nullptr);
}

}  // namespace
