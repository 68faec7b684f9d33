/*
 * Launches a full and a reduced shot from used fields and compares them, so both the power ratio
 * and the resetting of leftover flight values are checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "game/NormalShot.h"
#include "platform/Random.h"

namespace {

using game::NormalShotFields;
using game::Star_Sprint;

// A shot left over from an earlier flight, so that the launch has to set every field.
NormalShotFields SpentShot() {
    NormalShotFields shot;
    shot.dTime = 3.0f;
    shot.GritySpeed = glm::vec3(0.0f, -40.0f, 0.0f);
    shot.currentAngle = glm::vec3(-50.0f, 90.0f, 0.0f);
    shot.IsOne = false;
    return shot;
}

TEST(NormalShotTest, AReducedShotLeavesWithThreeQuartersOfTheSamePowerAlongTheSameLine) {
    constexpr std::uint32_t kSeed = 11;
    NormalShotFields full = SpentShot();
    platform::Random::InitState(kSeed);
    Star_Sprint(full, 80.0f, 30.0f, false);
    NormalShotFields reduced = SpentShot();
    // Seeding again gives both launches the same random draw; otherwise the exact 0.75 ratio would
    // not hold.
    platform::Random::InitState(kSeed);
    Star_Sprint(reduced, 80.0f, 30.0f, true);

    // Power is negative and varies by up to five percent: 80 gives -76 to -84.
    EXPECT_GE(-full.Power, 80.0f * 0.95f);
    EXPECT_LE(-full.Power, 80.0f * 1.05f);
    EXPECT_FLOAT_EQ(reduced.Power, full.Power * 0.75f);
    for (const NormalShotFields* shot : {&full, &reduced}) {
        EXPECT_FLOAT_EQ(shot->Angle, -30.0f);
        // At -80 and -30 degrees, x is about -69.3 and y is +40: leftwards and up.
        EXPECT_NEAR(shot->MoveSpeed.x, shot->Power * std::cos(glm::radians(-30.0f)), 1e-3f);
        EXPECT_NEAR(shot->MoveSpeed.y, shot->Power * std::sin(glm::radians(-30.0f)), 1e-3f);
        EXPECT_FLOAT_EQ(shot->MoveSpeed.z, 0.0f);
        EXPECT_EQ(shot->GritySpeed, glm::vec3(0.0f));
        EXPECT_FLOAT_EQ(shot->dTime, 0.0f);
        EXPECT_EQ(shot->currentAngle, glm::vec3(0.0f, 90.0f, 0.0f));
        EXPECT_TRUE(shot->IsOne);
    }
}

}  // namespace
