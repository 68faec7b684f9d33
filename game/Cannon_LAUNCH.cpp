#include "game/Cannon_LAUNCH.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "framework/CLog.h"
#include "game/Camera_Move.h"
#include "game/Cannonball.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<Cannon_LAUNCH, platform::Behaviour>(
    "game.Cannon_LAUNCH", Cannon_LAUNCH::ObjectTreeFields());

constexpr float kPowerSpreadLow = 0.95f;
constexpr float kPowerSpreadHigh = 1.05f;
constexpr float kReducedPower = 0.75f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFortressDistanceSpeed = 0.2f;
constexpr int kHomingSpeedLow = 80;
constexpr int kHomingSpeedEnd = 100;
constexpr float kPlaceStagger = 0.01f;
constexpr float kBarrelYaw = -90.0f;

}  // namespace

void Cannon_LAUNCH::Awake() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::AddEventListener(GameEvent::LAUNCH,
                                               Handler::Bind(this, &Cannon_LAUNCH::onLaunch));
    framework::MsgDispatcher::AddEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                               Handler::Bind(this, &Cannon_LAUNCH::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ONSELF,
                                               Handler::Bind(this, &Cannon_LAUNCH::onREFRESH));
}

void Cannon_LAUNCH::OnDestroy() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveEventListener(GameEvent::LAUNCH,
                                                  Handler::Bind(this, &Cannon_LAUNCH::onLaunch));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                                  Handler::Bind(this, &Cannon_LAUNCH::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ONSELF,
                                                  Handler::Bind(this, &Cannon_LAUNCH::onREFRESH));
}

void Cannon_LAUNCH::onLaunch(const framework::MsgArgs& args) {
    // A hidden cannon keeps its subscriptions but does not fire.
    if (!gameObject().activeInHierarchy()) return;
    if (args) {
        _IsFind = true;
        Find_LAUNCH();
    } else {
        _IsNormal = true;
        Normal_LAUNCH(false);
    }
}

void Cannon_LAUNCH::onCHANGEWAIST_ROTATE(const framework::MsgArgs&) {
    if (platform::Transform* barrel = Cannon_Waist.get(*this))
        barrel->SetLocalEulerAngles(glm::vec3(GameControl::I().Waist_Rotate.y, kBarrelYaw, 0.0f));
}

void Cannon_LAUNCH::onREFRESH(const framework::MsgArgs&) {
    _IsFind = _IsNormal = sw = false;
    Camera_Move_Lock = true;
    counter = std::fmod(transform().position().x / 10.0f, 10.0f) * kPlaceStagger;
    if (Cannonball* ball = cannonball.get(*this)) ball->simulate_Refresh();
    IsOne = true;
    if (platform::Transform* ball = Attack_Trans.get(*this)) {
        ball->SetLocalScale(glm::vec3(0.0f));
        ball->SetPosition(transform().position());
    }
}

void Cannon_LAUNCH::PlaceBall() {
    platform::Transform* ball = Attack_Trans.get(*this);
    if (!ball) return;
    if (platform::Transform* start = start_Point.get(*this)) ball->SetPosition(start->position());
    ball->SetLocalScale(glm::vec3(kBallScale));
}

void Cannon_LAUNCH::Normal_LAUNCH(bool reducedPower) {
    PlaceBall();
    const GameControl& control = GameControl::I();
    Power = -control.F * platform::Random::Range(kPowerSpreadLow, kPowerSpreadHigh);
    if (reducedPower) Power *= kReducedPower;
    dTime = 0.0f;
    Angle = -control.angle;
    MoveSpeed = glm::rotateZ(glm::vec3(1.0f, 0.0f, 0.0f), glm::radians(-control.angle)) * Power;
    GritySpeed = glm::vec3(0.0f);
    currentAngle = glm::vec3(0.0f, 90.0f, 0.0f);
    IsOne = true;
}

void Cannon_LAUNCH::Normal_Move(float step) {
    platform::Transform* ball = Attack_Trans.get(*this);
    if (!IsOne || !ball) return;
    const auto& camera = GameControl::I().Camera_Move;
    if (camera && camera->move_Target == Move_Target::Is_Follow_self_Fortress) return;
    dTime += kNormalClock * step;
    GritySpeed.y = Gravity * dTime;
    ball->SetPosition(ball->position() + (MoveSpeed + GritySpeed) * step * kNormalStride);
    const float rise = MoveSpeed.y + GritySpeed.y;
    if (MoveSpeed.x == 0.0f && rise == 0.0f) return;
    currentAngle.x = -kDegreesPerRadian * std::atan(rise / MoveSpeed.x);
    ball->SetEulerAngles(currentAngle);
}

