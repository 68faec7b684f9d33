// A GET on loopback through the whole stack: sent on the main thread, carried by the worker, seen done in a
// frame. Prints the median and the 90th percentile of one request's round trip.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/World.h"
#include "platform/net/WebRequest.h"

namespace {

// The smallest server a keep-alive GET needs: one connection at a time, the same short answer to every
// request. Only the client is measured, so the server does no more than that.
class LoopbackServer {
public:
    LoopbackServer() {
        listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listening_, 16);
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello";
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        stopping_ = true;
        ::shutdown(listening_, SHUT_RDWR);
        ::shutdown(client_.load(), SHUT_RDWR);
        thread_.join();
        ::close(listening_);
    }

    const std::string& url() const { return url_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listening_, nullptr, nullptr);
            if (client < 0) return;
            client_ = client;
            Answer(client);
            ::close(client);
        }
    }

    static void Answer(int client) {
        static const std::string kAnswer =
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\nhello";
        std::string pending;
        char buffer[4096];
        for (;;) {
            const auto received = ::recv(client, buffer, sizeof(buffer), 0);
            if (received <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(received));
            for (auto end = pending.find("\r\n\r\n"); end != std::string::npos;
                 end = pending.find("\r\n\r\n")) {
                pending.erase(0, end + 4);
                if (::send(client, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL) < 0) return;
            }
        }
    }

    int listening_ = -1;
    std::atomic<int> client_{-1};
    std::atomic<bool> stopping_{false};
    std::string url_;
    std::thread thread_;
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void LoopbackGet(benchmark::State& state) {
    LoopbackServer server;
    platform::World::Reset();
    auto& world = platform::World::Get();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform::net::WebRequest request(server.url());
        request.Send();
        while (!request.isDone()) world.Step(1.0 / 60.0);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (request.responseCode() != 200)
            state.SkipWithError(("request failed: " + request.error()).c_str());
        micros.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p90_us"] = Percentile(micros, 0.9);
}

}  // namespace

BENCHMARK(LoopbackGet)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
