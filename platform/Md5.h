#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform {

// Raised when the digest cannot be taken (the library offers no MD5, or a step of it fails).
class DigestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An MD5 digest of bytes fed in pieces.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(const void* bytes, std::size_t size);
    // The digest of everything fed; the object is spent afterwards.
    Digest Final();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace platform
