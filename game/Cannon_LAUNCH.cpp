/*
 * Fires the cannon's ball alongside the player's shot and moves it in fixed steps until the ball
 * reports a contact. The LAUNCH message selects one of two modes by setting _IsNormal or _IsFind,
 * and FixedUpdate then runs the matching move method. Within a mode, IsOne gates the normal flight
 * and sw the homing one; Cannonball clears both on impact. REFRESH_ONSELF resets all of this, and
 * it has to arrive between shots because a launch sets its own mode flag without clearing the
 * other.
 */
#include "game/Cannon_LAUNCH.h"

#include "framework/CLog.h"
#include "game/Cannonball.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "game/NormalShot.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<Cannon_LAUNCH, platform::Behaviour>(
    "game.Cannon_LAUNCH", Cannon_LAUNCH::ObjectTreeFields());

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

// Each handler is built again from the same object and method as in Awake, so the two lists must
// be kept in step. A subscription left behind would refer to a destroyed cannon.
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
    // A message with arguments asks for a homing shot, one without for a normal shot.
    if (args) {
        _IsFind = true;
        Find_LAUNCH();
    } else {
        _IsNormal = true;
        Normal_LAUNCH(false);
    }
}

void Cannon_LAUNCH::onCHANGEWAIST_ROTATE(const framework::MsgArgs&) {
    // The aim's y value becomes the barrel's pitch around its local x axis: a y of 30 gives angles
    // (30, -90, 0). There is no visibility check here, so a hidden cannon keeps following the aim.
    if (platform::Transform* barrel = Cannon_Waist.get(*this))
        barrel->SetLocalEulerAngles(glm::vec3(GameControl::I().Waist_Rotate.y, kBarrelYaw, 0.0f));
}

void Cannon_LAUNCH::onREFRESH(const framework::MsgArgs&) {
    _IsFind = _IsNormal = sw = false;
    Camera_Move_Lock = true;
    counter = PlaceStaggeredCounter(transform());
    // The ball is reset first, as that puts it back under its idle parent; the scale and position
    // written below then apply to the ball in its final place. Scale 0 hides it until PlaceBall
    // restores it.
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

// Force and angle are read once, at launch, so later changes of the aim do not go through this
// call again.
void Cannon_LAUNCH::Normal_LAUNCH(bool reducedPower) {
    PlaceBall();
    const GameControl& control = GameControl::I();
    Star_Sprint(*this, control.F, control.angle, reducedPower);
}

void Cannon_LAUNCH::Normal_Move(float step) {
    platform::Transform* ball = Attack_Trans.get(*this);
    if (!IsOne || !ball || NormalShotsWait()) return;
    NormalStep(*this, *ball, step, kNormalClock, kNormalStride);
}

void Cannon_LAUNCH::Find_LAUNCH() {
    GameControl& control = GameControl::I();
    // Drops the previous shot's target, so a launch that finds none cannot steer towards an old
    // one.
    ClearTarget(*this);
    speed = PlayerHomingSpeed(control);
    PlaceBall();
    index = GameControl::getRandomNum(0, static_cast<int>(control.Temp_Enemy_List.size()));
    platform::Transform* ball = Attack_Trans.get(*this);
    // ChooseTarget stands last so that it runs only when the enemy list has entries. If any
    // condition fails, sw stays false and the ball rests at the start point, since Find_Move does
    // nothing.
    if (!control._Enemy_Fortress || control.Cur_Enemy_heros_List.empty() || !control._Fortress ||
        !control.Self_Target || !ball || !ChooseTarget())
        return;
    sw = true;
    // Needs PlaceBall to have run, because the line of flight starts from the ball's position at
    // the muzzle.
    originPoint = myVirtualPosition = myPreviousPosition = ball->position();
    aimPoint = Cur_Target->transform().position() + excursion;
}

bool Cannon_LAUNCH::ChooseTarget() {
    const GameControl& control = GameControl::I();
    const platform::Ref<platform::Transform>* entry = nullptr;
    // Index 0 takes the first entry of Temp_Enemy_List; a higher index picks from the current
    // enemy heroes instead.
    if (index > 0)
        entry = &EntryByPlace(control.Cur_Enemy_heros_List, index);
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
    // Tracks a moving target on every step. Once the target is gone, the last aimPoint stays and
    // the ball finishes its flight towards it.
    if (Cur_Target) aimPoint = Cur_Target->transform().position() + excursion;
    // The homing clock runs a tenth faster than game time: a fixed step of 0.02 s adds 0.022.
    counter += kHomingClock * step;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    ball->SetPosition(AddBallisticOffset(line.L, line.D));
    HandCameraToEnemyOnFall(*this, kFallHandOver, *ball, Camera_Move_Lock);
    LookBack(*this, *ball);
}

// The cannon's arc takes its own factor, not the aim's.
glm::vec3 Cannon_LAUNCH::AddBallisticOffset(float L, float D) {
    return AddFixedArc(*this, L, D, ballisticOffset, kArcFactor, kArcHeight);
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
