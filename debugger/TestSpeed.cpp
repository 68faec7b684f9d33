/*
 * Moves the object along a parabola: Start solves the launch velocity once, and FixedUpdate
 * applies it together with the fall speed built up so far. The path ends at pointB only if the
 * object begins at pointA, since Start does not place it there.
 */
#include "debugger/TestSpeed.h"

#include "game/GameControl.h"
#include "platform/ComponentRegistry.h"
#include "platform/Time.h"

namespace debugger {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<TestSpeed, platform::Behaviour>(
    "debugger.TestSpeed", TestSpeed::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> TestSpeed::ObjectTreeFields() {
    using platform::MemberField;
    return {MemberField<TestSpeed>("time", &TestSpeed::time), MemberField<TestSpeed>("g", &TestSpeed::g)};
}

void TestSpeed::Start() {
    const game::GameControl& battle = game::GameControl::I();
    pointA = battle.ALL_Star_Point;
    pointB = battle.Enemy_Target;
    Gravity = glm::vec3(0.0f);
    if (!pointA || !pointB) {
        // Disabled, the component gets no FixedUpdate, so gravity alone cannot pull the object
        // down.
        SetEnabled(false);
        return;
    }
    const glm::vec3 a = pointA->position();
    const glm::vec3 b = pointB->position();
    // Divides by time, which must not be 0. With time 3, g -10 and a rise of 6, y is 6/3 + 15 =
    // 17, and 17*3 - 45 = 6.
    speed = glm::vec3((b.x - a.x) / time, (b.y - a.y) / time - g * time / 2.0f, (b.z - a.z) / time);
}

void TestSpeed::FixedUpdate() {
    const float step = platform::Time::fixedDeltaTime();
    dTime += step;
    Gravity.y = g * dTime;
    transform().Translate(speed * step, true);
    transform().Translate(Gravity * step, true);
}

}  // namespace debugger
