#pragma once

#include <cstddef>
#include <vector>

#include "platform/InputScript.h"

namespace platform {

// Plays a script into Input: at each input step, every step whose time has come (unscaled seconds since
// the start) becomes input events or application events (focus, pause, quit). Plays while it exists.
class ScriptedInput {
public:
    explicit ScriptedInput(InputScript script);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Every step has been played and every drag has lifted its finger.
    bool finished() const { return next_ == script_.steps().size() && drags_.empty(); }

private:
    struct Drag {
        int finger;
        glm::vec2 from;
        glm::vec2 to;
        double start;
        double duration;
        bool reachedEnd = false;
    };

    void Feed();
    void AdvanceDrags(double now);
    void Play(const InputScript::Step& step);
    int FreeFinger() const;

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Drag> drags_;
    int sourceId_ = 0;
};

}  // namespace platform
