#pragma once

#include <stdexcept>

namespace sounds {

// Why no sounds can be made: a recipe file that cannot be read or that asks for something unknown, or a
// file that cannot be written.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sounds
