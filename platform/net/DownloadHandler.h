#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

namespace detail {
struct Transfer;
}

// The response body kept in memory. It fills on the main thread as the body arrives and is done when the
// request ends; a request whose body is streamed leaves it empty.
class DownloadHandler {
public:
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    bool isDone() const { return done_; }

private:
    friend struct detail::Transfer;
    std::vector<std::uint8_t> data_;
    bool done_ = false;
};

}  // namespace platform::net
