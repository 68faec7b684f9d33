#pragma once

#include <functional>

namespace framework {

// One periodic registration: its handler runs once maxTime units have gathered since its last call.
struct EveryTimerEntry {
    // Receives the id and the time left until the id's deadline (0 when it has none).
    using EveryHandle = std::function<void(int id, int remaining)>;

    EveryHandle handle;
    int maxTime = 0;
    float curTime = 0.0f;

    // The excess over maxTime is dropped.
    void Call(int id, int remaining, float delta) {
        curTime += delta;
        if (curTime < static_cast<float>(maxTime)) return;
        handle(id, remaining);
        curTime = 0.0f;
    }
};

}  // namespace framework