void Cannon_LAUNCH::Find_LAUNCH() {
    GameControl& control = GameControl::I();
    Cur_Target.Reset();
    Cur_Target_Pos = glm::vec3(0.0f);
    speed = std::abs(static_cast<float>(control.Fortress_Distance) * kFortressDistanceSpeed) +
            static_cast<float>(GameControl::getRandomNum(kHomingSpeedLow, kHomingSpeedEnd));
    PlaceBall();
    index = GameControl::getRandomNum(0, static_cast<int>(control.Temp_Enemy_List.size()));
    platform::Transform* ball = Attack_Trans.get(*this);
    if (!control._Enemy_Fortress || control.Cur_Enemy_heros_List.empty() || !control._Fortress ||
        !control.Self_Target || !ball || !ChooseTarget())
        return;
    sw = true;
    originPoint = myVirtualPosition = myPreviousPosition = ball->position();
    aimPoint = Cur_Target->transform().position() + excursion;
}

bool Cannon_LAUNCH::ChooseTarget() {
    const GameControl& control = GameControl::I();
    const auto& enemies = control.Cur_Enemy_heros_List;
    const int count = static_cast<int>(enemies.size());
    const platform::Ref<platform::Transform>* entry = nullptr;
    if (index > 0)
        entry = &enemies[static_cast<std::size_t>(count == 1 ? 0 : index % count)];
    else if (!control.Temp_Enemy_List.empty())
        entry = &control.Temp_Enemy_List.front();
    if (!entry || !*entry) {
        framework::CLog::Warning("没有可以追踪的敌人，大炮不射");
        return false;
    }
    Cur_Target = &(*entry)->gameObject();
    return true;
}

void Cannon_LAUNCH::Find_Move(float step) {
    platform::Transform* ball = Attack_Trans.get(*this);
    if (!sw || !ball) return;
    if (Cur_Target) aimPoint = Cur_Target->transform().position() + excursion;
    counter += kHomingClock * step;
    const float L = glm::length(aimPoint - originPoint);
    const float D = glm::length(aimPoint - myVirtualPosition);
    const float t = L > 0.0f ? counter * speed / L : 1.0f;
    myVirtualPosition = glm::mix(originPoint, aimPoint, std::clamp(t, 0.0f, 1.0f));
    ball->SetPosition(AddBallisticOffset(L, D));
    if (counter > kFallHandOver && myPreviousPosition.y > ball->position().y && Camera_Move_Lock) {
        if (const auto& camera = GameControl::I().Camera_Move)
            camera->move_Target = Move_Target::Is_Follow_enemy_Fortress;
        Camera_Move_Lock = false;
    }
    ball->LookAt(myPreviousPosition);
    myPreviousPosition = ball->position();
}

glm::vec3 Cannon_LAUNCH::AddBallisticOffset(float L, float D) {
    if (ballisticOffset <= 0.0f || L <= 0.0f) return myVirtualPosition;
    ballisticOffset = kArcFactor;
    const float h = kArcHeight * ballisticOffset * std::sin(glm::pi<float>() * (L - D) / L);
    return myVirtualPosition + glm::vec3(0.0f, h, 0.0f);
}

void Cannon_LAUNCH::FixedUpdate() {
    const float step = platform::Time::fixedDeltaTime();
    if (_IsNormal) Normal_Move(step);
    if (_IsFind) Find_Move(step);
}

std::vector<platform::FieldAccessor> Cannon_LAUNCH::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Cannon_LAUNCH, cannonball, cannonball),
            QUELLMOOR_TREE_REF(Cannon_LAUNCH, Attack_Trans, Attack_Trans),
            QUELLMOOR_TREE_REF(Cannon_LAUNCH, start_Point, start_Point),
            QUELLMOOR_TREE_REF(Cannon_LAUNCH, Cannon_Waist, Cannon_Waist)};
}

}  // namespace game
