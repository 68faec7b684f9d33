#include "tests/support/LocalHttpServer.h"

#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {
// Enough workers that many parallel requests seldom queue.
constexpr std::size_t kWorkerThreads = 64;
}  // namespace

LocalHttpServer::LocalHttpServer() {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // A connection held open between requests keeps its worker waiting for seconds, and stopping the server
    // waits for that worker: by default every answer closes its connection.
    server_.set_keep_alive_max_count(1);
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Start() {
    server_.set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listening_ = sock;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("LocalHttpServer: cannot bind a port on 127.0.0.1");
    // The library listens with a backlog of a few connections; a burst of clients beyond it would wait a
    // second for the retransmitted handshake. Listening again only raises the backlog.
    ::listen(listening_, SOMAXCONN);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("LocalHttpServer: did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LocalHttpServer::Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

}  // namespace testing_support
