#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/EvaluateDefine.h"

namespace sdk {

// A rewarded rating: the game's own window collects a star count, and a player who gives enough stars is
// sent to the store and rewarded a little later. A game derives from it and hands it to the application-user
// manager; it takes one choice in its life.
class IDriveEvaluateProcedure : public std::enable_shared_from_this<IDriveEvaluateProcedure> {
public:
    // How long after the store page opens the reward is granted, in real seconds.
    static constexpr float kRewardDelay = 5.0f;

    virtual ~IDriveEvaluateProcedure() = default;

    EvaluateStyle style = EvaluateStyle::new3Point4;
    std::int32_t rewardStars = 4;
    bool hasChosen = false;

    virtual void OpenDirveEvaluateUI() = 0;
    virtual void SendReward() = 0;
    virtual void CloseDirveEvaluateUI() = 0;

    // "3.4" asks for four stars, "3.5" for five; another code keeps the current style. Opens the game's
    // window.
    void StartDriveEvaluate(const std::string& styleCode);
    // The player's stars; only the first choice counts.
    void OnUserChoice(std::int32_t StarNum);
};

}  // namespace sdk
