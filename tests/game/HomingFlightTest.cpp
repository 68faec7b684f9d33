/*
 * Checks the flight helpers as plain calculations on a HomingLineFields value, with no scene or
 * clock. AdvanceAlongLine moves the virtual point and reports the line's length L and the distance
 * D that was left to the aim; AddFixedArc takes L and D and returns a raised position. ArcShare
 * gives the share of the full height for an L and D, and its values at the ends and the middle
 * agree with the lifts expected from AddFixedArc.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/HomingFlight.h"

namespace {

using game::AddFixedArc;
using game::AdvanceAlongLine;
using game::HomingLineFields;

HomingLineFields Line(const glm::vec3& origin, const glm::vec3& aim, const glm::vec3& virtualPoint,
                      float counter) {
    HomingLineFields line;
    line.originPoint = origin;
    line.aimPoint = aim;
    line.myVirtualPosition = virtualPoint;
    line.counter = counter;
    return line;
}

TEST(HomingFlightTest, TheVirtualPointStaysOnTheLineBetweenItsEndsAndALineOfNoLengthIsAtItsEnd) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 aim;
        glm::vec3 before;
        float counter;
        glm::vec3 after;
        // L is the distance from origin to aim, D the distance from the point's old position to
        // the aim. In the second case the point stood at x = 4, so D is 10 - 4 = 6 although it
        // moves on to 8.
        float L;
        float D;
    };
    const glm::vec3 origin(0.0f);
    const glm::vec3 aim(10.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {"half way", origin, aim, origin, 0.5f, {5.0f, 0.0f, 0.0f}, 10.0f, 10.0f},
        // D is measured from where the point stood before the step.
        {"from an earlier point", origin, aim, {4.0f, 0.0f, 0.0f}, 0.8f, {8.0f, 0.0f, 0.0f}, 10.0f, 6.0f},
        // A clock staggered below zero waits at the origin.
        {"before the start", origin, aim, origin, -0.05f, origin, 10.0f, 10.0f},
        {"past the end", origin, aim, {9.0f, 0.0f, 0.0f}, 3.0f, aim, 10.0f, 1.0f},
        {"no length", {3.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, origin, 0.0f, {3.0f, 4.0f, 0.0f}, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomingLineFields line = Line(c.origin, c.aim, c.before, c.counter);
        const game::LineProgress progress = AdvanceAlongLine(line, 10.0f);
        // A line of no length must not turn into a division by zero: a NaN position would fail
        // this comparison too.
        EXPECT_LE(glm::length(line.myVirtualPosition - c.after), 1e-5f);
        EXPECT_FLOAT_EQ(progress.L, c.L);
        EXPECT_FLOAT_EQ(progress.D, c.D);
        EXPECT_EQ(line.originPoint, c.origin);
        EXPECT_EQ(line.aimPoint, c.aim);
    }
}

TEST(HomingFlightTest, AFixedArcTakesItsFactorOnlyWhileItHasOneAndTheLineHasALength) {
    struct Case {
        const char* name;
        float offset;
        float L;
        float D;
        float lift;
        float offsetAfter;
    };
    // The lift is 150 times the factor times the arc's share: half way the share is 1, so y goes
    // from 3 to 3 + 75 = 78. At the start the share is 0 and y stays at 3.
    const Case cases[] = {
        {"half way, any positive factor becomes the arc's", 0.2f, 10.0f, 5.0f, 150.0f * 0.5f, 0.5f},
        {"at the start", 0.5f, 10.0f, 10.0f, 0.0f, 0.5f},
        {"switched off", 0.0f, 10.0f, 5.0f, 0.0f, 0.0f},
        {"negative", -1.0f, 10.0f, 5.0f, 0.0f, -1.0f},
        // The factor is kept as it is when there is no line to arc over.
        {"no length", 0.2f, 0.0f, 3.0f, 0.0f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomingLineFields line = Line(glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f), {2.0f, 3.0f, 4.0f}, 0.0f);
        // The factor is passed by reference and may be overwritten, so each case works on a copy.
        float offset = c.offset;
        const glm::vec3 placed = AddFixedArc(line, c.L, c.D, offset, 0.5f, 150.0f);
        EXPECT_FLOAT_EQ(placed.x, 2.0f);
        EXPECT_NEAR(placed.y, 3.0f + c.lift, 1e-4f);
        EXPECT_FLOAT_EQ(placed.z, 4.0f);
        EXPECT_FLOAT_EQ(offset, c.offsetAfter);
        // The lift exists only in the returned position. If it went into the virtual point, the
        // next step would start from a raised point and D would be wrong.
        EXPECT_EQ(line.myVirtualPosition, glm::vec3(2.0f, 3.0f, 4.0f));
    }
}

TEST(HomingFlightTest, TheArcIsHighestHalfWayAndFlatAtBothEnds) {
    EXPECT_NEAR(game::ArcShare(10.0f, 10.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(game::ArcShare(10.0f, 5.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(game::ArcShare(10.0f, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(game::ArcShare(10.0f, 2.5f), game::ArcShare(10.0f, 7.5f), 1e-6f);
}

}  // namespace
