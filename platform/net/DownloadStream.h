#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace platform::net {

// Hands the response body over in chunks instead of keeping it, for downloads written straight to a file.
// Every call happens on the main thread, in the order the bytes arrived. The body of an error answer (a 404
// page, say) is handed over too; the request's code tells it apart when the request ends.
struct DownloadStream {
    // Once, before the first chunk, when the response announces its size.
    std::function<void(std::uint64_t contentLength)> onContentLength;
    // Each chunk; answering false stops the transfer, which then ends with a network error.
    std::function<bool(std::span<const std::uint8_t> chunk)> onChunk;
    // The largest chunk handed over in one call; 0 hands over whatever arrived together.
    std::size_t chunkSize = 0;
};

}  // namespace platform::net
