#pragma once

#include <stdexcept>

namespace packer {

// Why the packer cannot go on: bad content, a file it cannot read or write, a step it cannot do.
class PackerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace packer
