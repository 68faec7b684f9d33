#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/GameFrameworkEventArgs.h"

namespace resources {

// A chunk of received bytes. It points into the helper's buffer, which the next chunk overwrites.
class DownloadAgentHelperUpdateBytesEventArgs final : public framework::GameFrameworkEventArgs {
public:
    // The chunk is bytes[offset, offset + length); no array (a null span), an offset outside it or a length
    // that is not positive or runs past its end raises GameFrameworkException.
    static DownloadAgentHelperUpdateBytesEventArgs Create(std::span<const std::uint8_t> bytes, int offset,
                                                          int length);

    std::span<const std::uint8_t> GetBytes() const { return bytes_; }
    int Offset() const { return offset_; }
    int Length() const { return length_; }
    void Clear() override;

private:
    std::span<const std::uint8_t> bytes_;
    int offset_ = 0;
    int length_ = 0;
};

class DownloadAgentHelperUpdateLengthEventArgs final : public framework::GameFrameworkEventArgs {
public:
    // A length that is not positive raises GameFrameworkException.
    static DownloadAgentHelperUpdateLengthEventArgs Create(int deltaLength);

    int DeltaLength() const { return deltaLength_; }
    void Clear() override { deltaLength_ = 0; }

private:
    int deltaLength_ = 0;
};

// The transfer ended; Length is the number of bytes received.
class DownloadAgentHelperCompleteEventArgs final : public framework::GameFrameworkEventArgs {
public:
    // A negative length raises GameFrameworkException.
    static DownloadAgentHelperCompleteEventArgs Create(std::int64_t length);

    std::int64_t Length() const { return length_; }
    void Clear() override { length_ = 0; }

private:
    std::int64_t length_ = 0;
};

// The transfer failed; DeleteDownloading says whether the partial file is of no further use.
class DownloadAgentHelperErrorEventArgs final : public framework::GameFrameworkEventArgs {
public:
    static DownloadAgentHelperErrorEventArgs Create(bool deleteDownloading, std::string errorMessage);

    bool DeleteDownloading() const { return deleteDownloading_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    bool deleteDownloading_ = false;
    std::string errorMessage_;
};

}  // namespace resources
