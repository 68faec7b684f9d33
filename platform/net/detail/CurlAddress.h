#pragma once

#include <string>

namespace platform::net::detail {

// The address handed to curl: web addresses as given; "file://" addresses and plain filesystem paths as
// percent-encoded file URLs, so that a path with blanks or non-ASCII names reads the same either way.
struct CurlAddress {
    std::string url;
    bool isFile = false;
};

CurlAddress ToCurlAddress(const std::string& address);

}  // namespace platform::net::detail
