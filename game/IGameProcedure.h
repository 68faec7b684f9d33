#pragma once

namespace game {

// Something that sets its match state machine up when asked.
class IGameProcedure {
public:
    virtual ~IGameProcedure() = default;
    virtual void Init() = 0;
};

}  // namespace game
