#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/World.h"
#include "tests/support/HeadlessWorld.h"

namespace testing_support {

// A headless world for tests that wait on real sockets: frames advance the clock by a millisecond and
// leave the worker a moment between them, so that waiting for an answer spends little of the game's time.
class NetWorld : public HeadlessWorld {
protected:
    static constexpr double kStep = 0.001;

    // Steps frames until done() holds or the real time runs out; answers done().
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform::World::Get().Step(kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }
};

}  // namespace testing_support
