#pragma once

#include <stdexcept>

namespace scenegen {

// Why no content can be made: a description or layer file that cannot be read or asks for something
// unknown, or a file that cannot be written.
class SceneGenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace scenegen
