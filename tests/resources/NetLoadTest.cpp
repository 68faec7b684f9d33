// Many requests and downloads at once on loopback: bounded in count and in time, they check that nothing is
// lost, duplicated or damaged on the way through the agents.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/MD5Utils.h"
#include "resources/DownloadManager.h"
#include "resources/WebRequestEventArgs.h"
#include "resources/WebRequestManager.h"
#include "tests/resources/NetWorld.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Runs a loopback server next to the game's frames. "/echo" sends back its parameter n, and
// "/file/<i>" sends entry i of files.
class NetLoadTest : public testing_support::NetWorld {
protected:
    void SetUp() override {
        NetWorld::SetUp();
        http.server().Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("n"), "text/plain");
        });
        http.server().Get(
            R"(/file/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
                // The handler runs on a thread of the server, so files has to be filled before the
                // first download is queued and left alone until the downloads end.
                response.set_content(files.at(std::stoi(request.matches[1])), "application/octet-stream");
            });
        http.Start();
    }
    void TearDown() override {
        // The server stops first: its handlers read files, which is destroyed before http because
        // members go in reverse order.
        http.Stop();
        NetWorld::TearDown();
    }

    testing_support::LocalHttpServer http;
    std::vector<std::string> files;
};

TEST_F(NetLoadTest, AThousandRequestsThroughTwentyAgentsEachAnswerOnce) {
    constexpr int kRequests = 1000;
    auto& manager = resources::WebRequestManager::Instance();
    // Sized in advance, so callbacks can write by index without the vectors ever growing.
    std::vector<int> starts(kRequests), answers(kRequests), failures(kRequests);
    std::vector<std::string> bodies(kRequests);
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
        manager.AddWebRequest(
            http.Url("/echo?n=" + std::to_string(i)), std::any(i),
            [&, i](int code, const framework::GameFrameworkEventArgs& args) {
                // Code 0 reports the start, 1 success and 2 failure. Failures count as done too,
                // so a lost request ends in a clear mismatch below and not in a wait of two
                // minutes.
                if (code == 0) ++starts[i];
                if (code == 2) ++failures[i], ++done;
                if (code != 1) return;
                // A cast to a reference throws std::bad_cast if a success arrives with another
                // argument type.
                const auto& success = dynamic_cast<const resources::WebRequestSuccessEventArgs&>(args);
                // The answer is counted under the number carried as user data, while the body goes
                // under the captured i. If the user data of requests 3 and 4 were swapped, the
                // bodies would show which callback ran with which text, and user data given twice
                // would leave one count at 2 and another at 0.
                ++answers[std::any_cast<int>(success.UserData())];
                bodies[i].assign(success.GetWebResponseBytes().begin(), success.GetWebResponseBytes().end());
                ++done;
            });
    }
    int mostAgents = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The peak is sampled before each step, because the number of agents may be lower
            // again by the end.
            mostAgents = std::max(mostAgents, manager.TotalAgentCount());
            return done == kRequests;
        },
        120s));
    // A few more frames give a second, unwanted answer the chance to arrive before the counts are
    // checked.
    RunFrames(5);
    EXPECT_LE(mostAgents, 20);
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_EQ(starts[i], 1) << i;
        ASSERT_EQ(answers[i], 1) << i;
        ASSERT_EQ(failures[i], 0) << i;
        ASSERT_EQ(bodies[i], std::to_string(i)) << i;
    }
    EXPECT_EQ(manager.WaitingTaskCount(), 0);
    EXPECT_EQ(manager.WorkingAgentCount(), 0);
}

TEST_F(NetLoadTest, AHundredDownloadsOfAMebibyteArriveWhole) {
    constexpr int kFiles = 100;
    constexpr std::size_t kSize = 1 << 20;
    std::vector<std::string> digests;
    for (int i = 0; i < kFiles; ++i) {
        std::string content(kSize, '\0');
        // The start value depends on i, so the files differ and one saved under another's name
        // fails its digest.
        std::uint32_t state = 2166136261u + static_cast<std::uint32_t>(i);
        for (auto& byte : content) {
            state = state * 1664525u + 1013904223u;
            // The top byte is taken because the low bits of such a generator repeat after short
            // periods.
            byte = static_cast<char>(state >> 24);
        }
        // The digest has to be taken before the content is moved into files.
        digests.push_back(framework::MD5Utils::MD5ByteFile(
            std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size())));
        files.push_back(std::move(content));
    }
    testing_support::TempFolder folder;
    auto& manager = resources::DownloadManager::Instance();
    int successes = 0;
    std::vector<std::string> failures;
    manager.DownloadSuccess.Add(
        [&](resources::DownloadManager&, const resources::DownloadSuccessEventArgs&) { ++successes; });
    manager.DownloadFailure.Add(
        [&](resources::DownloadManager&, const resources::DownloadFailureEventArgs& e) {
            failures.push_back(e.ErrorMessage());
        });
    for (int i = 0; i < kFiles; ++i)
        manager.AddDownload(folder.File("files/" + std::to_string(i) + ".bin"),
                            http.Url("/file/" + std::to_string(i)));
    int mostAgents = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            mostAgents = std::max(mostAgents, manager.TotalAgentCount());
            return successes + static_cast<int>(failures.size()) == kFiles;
        },
        120s));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_LE(mostAgents, 21);
    for (int i = 0; i < kFiles; ++i) {
        std::int64_t size = 0;
        // MD5File also fills size, which the next check compares with 1048576 bytes.
        EXPECT_EQ(framework::MD5Utils::MD5File(folder.File("files/" + std::to_string(i) + ".bin"), size),
                  digests[i])
            << i;
        EXPECT_EQ(size, static_cast<std::int64_t>(kSize)) << i;
    }
}

}  // namespace
