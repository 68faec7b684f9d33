/*
 * Runs the download manager against a local HTTP server whose addresses succeed, fail, break off,
 * pause or trickle. Tests add a download, step frames until the events collected in Events tell of
 * its end, and then compare the files on disk with the bytes served. While a download is under way
 * its bytes lie in a file with ".download" added to the name, and the target is replaced once the
 * transfer is whole. Smaller tests check the speed counter and the argument checks of the event
 * objects by themselves. The server's handlers run on other threads than the test, so the switches
 * between them are atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/GameFrameworkException.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "resources/DownloadCounter.h"
#include "resources/DownloadManager.h"
#include "resources/WebRequestManager.h"
#include "tests/resources/NetWorld.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using resources::DownloadManager;
using testing_support::ReadText;

// What the manager's events told about one download.
struct Events {
    int starts = 0;
    int updates = 0;
    int successes = 0;
    std::string failure;
    bool failed = false;
    // -1 means that no event has reported a length yet, which keeps it apart from a start event
    // that reports 0.
    std::int64_t lastLength = -1;

    // The handlers keep the address of this object, so it must stay in place and alive for as long
    // as the manager may raise events.
    void Watch(DownloadManager& manager) {
        manager.DownloadStart.Add([this](DownloadManager&, const resources::DownloadStartEventArgs& e) {
            ++starts;
            lastLength = e.CurrentLength();
        });
        manager.DownloadUpdate.Add([this](DownloadManager&, const resources::DownloadUpdateEventArgs& e) {
            ++updates;
            lastLength = e.CurrentLength();
        });
        manager.DownloadSuccess.Add([this](DownloadManager&, const resources::DownloadSuccessEventArgs& e) {
            ++successes;
            lastLength = e.CurrentLength();
        });
        manager.DownloadFailure.Add([this](DownloadManager&, const resources::DownloadFailureEventArgs& e) {
            failed = true;
            failure = e.ErrorMessage();
        });
    }
    // True from the first success or failure on. A test with more than one download has to count
    // the successes instead.
    bool ended() const { return successes > 0 || failed; }
};

// The values repeat after 251 bytes, since 7 and 251 share no factor. 4096 is not a multiple of
// 251 (it leaves 80), so neighbouring blocks of that size begin with different bytes, and a block
// that is lost, doubled or swapped shows up when the text is compared.
std::string Pattern(std::size_t size, char seed) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i * 7 % 251);
    return text;
}

// Adds the server's addresses to the network fixture. The server is declared first and so
// destroyed last, after the text and the switches its handlers read; this is why TearDown has to
// stop it before the members go.
class DownloadManagerTest : public testing_support::NetWorld {
protected:
    void SetUp() override {
        NetWorld::SetUp();
        http.server().Get("/file", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(served, "application/octet-stream");
        });
        http.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        http.server().Get("/range", [](const httplib::Request&, httplib::Response& response) {
            response.status = 416;
            response.set_content("bad range", "text/plain");
        });
        // Announces the whole file, sends part of it, then drops the connection.
        http.server().Get("/damaged", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(served.size(), "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The provider is called again with the number of
                                              // bytes already sent. At offset 0 it sends 150000 of
                                              // the announced 300000 bytes; at 150000 it returns
                                              // false, and the server closes the connection short
                                              // of the announced length.
                                              if (offset > 0) return false;
                                              sink.write(served.data(), served.size() / 2);
                                              return true;
                                          });
        });
        // The first part at once, the rest once the test lets it go.
        http.server().Get("/halves", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(served.size(), "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              const std::size_t half = served.size() / 2;
                                              if (offset == 0) return sink.write(served.data(), half);
                                              // Holds the server's thread until the test sets
                                              // release. It also watches stopping, as a test may
                                              // end without a release, and the thread would
                                              // otherwise wait on while the server is being
                                              // stopped.
                                              while (!release && !stopping)
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                              return !stopping &&
                                                     sink.write(served.data() + half, served.size() - half);
                                          });
        });
        // A kilobyte every few milliseconds, for longer than any test waits.
        http.server().Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            // Announces 2^30 bytes. At 1024 bytes per call and at least 2 ms between calls that
            // takes 1048576 calls, some 35 minutes or more, so the transfer cannot end by itself
            // during a test.
            response.set_content_provider(std::size_t(1) << 30, "application/octet-stream",
                                          [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                              return !stopping && sink.write(served.data(), 1024);
                                          });
        });
        http.Start();
    }
    void TearDown() override {
        // Set before the server is stopped, so that handlers waiting in "/halves" or sending in
        // "/trickle" return and their threads can finish.
        stopping = true;
        http.Stop();
        NetWorld::TearDown();
    }

    testing_support::LocalHttpServer http;
    testing_support::TempFolder folder;
    std::string served = Pattern(300000, 'a');
    std::atomic<bool> release{false};
    std::atomic<bool> stopping{false};
};

TEST_F(DownloadManagerTest, AFileArrivesThroughItsTemporaryFileIntoANewFolder) {
    auto& manager = DownloadManager::Instance();
    EXPECT_EQ(&manager, &DownloadManager::Instance());
    Events events;
    events.Watch(manager);
    const std::string path = folder.File("deep/er/file.bin");
    const int id = manager.AddDownload(path, http.Url("/file"));
    // Asked with an address, HaveDownTask gives the id of the download or -1; asked with an id, it
    // gives true or false.
    EXPECT_EQ(manager.HaveDownTask(http.Url("/file")), id);
    EXPECT_TRUE(manager.HaveDownTask(id));
    ASSERT_TRUE(RunUntil([&] { return events.ended(); }));
    EXPECT_EQ(events.starts, 1);
    // 300000 / 4096 is 73 in whole numbers, so the file has to be reported in many steps and not
    // in one piece at the end.
    EXPECT_GE(events.updates, static_cast<int>(served.size() / 4096));
    EXPECT_EQ(events.successes, 1);
    EXPECT_EQ(events.lastLength, static_cast<std::int64_t>(served.size()));
    EXPECT_EQ(ReadText(path), served);
    EXPECT_FALSE(fs::exists(path + ".download"));
    // The address is free as soon as the success has been told. The check by id comes after one
    // more frame, in which the finished task is cleared away.
    EXPECT_EQ(manager.HaveDownTask(http.Url("/file")), -1);
    RunFrames(1);
    EXPECT_FALSE(manager.HaveDownTask(id));
}

TEST_F(DownloadManagerTest, TheTemporaryFileHoldsWhatArrivedUntilTheFileIsWhole) {
    auto& manager = DownloadManager::Instance();
    // With a flush size of one byte, what has arrived is written out at once. With a larger one
    // some bytes could still be in memory when the size of the temporary file is measured.
    manager.SetFlushSize(1);
    Events events;
    events.Watch(manager);
    const std::string path = folder.Write("file.bin", "the old file");
    manager.AddDownload(path, http.Url("/halves"));
    const auto half = static_cast<std::int64_t>(served.size() / 2);
    // The server holds back the second half, so the reported length rests at 150000 and both files
    // can be looked at in the middle of the download.
    ASSERT_TRUE(RunUntil([&] { return events.lastLength == half; }));
    EXPECT_EQ(fs::file_size(path + ".download"), static_cast<std::uintmax_t>(half));
    EXPECT_EQ(ReadText(path), "the old file");
    // Lets the server's thread send the rest; until then the old file had to stay as it was.
    release = true;
    ASSERT_TRUE(RunUntil([&] { return events.ended(); }));
    EXPECT_EQ(events.successes, 1);
    EXPECT_EQ(ReadText(path), served);
    EXPECT_FALSE(fs::exists(path + ".download"));
}

// A damaged transfer fails and leaves the file it would have replaced alone.
TEST_F(DownloadManagerTest, ADamagedTransferFailsAndKeepsTheOldFile) {
    auto& manager = DownloadManager::Instance();
    Events events;
    events.Watch(manager);
    const std::string path = folder.Write("file.bin", "the old file");
    manager.AddDownload(path, http.Url("/damaged"));
    ASSERT_TRUE(RunUntil([&] { return events.ended(); }));
    EXPECT_TRUE(events.failed);
    EXPECT_FALSE(events.failure.empty());
    EXPECT_EQ(ReadText(path), "the old file");
    // The half that did arrive stays in the temporary file after the failure.
    EXPECT_EQ(ReadText(path + ".download"), served.substr(0, served.size() / 2));
}

// Both answers are failures and neither creates the target. They differ in the temporary file:
// after 404 it is still there, after 416 it is gone.
TEST_F(DownloadManagerTest, FailuresKeepThePartialFileExceptForRangeNotSatisfiable) {
    struct Case {
        const char* address;
        bool tempKept;
        const char* errorPart;
    };
    for (const Case& c : {Case{"/missing", true, "404"}, Case{"/range", false, "416"}}) {
        auto& manager = DownloadManager::Instance();
        Events events;
        events.Watch(manager);
        // The address begins with a slash, so the path becomes "failed/missing" or "failed/range"
        // and the cases do not share a file.
        const std::string path = folder.File(std::string("failed") + c.address);
        manager.AddDownload(path, http.Url(c.address));
        ASSERT_TRUE(RunUntil([&] { return events.ended(); })) << c.address;
        EXPECT_TRUE(events.failed) << c.address;
        EXPECT_NE(events.failure.find(c.errorPart), std::string::npos) << events.failure;
        EXPECT_EQ(fs::exists(path + ".download"), c.tempKept) << c.address;
        EXPECT_FALSE(fs::exists(path)) << c.address;
        // Ends this round while its Events object is still alive, as the handlers point into it.
        // The next round asks for the instance again.
        manager.Shutdown();
        RunFrames(1);
    }
}

TEST_F(DownloadManagerTest, ALeftoverTemporaryFileIsDiscardedAndTheDownloadStartsFromTheFirstByte) {
    auto& manager = DownloadManager::Instance();
    Events events;
    events.Watch(manager);
    const std::string path = folder.File("file.bin");
    // If the download were continued after these 33 bytes, or written behind them, the finished
    // file would not equal the text served.
    folder.Write("file.bin.download", "stale bytes of an earlier attempt");
    manager.AddDownload(path, http.Url("/file"));
    ASSERT_TRUE(RunUntil([&] { return events.ended(); }));
    EXPECT_EQ(ReadText(path), served);
}

// The time-out bounds the whole download, not the silence between chunks.
TEST_F(DownloadManagerTest, BytesArrivingSteadilyForLongerThanTheTimeOutFail) {
    auto& manager = DownloadManager::Instance();
    Events events;
    events.Watch(manager);
    double startedAt = -1.0;
    double failedAt = -1.0;
    // These handlers stamp the game's unscaled clock, the one that the long frames below move
    // forward, so the test need not last five real minutes.
    manager.DownloadStart.Add([&](DownloadManager&, const resources::DownloadStartEventArgs&) {
        startedAt = platform::Time::unscaledTimeAsDouble();
    });
    manager.DownloadFailure.Add([&](DownloadManager&, const resources::DownloadFailureEventArgs&) {
        failedAt = platform::Time::unscaledTimeAsDouble();
    });
    manager.AddDownload(folder.File("slow.bin"), http.Url("/trickle"));
    // One round waits for a new chunk and then runs a frame of one second. Bytes therefore keep
    // coming in between the long frames, and a limit on silence alone would not be reached. The
    // 400 rounds leave room beyond the 300 seconds at which the download should fail.
    for (int frames = 0; !events.ended() && frames < 400; ++frames) {
        const int before = events.updates;
        RunUntil([&] { return events.updates > before; }, std::chrono::seconds(2));
        RunFrames(1, 1.0);
    }
    EXPECT_EQ(events.failure, "Timeout");
    // The waits for each update step the clock by a few milliseconds besides the one-second frames, so the
    // start can be stamped a little after the download's own start.
    EXPECT_GE(failedAt - startedAt, 299.9);
    EXPECT_LT(failedAt - startedAt, 301.0);
    // Shows that data kept arriving nearly up to the end, with about one update or more to a
    // second of game time.
    EXPECT_GT(events.updates, 290);
    EXPECT_TRUE(Logged("任务超时了=300"));
}

TEST_F(DownloadManagerTest, TwoDownloadsOfOneAddressBothRun) {
    auto& manager = DownloadManager::Instance();
    Events events;
    events.Watch(manager);
    const int first = manager.AddDownload(folder.File("one.bin"), http.Url("/file"));
    const int second = manager.AddDownload(folder.File("two.bin"), http.Url("/file"), 3);
    EXPECT_EQ(second, first + 1);
    // With two downloads of one address, the lookup by address gives the one that was added first.
    EXPECT_EQ(manager.HaveDownTask(http.Url("/file")), first);
    ASSERT_TRUE(RunUntil([&] { return events.successes > 0; }));
    // One success is enough to clear the address, though the other download may still be running.
    // The wait after this is for the second success, and that download completes without its
    // address being listed.
    EXPECT_EQ(manager.HaveDownTask(http.Url("/file")), -1);
    ASSERT_TRUE(RunUntil([&] { return events.successes == 2; }));
    EXPECT_EQ(ReadText(folder.File("one.bin")), served);
    EXPECT_EQ(ReadText(folder.File("two.bin")), served);
}

// The server holds back the second half and release is not set here, so the download cannot finish
// before it is removed.
TEST_F(DownloadManagerTest, ARemovedDownloadNoLongerStandsForItsAddress) {
    auto& manager = DownloadManager::Instance();
    const int id = manager.AddDownload(folder.File("gone.bin"), http.Url("/halves"));
    // One frame lets the manager take the download up, so that a started task is removed and not
    // merely a waiting one.
    RunFrames(1);
    EXPECT_TRUE(manager.RemoveDownload(id));
    EXPECT_EQ(manager.HaveDownTask(http.Url("/halves")), -1);
    EXPECT_TRUE(manager.GetAllDownloadInfos().empty());
}

// The throwing handler is added before the watching ones. Its exceptions must neither keep the
// later handlers from their events nor end the download.
TEST_F(DownloadManagerTest, AThrowingHandlerIsLoggedAndTheDownloadGoesOn) {
    auto& manager = DownloadManager::Instance();
    // The plus turns the lambda into a plain function pointer before it is passed to Add.
    manager.DownloadUpdate.Add(+[](DownloadManager&, const resources::DownloadUpdateEventArgs&) {
        throw std::runtime_error("handler went wrong");
    });
    Events events;
    events.Watch(manager);
    manager.AddDownload(folder.File("file.bin"), http.Url("/file"));
    ASSERT_TRUE(RunUntil([&] { return events.ended(); }));
    EXPECT_EQ(events.successes, 1);
    EXPECT_TRUE(Logged("handler went wrong"));
}

// The refusal comes from AddDownload itself, so it reaches the caller directly and not as a
// failure event.
TEST_F(DownloadManagerTest, EmptyPathsAndAddressesAreRefused) {
    auto& manager = DownloadManager::Instance();
    struct Case {
        std::string path, uri, message;
    };
    for (const Case& c : {Case{"", "http://x/", "Download path is invalid."},
                          Case{"a.bin", "", "Download uri is invalid."}}) {
        try {
            manager.AddDownload(c.path, c.uri);
            // Reached when AddDownload returns without throwing, so that a missing exception does
            // not pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const framework::GameFrameworkException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // A refused download leaves no task behind in the queue.
    EXPECT_EQ(manager.WaitingTaskCount(), 0);
}

// Two web requests are added between the two downloads, yet the second download's id is just one
// above the first. The third request is two above its first in the same way, so the two managers
// do not share a counter.
TEST_F(DownloadManagerTest, DownloadsAndWebRequestsNumberTheirTasksApart) {
    auto& downloads = DownloadManager::Instance();
    auto& requests = resources::WebRequestManager::Instance();
    const int first = downloads.AddDownload(folder.File("a.bin"), http.Url("/file"));
    const int request = requests.AddWebRequest(http.Url("/file"), nullptr);
    requests.AddWebRequest(http.Url("/file"), nullptr);
    EXPECT_EQ(downloads.AddDownload(folder.File("b.bin"), http.Url("/file")), first + 1);
    EXPECT_EQ(requests.AddWebRequest(http.Url("/file"), nullptr), request + 2);
}

TEST(DownloadCounterTest, SpeedIsTheBytesOfTheLastTenSecondsOverTheTimeCounted) {
    // The arguments are the update interval, 1 second, and the span over which bytes are
    // remembered, 10 seconds.
    resources::DownloadCounter counter(1.0f, 10.0f);
    counter.RecordDownloadedLength(4096);
    struct Step {
        float at;
        float speed;
    };
    // 4096 bytes give 8192 after 0.5 s and 4096 after 1 s. At 1.5 s the figure of 1 s still
    // stands, because it is worked out once per interval; at 2 s it is 4096 / 2 = 2048. At 9.5 s
    // it is the figure of 9 s, and at 10 s the sample has dropped out, which leaves 0.
    const std::vector<Step> steps = {{0.5f, 8192.0f}, {1.0f, 4096.0f},        {1.5f, 4096.0f},
                                     {2.0f, 2048.0f}, {9.5f, 4096.0f / 9.0f}, {10.0f, 0.0f},
                                     {12.0f, 0.0f}};
    float now = 0.0f;
    for (const Step& step : steps) {
        // Half seconds are exact in a float, so the clock meets the times in the table without
        // rounding.
        while (now < step.at) {
            counter.Update(0.5f, 0.5f);
            now += 0.5f;
        }
        EXPECT_FLOAT_EQ(counter.CurrentSpeed(), step.speed) << "at " << step.at;
    }
    // Bytes of one update interval go into one sample.
    counter.RecordDownloadedLength(100);
    counter.RecordDownloadedLength(200);
    // A length of 0 is accepted and changes nothing: 100 + 200 + 0 over one second gives 300. The
    // earlier idle time does not count, or the speed would be lower.
    counter.RecordDownloadedLength(0);
    counter.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 300.0f);
}

// With both intervals at 0 the message names the update interval, so that one is checked first.
// The second case gives a valid update interval in order to reach the check of the record
// interval.
TEST(DownloadCounterTest, IntervalsMustBePositive) {
    EXPECT_THROW(resources::DownloadCounter(0.0f, 0.0f), framework::GameFrameworkException);
    try {
        resources::DownloadCounter(0.0f, 0.0f);
    } catch (const framework::GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Update interval is invalid.");
    }
    try {
        resources::DownloadCounter(1.0f, -1.0f);
    } catch (const framework::GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Record interval is invalid.");
    }
}

// Tries the edges of a 16-byte buffer. Offset 16 is already past the last byte, and 8 + 9 = 17
// goes one beyond the end, whereas 8 + 8 = 16 just fits and is accepted.
TEST(DownloadAgentHelperEventArgsTest, ChunksAreChecked) {
    const std::vector<std::uint8_t> bytes(16, 1);
    struct Case {
        // A span does not own its bytes, so the vector above has to outlive the cases.
        std::span<const std::uint8_t> bytes;
        int offset, length;
        const char* message;
    };
    for (const Case& c :
         {Case{{}, 0, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid."},
          Case{bytes, -1, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
          Case{bytes, 16, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
          Case{bytes, 0, 0, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."},
          Case{bytes, 8, 9, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."}}) {
        try {
            resources::DownloadAgentHelperUpdateBytesEventArgs::Create(c.bytes, c.offset, c.length);
            ADD_FAILURE() << c.message;
        } catch (const framework::GameFrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    const auto whole = resources::DownloadAgentHelperUpdateBytesEventArgs::Create(bytes, 8, 8);
    EXPECT_EQ(whole.Length(), 8);
    EXPECT_THROW(resources::DownloadAgentHelperUpdateLengthEventArgs::Create(0),
                 framework::GameFrameworkException);
    // A completed length may not be negative, while the length of an update has to be above 0.
    EXPECT_THROW(resources::DownloadAgentHelperCompleteEventArgs::Create(-1),
                 framework::GameFrameworkException);
}

}  // namespace
