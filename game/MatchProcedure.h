#pragma once

#include <any>
#include <string>

#include "game/GameFSMEvent.h"
#include "game/GameProcedureBase.h"

namespace game {

// The match state machine as a caller drives it: fire its events and ask for its state.
class MatchProcedure : public GameProcedureBase {
public:
    // The procedure is the sender of every event it fires.
    void FiveEvent(GameFSMEvent eventType);
    void FiveEvent(GameFSMEvent eventType, const std::any& userData);
    // The full name of the current state ("game.GamePrepareState").
    std::string GetState() const;
};

}  // namespace game
