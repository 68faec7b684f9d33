#pragma once

#include <string>

#include "framework/GameFrameworkException.h"

namespace fwtest {

// The text of the framework exception a call raises, or "" when it raises none.
template <class F>
std::string Raised(F&& call) {
    try {
        call();
    } catch (const framework::GameFrameworkException& e) {
        return e.what();
    }
    return "";
}

}  // namespace fwtest
