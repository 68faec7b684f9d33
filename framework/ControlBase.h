#pragma once

#include <memory>

namespace framework {

// Base of game controllers: T is the controller class itself, made on first use and kept for the rest of the
// process.
template <class T>
class ControlBase {
public:
    static T& I() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

protected:
    static inline std::unique_ptr<T> instance;
};

}  // namespace framework
