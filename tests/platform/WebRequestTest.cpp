/*
 * Drives WebRequest against a local HTTP server and against files on disk, and checks what a
 * caller sees: status, headers, body, errors, progress and callbacks. The fixture registers its
 * routes and starts the server before each test; a test then sends a request and steps headless
 * frames, because finished transfers are delivered to the caller inside a frame. Route handlers
 * run on the server's threads, so they meet the test through atomic counters and a gate. That gate
 * has to open before the server stops, since the slow and stalled handlers wait on it. Later tests
 * await requests from a routine and a task, and the last one exits the process with transfers
 * running.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MainThread.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/net/WebRequest.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using platform::net::DownloadStream;
using platform::net::WebRequest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Copies by the string's length, not up to a terminator, so zero bytes inside the text survive.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string RandomBody(std::size_t size) {
    // A fixed seed gives the same body in each run, which keeps a failure repeatable.
    std::mt19937 random(7);
    std::string body(size, '\0');
    // The cast keeps the low byte of each 32-bit number, so the body also holds zero bytes and
    // bytes above 127 that text handling would damage.
    for (auto& c : body) c = static_cast<char>(random());
    return body;
}

void WriteFile(const fs::path& path, const std::string& content) {
    // The parents have to be made first, because SetUp leaves the test's folder absent.
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the content can be
    // read by name once the method returns.
    std::ofstream(path, std::ios::binary) << content;
}

// A port on which nothing listens: bound once by the system's choice, then given back.
int UnusedPort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves its port at 0, which asks bind to choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the room available and writes back the size it used, so it must be
    // set before the call.
    socklen_t length = sizeof(address);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    // The kernel reports the port in network byte order, while the URL needs the host's number.
    return ntohs(address.sin_port);
}

// Opened at the end of each test, so that no server handler holding a connection outlives it.
class Gate {
public:
    void Open() {
        {
            // The flag changes under the mutex, so a waiter cannot test it, miss the notification
            // and then sleep. The gate has no way to close again.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        // Notifies after the lock is released, so a woken thread can take the mutex straight away;
        // all waiters are woken because several handlers may be held at once.
        changed_.notify_all();
    }
    // True once opened; false when the wait ran out first.
    bool WaitFor(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping and after each wake-up, so an open gate returns
        // at once and a spurious wake-up does not end the wait.
        return changed_.wait_for(lock, limit, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class WebRequestTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The process id and the test name keep tests that run in parallel processes out of each
        // other's files.
        folder =
            fs::temp_directory_path() / ("webrequest-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; the missing-file test
        // relies on an empty start.
        fs::remove_all(folder);
        // The routes are in place before the server starts to accept, so the first request already
        // finds its handler.
        AddRoutes(server.server());
        server.Start();
    }

    void TearDown() override {
        // Must come before Stop: a stalled handler would otherwise sit out the rest of its ten
        // seconds, and a slow one would go on writing.
        gate.Open();
        server.Stop();
        fs::remove_all(folder);
        HeadlessWorld::TearDown();
    }

    // The handlers capture the fixture by pointer and run on server threads, so the fixture must
    // outlive them; TearDown stops the server before the members are destroyed.
    void AddRoutes(httplib::Server& routes) {
        routes.Get("/hello", [this](const httplib::Request& request, httplib::Response& response) {
            ++hits;
            response.set_header("X-Reply", "yes");
            // Sends back the header as it arrived, which lets a test see what the client really
            // put on the wire. Without that header the value is empty.
            response.set_header("X-Echo-Back", request.get_header_value("X-Echo"));
            response.set_content("hello world", "text/plain");
        });
        // Captures nothing, so the same handler can be registered for both methods; it reports the
        // method it was reached by.
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Method", request.method);
            response.set_content(request.body, request.get_header_value("Content-Type").c_str());
        };
        routes.Post("/echo", echo);
        routes.Put("/echo", echo);
        // Answers with the caller's own number, so that mixed-up answers show when many requests
        // run at once.
        routes.Get("/id", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("n"), "text/plain");
        });
        routes.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(big, "application/octet-stream");
        });
        // A little at a time until the client goes away (counted) or the test ends.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Counted when the handler is entered, so a test can wait until its request has truly
            // reached the server.
            ++slowStarted;
            // A chunked answer carries no Content-Length, so the client cannot know the size in
            // advance and has to count while it reads.
            response.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                    const std::string piece(1000, 'x');
                    // Either test fails once the client has closed its connection, which is how
                    // the server notices an abort or a destroyed request.
                    while (sink.is_writable() && sink.write(piece.data(), piece.size())) {
                        // The wait doubles as the pace: about 1000 bytes each 10 ms, so a body of
                        // 20000 bytes takes some 0.2 s.
                        if (!gate.WaitFor(10ms)) continue;
                        // The gate has opened, so the chunked body is ended properly instead of
                        // being cut off.
                        sink.done();
                        return true;
                    }
                    // Reached only when the client went away, not when the test ended, so tests
                    // can wait for this counter as proof of a closed connection.
                    ++disconnects;
                    return false;
                });
        });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            // Sends not a single byte while it waits. Its ten seconds exceed the 5 s that tests
            // allow, so a request that merely outlasts the handler fails there.
            gate.WaitFor(10s);
            response.set_content("late", "text/plain");
        });
        routes.Get("/redirect", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(server.Url("/hello"));
        });
        // Points a web answer at a local file, a change of scheme that the client is expected to
        // refuse.
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
    }

    // Steps frames until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
        // Uses the steady clock, so a change of the system time can neither shorten nor lengthen
        // the limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first frame, so one that already holds costs no
        // frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Leaves the transfer and server threads time to work between frames instead of
            // spinning.
            std::this_thread::sleep_for(100us);
            RunFrames(1);
        }
        return true;
    }

    // True means only that the request ended, in success or failure, within ten seconds; callers
    // check the outcome themselves. Headers, limits and stream must be set before the call.
    bool Finish(WebRequest& request) {
        request.Send();
        return RunUntil([&] { return request.isDone(); });
    }

    testing_support::LocalHttpServer server;
    Gate gate;
    // The three counters are atomic because server threads raise them while the main thread polls
    // them.
    std::atomic<int> hits{0};
    std::atomic<int> slowStarted{0};
    std::atomic<int> disconnects{0};
    // 1 << 20 is 1,048,576 bytes. It is constant, so handlers can read it from several threads
    // without a lock.
    const std::string big = RandomBody(1 << 20);
    fs::path folder;
};

TEST_F(WebRequestTest, GetAnswersBodyCodeAndHeaders) {
    WebRequest request = WebRequest::Get(server.Url("/hello"));
    request.SetRequestHeader("x-echo", "first");
    // Header names ignore case, so this replaces the value set under the lower-case name; the
    // echoed "second" below proves it.
    request.SetRequestHeader("X-Echo", "second");
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_FALSE(request.isHttpError());
    EXPECT_EQ(request.error(), "");
    EXPECT_TRUE(request.downloadHandler().isDone());
    EXPECT_EQ(request.downloadHandler().text(), "hello world");
    // "hello world" is 11 bytes, the same number the server announces in Content-Length.
    EXPECT_EQ(request.downloadedBytes(), 11u);
    EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f);
    EXPECT_EQ(request.GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(request.GetResponseHeader("X-Echo-Back"), "second");
    EXPECT_EQ(request.GetResponseHeader("Content-Length"), "11");
    // An absent header reads as an empty string, so it looks the same as one sent without a value.
    EXPECT_EQ(request.GetResponseHeader("X-Absent"), "");
}

TEST_F(WebRequestTest, ResultsAppearOnlyInAFrameOnTheMainThread) {
    WebRequest request = WebRequest::Get(server.Url("/hello"));
    std::thread::id completedOn;
    int completions = 0;
    // The callback records its thread as well as its count, to show that it runs on the thread
    // that steps the frames.
    request.Send().OnCompleted([&] {
        completedOn = std::this_thread::get_id();
        ++completions;
    });
    // The server answers while no frame runs: nobody may see the answer yet.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (hits == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // The handler has been entered by now; the pause gives its answer time to arrive at the client
    // while no frame runs.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_EQ(request.downloadedBytes(), 0u);
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(RunUntil([&] { return request.isDone(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    int late = 0;
    // Sending a finished request again starts nothing new that has to be waited for: the callback
    // runs during registration, as late is 1 without another frame.
    request.Send().OnCompleted([&] { ++late; });
    EXPECT_EQ(late, 1);
}

// A frame-stepped run waits before each frame until nothing is in flight: a request stops counting once its
// result waits in the main thread's queue, which only the next frame empties.
TEST_F(WebRequestTest, ARequestIsInFlightUntilItsResultIsPosted) {
    WebRequest stalled = WebRequest::Get(server.Url("/stall"));
    stalled.Send();
    // The stalled handler has sent nothing, so waiting 0.05 s for idleness must run out.
    EXPECT_FALSE(platform::MainThread::WaitForIdle(0.05));
    stalled.Abort();
    // A wait of zero only looks at the present state, so this shows that Abort takes the request
    // out of the count at once.
    EXPECT_TRUE(platform::MainThread::WaitForIdle(0.0));

    WebRequest request = WebRequest::Get(server.Url("/hello"));
    request.Send();
    ASSERT_TRUE(platform::MainThread::WaitForIdle(10.0));
    // Idle and yet not done: the transfer has finished, but its result still waits for the frame
    // below.
    EXPECT_FALSE(request.isDone());
    RunFrames(1);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.downloadHandler().text(), "hello world");
}

TEST_F(WebRequestTest, UploadsSendTheirBodyAndContentType) {
    // The length is given because the literal holds a zero byte: built without it, the string
    // would end after 13 characters instead of 19.
    const std::string body("name=\"arrow\"\n\0bytes", 19);
    // The names are held as std::string so that the comparison below looks at the text and not at
    // pointers.
    for (const std::string method : {"POST", "PUT"}) {
        SCOPED_TRACE(method);
        WebRequest request =
            method == "POST"
                ? WebRequest::Post(server.Url("/echo"), Bytes(body), "application/json;charset=UTF-8")
                : WebRequest::Put(server.Url("/echo"), Bytes(body), "application/json;charset=UTF-8");
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_EQ(request.GetResponseHeader("X-Method"), method);
        // The route answers with the type it received, so this checks the request's header by way
        // of the response.
        EXPECT_EQ(request.GetResponseHeader("Content-Type"), "application/json;charset=UTF-8");
        EXPECT_EQ(request.downloadHandler().text(), body);
    }
}

TEST_F(WebRequestTest, AnExplicitContentTypeHeaderWinsAndHeadHasNoBody) {
    WebRequest post = WebRequest::Post(server.Url("/echo"), Bytes("{}"), "text/plain");
    // Set after Post has been given text/plain; the explicit header has to replace that type.
    post.SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
    ASSERT_TRUE(Finish(post));
    EXPECT_EQ(post.GetResponseHeader("Content-Type"), "application/json;charset=UTF-8");

    // The server serves HEAD through the GET route, so the headers are those of the full answer
    // while no body follows.
    WebRequest head = WebRequest::Head(server.Url("/hello"));
    ASSERT_TRUE(Finish(head));
    EXPECT_EQ(head.responseCode(), 200);
    EXPECT_EQ(head.GetResponseHeader("X-Reply"), "yes");
    EXPECT_TRUE(head.downloadHandler().data().empty());
}

TEST_F(WebRequestTest, AnErrorStatusIsAnHttpError) {
    // No route matches this path, so the server itself answers 404. An answer that arrived is an
    // HTTP error, not a network error, and its status line becomes the error text.
    WebRequest request = WebRequest::Get(server.Url("/missing"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.responseCode(), 404);
    EXPECT_TRUE(request.isHttpError());
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_EQ(request.error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestTest, TransportFailuresAreNetworkErrors) {
    struct Case {
        const char* name;
        std::string url;
        // In seconds; 0 leaves the whole transfer without a time-out.
        double timeout;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", 0.0},
        {"time-out", server.Url("/stall"), 0.2},
        {"unsupported scheme", "gopher://127.0.0.1/", 0.0},
        {"redirect into the file system", server.Url("/to-file"), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request(c.url);
        request.SetTimeout(c.timeout);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request.isNetworkError());
        EXPECT_FALSE(request.isHttpError());
        EXPECT_FALSE(request.error().empty());
        // Only 200 is ruled out, because a failed request may still hold the code of an earlier
        // answer, such as that of the redirect.
        EXPECT_NE(request.responseCode(), 200);
        // Stays below the ten seconds of the stalled route, so that case passes only if the 0.2 s
        // time-out ended it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndAnswerWithTheFinalResponse) {
    WebRequest request = WebRequest::Get(server.Url("/redirect"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.downloadHandler().text(), "hello world");
    EXPECT_EQ(request.GetResponseHeader("X-Reply"), "yes");
    // The redirect's own headers must be gone: Location belonged to the first answer, not to the
    // final one.
    EXPECT_EQ(request.GetResponseHeader("Location"), "");
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    WebRequest request = WebRequest::Get(server.Url("/slow"));
    int completions = 0;
    request.Send().OnCompleted([&] { ++completions; });
    // Waits for the first bytes, so that Abort hits a transfer in the middle of its body.
    ASSERT_TRUE(RunUntil([&] { return request.downloadedBytes() > 0; }));

    request.Abort();
    // Abort changes the state in the call itself, with no frame in between.
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.error(), "Request aborted");
    // The callback, unlike the state, waits for the next frame, so it does not run inside Abort.
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);

    // Remembered so that data already on its way when Abort was called shows up if it is still
    // counted.
    const auto bytes = request.downloadedBytes();
    EXPECT_TRUE(RunUntil([&] { return disconnects == 1; })) << "the connection stays open";
    // Further frames give a late result the chance to overwrite the abort's error or to call back
    // again.
    RunFrames(2);
    EXPECT_EQ(request.downloadedBytes(), bytes);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, DestroyingARunningRequestStopsItWithoutCallingBack) {
    // Held by pointer so that the request can be destroyed while its transfer runs.
    auto request = std::make_unique<WebRequest>(server.Url("/slow"));
    int chunks = 0;
    int completions = 0;
    // The length callback is left empty, as this test needs only the chunks. The comma expression
    // counts the chunk and returns true, which asks for more.
    request->SetDownloadStream(
        DownloadStream{{}, [&](std::span<const std::uint8_t>) { return ++chunks, true; }});
    request->Send().OnCompleted([&] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return chunks > 0; }));

    request.reset();
    // Read after the destruction; the lambdas refer to these locals, and from here on none of them
    // may run.
    const int seen = chunks;
    EXPECT_TRUE(RunUntil([&] { return disconnects == 1; })) << "the connection stays open";
    RunFrames(2);
    EXPECT_EQ(chunks, seen);
    EXPECT_EQ(completions, 0);
}

TEST_F(WebRequestTest, ReadableFilesAnswerLikeAWebServer) {
    const fs::path plain = folder / "plain" / "ok.txt";
    // A name with a space, characters beyond ASCII and a percent sign, so that it differs from its
    // form in a URL.
    const fs::path spaced = folder / "with space" / "名字 1%.txt";
    WriteFile(plain, "plain text");
    WriteFile(spaced, "spaced text");
    // The same file can be named by a bare path or by a file URL. A bare path is taken literally,
    // so its "%" stays a percent sign; in the URL, %20 stands for a space and %25 for "%".
    const struct {
        std::string url;
        std::string text;
    } cases[] = {
        {"file://" + plain.string(), "plain text"},
        {plain.string(), "plain text"},
        {"file://localhost" + plain.string(), "plain text"},
        {spaced.string(), "spaced text"},
        {"file://" + (folder / "with%20space" / "%E5%90%8D%E5%AD%97%201%25.txt").string(), "spaced text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request(c.url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_FALSE(request.isNetworkError());
        EXPECT_FALSE(request.isHttpError());
        EXPECT_EQ(request.downloadHandler().text(), c.text);
    }
}

TEST_F(WebRequestTest, AMissingFileIsANetworkError) {
    const fs::path missing = folder / "missing.txt";
    // Both spellings must fail alike; the folder was removed in SetUp and this test writes nothing
    // into it.
    for (const std::string& url : {"file://" + missing.string(), missing.string()}) {
        SCOPED_TRACE(url);
        WebRequest request(url);
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request.isNetworkError());
        EXPECT_NE(request.responseCode(), 200);
        EXPECT_FALSE(request.error().empty());
        EXPECT_TRUE(request.downloadHandler().data().empty());
    }
}

TEST_F(WebRequestTest, StreamedChunksReassembleTheBodyExactly) {
    const fs::path file = folder / "big.bin";
    WriteFile(file, big);
    // The same checks run over HTTP and from disk, as both sources have to feed the stream in the
    // same way.
    for (const std::string& url : {server.Url("/big"), "file://" + file.string()}) {
        SCOPED_TRACE(url);
        WebRequest request(url);
        std::string received;
        // A list and not a single number, so that a length announced twice would show.
        std::vector<std::uint64_t> announced;
        std::size_t largest = 0;
        bool announcedFirst = true;
        // The last value, 4096, is the largest chunk allowed, so the body of 1,048,576 bytes needs
        // at least 256 calls.
        request.SetDownloadStream(
            DownloadStream{[&](std::uint64_t length) { announced.push_back(length); },
                           [&](std::span<const std::uint8_t> chunk) {
                               // Turns false, and stays false, if a chunk arrives before the
                               // length was announced.
                               announcedFirst = announcedFirst && !announced.empty();
                               largest = std::max(largest, chunk.size());
                               received.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
                               return true;
                           },
                           4096});
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_EQ(received.size(), big.size());
        // Compared as a plain truth value, so that a failure does not print a megabyte of random
        // bytes.
        EXPECT_TRUE(received == big);
        EXPECT_EQ(announced, std::vector<std::uint64_t>{big.size()});
        EXPECT_TRUE(announcedFirst);
        EXPECT_LE(largest, 4096u);
        EXPECT_EQ(request.downloadedBytes(), big.size());
        EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f);
        // Streamed bytes are handed on and not kept as well, so a large download does not also
        // fill memory.
        EXPECT_TRUE(request.downloadHandler().data().empty());
    }
}

TEST_F(WebRequestTest, AStreamHandlerThatRefusesAChunkStopsTheTransfer) {
    WebRequest request = WebRequest::Get(server.Url("/big"));
    int chunks = 0;
    // Returning false refuses the chunk. The whole body would take at least 256 calls, so the
    // single call expected below shows that the transfer stopped at the first.
    request.SetDownloadStream(
        DownloadStream{{}, [&](std::span<const std::uint8_t>) { return ++chunks, false; }, 4096});
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_FALSE(request.error().empty());
    EXPECT_EQ(chunks, 1);
}

TEST_F(WebRequestTest, DefaultsEndHangingTransfersAndCapBodies) {
    // This request is never sent; only the values it starts with are read.
    WebRequest request(server.Url("/hello"));
    EXPECT_EQ(request.timeout(), WebRequest::kDefaultTimeoutSeconds);
    EXPECT_GT(WebRequest::kDefaultTimeoutSeconds, 0.0);
    EXPECT_EQ(request.maxBodyBytes(), WebRequest::kDefaultMaxBodyBytes);
    // 64 << 20 is 67,108,864 bytes, or 64 MiB; the default cap may be larger but not smaller.
    EXPECT_GE(WebRequest::kDefaultMaxBodyBytes, std::uint64_t{64} << 20);
}

// A body beyond the cap, announced or not, kept or streamed, ends the request: a 4 GiB answer must not be
// held whole.
TEST_F(WebRequestTest, ABodyBeyondItsCapFailsTheRequest) {
    const fs::path file = folder / "big.bin";
    WriteFile(file, big);
    struct Case {
        const char* name;
        std::string url;
        bool stream;
    };
    const Case cases[] = {
        {"announced", server.Url("/big"), false},
        {"announced, streamed", server.Url("/big"), true},
        {"chunked without a length", server.Url("/slow"), false},
        {"chunked, streamed", server.Url("/slow"), true},
        {"a file", "file://" + file.string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request(c.url);
        // The big body exceeds this by far and can be refused on its announced length; the slow
        // route sends pieces of 1000 bytes and crosses it with the 21st.
        request.SetMaxBodyBytes(20000);
        // Counts what reached the stream, since the cap holds for streamed bytes as well as for
        // kept ones.
        std::size_t streamed = 0;
        if (c.stream)
            request.SetDownloadStream(DownloadStream{{}, [&](std::span<const std::uint8_t> chunk) {
                                                         streamed += chunk.size();
                                                         return true;
                                                     }});
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request.isNetworkError());
        EXPECT_EQ(request.error(), "Response body larger than 20000 bytes");
        // Bytes that came before the limit may remain, so the check is for at most the cap, not
        // for none.
        EXPECT_LE(request.downloadHandler().data().size(), 20000u);
        EXPECT_LE(streamed, 20000u);
    }
    WebRequest fits(server.Url("/big"));
    // The cap is inclusive: a body of exactly that size still succeeds.
    fits.SetMaxBodyBytes(big.size());
    ASSERT_TRUE(Finish(fits));
    EXPECT_EQ(fits.responseCode(), 200);
    EXPECT_EQ(fits.downloadHandler().data().size(), big.size());
}

// A server that accepts and then says nothing ends the request by the low-speed limit, also without a
// time-out for the whole transfer.
TEST_F(WebRequestTest, AStalledServerEndsTheRequestByTheLowSpeedLimit) {
    WebRequest request(server.Url("/stall"));
    request.SetTimeout(0.0);
    // With the total time-out switched off above, this limit is what can end the request before
    // the handler's own ten seconds are over.
    request.SetLowSpeedLimit(1, 1.0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_FALSE(request.error().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(WebRequestTest, RangeHeadersPassThrough) {
    WebRequest tail = WebRequest::Get(server.Url("/big"));
    // Leaves out the first 1000 bytes, so 1,047,576 of the 1,048,576 remain and the server answers
    // 206, which is no error.
    tail.SetRequestHeader("Range", "bytes=1000-");
    ASSERT_TRUE(Finish(tail));
    EXPECT_EQ(tail.responseCode(), 206);
    EXPECT_FALSE(tail.isHttpError());
    EXPECT_TRUE(tail.downloadHandler().text() == big.substr(1000));

    WebRequest beyond = WebRequest::Get(server.Url("/big"));
    // Offsets count from 0, so the last valid one is the size minus 1; starting at the size leaves
    // no byte to send, hence 416.
    beyond.SetRequestHeader("Range", "bytes=" + std::to_string(big.size()) + "-");
    ASSERT_TRUE(Finish(beyond));
    EXPECT_EQ(beyond.responseCode(), 416);
    EXPECT_TRUE(beyond.isHttpError());
}

TEST_F(WebRequestTest, MalformedHeadersAndLateChangesAreRefused) {
    WebRequest request = WebRequest::Get(server.Url("/hello"));
    request.SetRequestHeader("X-Echo", "kept");
    // The line break would split the value into a second header. The whole call is refused, and
    // the earlier value stays.
    request.SetRequestHeader("X-Echo", "forged\r\nX-Injected: 1");
    EXPECT_TRUE(Logged("malformed header"));
    request.Send();
    // The request is already on its way, so this call only logs; the server must still see "kept".
    request.SetRequestHeader("X-Echo", "late");
    EXPECT_TRUE(Logged("after the request was sent"));
    ASSERT_TRUE(RunUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.GetResponseHeader("X-Echo-Back"), "kept");
}

TEST_F(WebRequestTest, ManyConcurrentRequestsEachCompleteOnce) {
    constexpr int kCount = 200;
    std::vector<std::unique_ptr<WebRequest>> requests;
    // Sized in advance, because the callbacks hold a reference to it and write to their own
    // element.
    std::vector<int> completions(kCount, 0);
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(std::make_unique<WebRequest>(server.Url("/id?n=" + std::to_string(i))));
        // The index is captured by value, as the loop variable has moved on by the time a callback
        // runs.
        requests.back()->Send().OnCompleted([&completions, i] { ++completions[i]; });
    }
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(requests, [](const auto& r) { return r->isDone(); }); }));
    // Extra frames after the last request is done, so that a second completion would be counted.
    RunFrames(3);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(completions[i], 1) << i;
        EXPECT_EQ(requests[i]->responseCode(), 200) << i;
        // Each body has to be the request's own number; this fails if answers are swapped between
        // requests.
        EXPECT_EQ(requests[i]->downloadHandler().text(), std::to_string(i));
    }
}

// A behaviour that fetches its address in a routine, as game code does.
class Fetcher : public platform::Behaviour {
public:
    // Must be set before Start runs, as the routine copies it into its request there. The tests
    // set it right after AddComponent, before the next frame.
    std::string url;
    std::string text;
    // Starts at a value that is no HTTP status, so an unfinished fetch cannot pass for an answer.
    long code = -1;
    bool finished = false;

    // Starts the routine with this behaviour as its host, so that destroying the object also drops
    // the routine.
    void Start() override { platform::StartRoutine(this, Fetch()); }

private:
    platform::Routine Fetch() {
        // Lives in the coroutine's own frame: when a waiting routine is dropped, the request is
        // destroyed with it and its transfer ends.
        WebRequest request(url);
        co_await request.Send();
        text = request.downloadHandler().text();
        code = request.responseCode();
        // Set last, so whoever sees it true can read the text and the code.
        finished = true;
    }
};

// Takes the address by value because a coroutine keeps its parameters in its frame; a reference
// could dangle after the first suspension.
platform::Task<std::string> FetchText(std::string url) {
    WebRequest request(std::move(url));
    co_await request.Send();
    // The exception does not reach the caller of FetchText here; the task holds it until Result is
    // called.
    if (request.isNetworkError() || request.isHttpError()) throw std::runtime_error(request.error());
    co_return request.downloadHandler().text();
}

TEST_F(WebRequestTest, ARoutineAwaitsARequest) {
    auto* fetcher = platform::SceneObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/hello");
    ASSERT_TRUE(RunUntil([&] { return fetcher->finished; }));
    EXPECT_EQ(fetcher->code, 200);
    EXPECT_EQ(fetcher->text, "hello world");
}

TEST_F(WebRequestTest, DestroyingTheHostOfAnAwaitingRoutineDropsItsRequest) {
    auto* object = platform::SceneObject::Create("Fetcher");
    auto* fetcher = object->AddComponent<Fetcher>();
    fetcher->url = server.Url("/slow");
    // Waits until the server handles the request, so that the object is destroyed with a
    // connection truly open.
    ASSERT_TRUE(RunUntil([&] { return slowStarted > 0; }));
    platform::Destroy(object);
    EXPECT_TRUE(RunUntil([&] { return disconnects == 1; })) << "the connection stays open";
}

TEST_F(WebRequestTest, ATaskAwaitsARequest) {
    auto hello = FetchText(server.Url("/hello"));
    // Both tasks start before the test waits for either, so the two requests can overlap.
    auto missing = FetchText(server.Url("/missing"));
    ASSERT_TRUE(RunUntil([&] { return hello.isDone() && missing.isDone(); }));
    EXPECT_EQ(hello.Result(), "hello world");
    // The outer check wants the type of the exception, while the inner handler compares its text
    // and throws it on for the outer one.
    EXPECT_THROW(
        {
            try {
                missing.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "HTTP/1.1 404 Not Found");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(WebRequestTest, ExitingWithTransfersInFlightEndsPromptly) {
    // This style runs the binary anew for the child, which repeats the fixture's SetUp with its
    // own server. A plain fork would carry over only the calling thread, not the server's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Destroyed by exit after the worker has stopped and the main-thread queue is gone.
            static std::vector<std::unique_ptr<WebRequest>> requests;
            for (int i = 0; i < 3; ++i) {
                // The requests are static so that exit destroys them; a local vector would not be
                // destroyed, since exit does not unwind the stack.
                requests.push_back(std::make_unique<WebRequest>(server.Url("/slow")));
                requests.back()->Send();
            }
            if (!RunUntil([&] { return slowStarted == 3; })) std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
