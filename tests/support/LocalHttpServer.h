#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a free port, for tests that talk to a real server. Register the
// handlers on server(), then Start() (which picks the port); the destructor stops it.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;

    // Serves on its own thread; returns once the server accepts connections.
    void Start();
    void Stop();

private:
    httplib::Server server_;
    int port_ = -1;
    int listening_ = -1;
    std::thread thread_;
};

}  // namespace testing_support
