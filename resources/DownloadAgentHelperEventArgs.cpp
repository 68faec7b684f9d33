/*
 * Builds and resets the values a transfer helper hands to its download agent. The Create functions
 * for bytes, delta and total length check their arguments first, so an event made through them
 * carries usable numbers. Clear puts an object back into its default state.
 */
#include "resources/DownloadAgentHelperEventArgs.h"

#include <utility>

#include "framework/GameFrameworkException.h"

namespace resources {

DownloadAgentHelperUpdateBytesEventArgs DownloadAgentHelperUpdateBytesEventArgs::Create(
    std::span<const std::uint8_t> bytes, int offset, int length) {
    // The size is widened to 64 bits so that it compares with offset and length without unsigned
    // conversion.
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (!bytes.data())
        throw framework::GameFrameworkException(
            "Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
    // An empty but non-null span ends here, since offset 0 is already not below size 0.
    if (offset < 0 || offset >= size)
        throw framework::GameFrameworkException(
            "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid.");
    // The sum is formed in 64 bits because two large ints could overflow. With 10 bytes and offset
    // 8, length 2 ends exactly at 10 and passes, while length 3 is refused.
    if (length <= 0 || static_cast<std::int64_t>(offset) + length > size)
        throw framework::GameFrameworkException(
            "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid.");
    DownloadAgentHelperUpdateBytesEventArgs args;
    // Stores the whole span, not the chunk, and copies no bytes; readers must apply the offset
    // themselves.
    args.bytes_ = bytes;
    args.offset_ = offset;
    args.length_ = length;
    return args;
}

void DownloadAgentHelperUpdateBytesEventArgs::Clear() {
    bytes_ = {};
    offset_ = 0;
    length_ = 0;
}

DownloadAgentHelperUpdateLengthEventArgs DownloadAgentHelperUpdateLengthEventArgs::Create(int deltaLength) {
    if (deltaLength <= 0)
        throw framework::GameFrameworkException(
            "Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid.");
    DownloadAgentHelperUpdateLengthEventArgs args;
    args.deltaLength_ = deltaLength;
    return args;
}

DownloadAgentHelperCompleteEventArgs DownloadAgentHelperCompleteEventArgs::Create(std::int64_t length) {
    // Zero is accepted here, unlike for a delta, so an empty file can complete.
    if (length < 0)
        throw framework::GameFrameworkException("DownloadAgentHelperCompleteEventArgs下载的长度是无效的");
    DownloadAgentHelperCompleteEventArgs args;
    args.length_ = length;
    return args;
}

DownloadAgentHelperErrorEventArgs DownloadAgentHelperErrorEventArgs::Create(bool deleteDownloading,
                                                                            std::string errorMessage) {
    DownloadAgentHelperErrorEventArgs args;
    args.deleteDownloading_ = deleteDownloading;
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void DownloadAgentHelperErrorEventArgs::Clear() {
    deleteDownloading_ = false;
    errorMessage_.clear();
}

}  // namespace resources
