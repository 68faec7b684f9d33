/*
 * Steps the physics world with spring joints on weightless balls and checks which way they move. A
 * spring acts only when the distance leaves the range from minDistance to maxDistance, and it
 * needs a body on its own object. Without a connected body its far end is a fixed point in the
 * world.
 */
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "tests/platform/PhysicsFixture.h"

namespace {

using platform::Rigidbody;
using platform::SpringJoint;

class SpringJointTest : public platform_tests::PhysicsFixture {
protected:
    // A weightless-by-gravity ball of mass 1 at the position.
    static Rigidbody* Ball(const char* name, const glm::vec3& position) {
        auto* ball = platform::SceneObject::Create(name);
        ball->transform().SetPosition(position);
        ball->AddComponent<platform::SphereCollider>();
        auto* body = ball->AddComponent<Rigidbody>();
        // With gravity off, whatever movement appears comes from the spring.
        body->SetUseGravity(false);
        return body;
    }
    // Adds the joint to the body's own object. Damping is zero, so the spring force is all that
    // shapes the motion.
    static SpringJoint* Spring(Rigidbody& body, float minDistance, float maxDistance) {
        auto* joint = body.gameObject().AddComponent<SpringJoint>();
        joint->minDistance = minDistance;
        joint->maxDistance = maxDistance;
        joint->damper = 0.0f;
        return joint;
    }
};

TEST_F(SpringJointTest, AStretchedSpringPullsTowardsItsWorldPointAndASlackOneDoesNothing) {
    Rigidbody* pulled = Ball("Pulled", {0, 0, 0});
    // The point is 5 away and the limit is 1, so the spring is stretched.
    Spring(*pulled, 0.0f, 1.0f)->connectedAnchor = {5, 0, 0};
    Rigidbody* slack = Ball("Slack", {0, 10, 0});
    // Here the distance is 0.5, inside the range from 0 to 1. No force may act, which is why the
    // position is compared exactly below.
    Spring(*slack, 0.0f, 1.0f)->connectedAnchor = {0.5f, 10, 0};
    Steps(10);
    EXPECT_GT(pulled->transform().position().x, 0.0f);
    EXPECT_GT(pulled->velocity().x, 0.0f);
    EXPECT_EQ(slack->transform().position(), glm::vec3(0, 10, 0));
}

TEST_F(SpringJointTest, ConnectedBodiesArePulledTogetherOrPushedApartAroundTheirMiddle) {
    struct Case {
        float gap;
        float minDistance;
        float maxDistance;
        bool closer;
    };
    // A gap of 6 is above the maximum of 2 and must shrink; a gap of 1 is below the minimum of 3
    // and must grow.
    for (const Case c : {Case{6, 0, 2, true}, Case{1, 3, 5, false}}) {
        Rigidbody* a = Ball("A", {0, 0, 0});
        Rigidbody* b = Ball("B", {c.gap, 0, 0});
        Spring(*a, c.minDistance, c.maxDistance)->SetConnectedBody(b);
        Steps(5);
        const float gap = b->transform().position().x - a->transform().position().x;
        EXPECT_EQ(gap < c.gap, c.closer) << "gap " << c.gap;
        // Equal masses and opposite forces keep the middle in place, at 3 in the first case and
        // 0.5 in the second.
        EXPECT_NEAR((a->transform().position().x + b->transform().position().x) / 2, c.gap / 2, 1e-3f);
        // Clears the balls away so that they cannot disturb the next case.
        platform::World::Reset();
    }
}

TEST_F(SpringJointTest, WithoutABodyOnItsObjectTheSpringDoesNothing) {
    auto* loose = platform::SceneObject::Create("Loose");
    // The point is far outside the default position, but without a Rigidbody there is nothing for
    // the spring to push.
    loose->AddComponent<SpringJoint>()->connectedAnchor = {5, 0, 0};
    Steps(5);
    EXPECT_EQ(loose->transform().position(), glm::vec3(0));
}

}  // namespace
