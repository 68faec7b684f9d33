/*
 * Drives an archer through messages, physics steps and collisions. A launch message starts the
 * draw, whose closing callback calls Launch; Launch fixes the aim point and raises sw, and
 * FixedUpdate then moves the arrow until a refresh message lowers sw and puts the arrow back at
 * its start. Hits, SetHP and SecKill all lower or set hp and end in JudgmenTofDeath, the one place
 * where the archer dies. isDead gates nearly every entry point, and nothing here clears it.
 */
#include "game/Parabol.h"

#include "framework/CLog.h"
#include "game/AudioParams.h"
#include "game/BattleOutcome.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/HomingFlight.h"
#include "game/UnitList.h"
#include "game/UnitReactions.h"
#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

// Initialising this constant performs the registration before the scene needs the component by
// name; its value is not read.
[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Parabol, platform::Behaviour>("game.Parabol", Parabol::ObjectTreeFields());

constexpr float kSpeedUpLow = 5.0f;
constexpr float kSpeedUpHigh = 8.0f;
constexpr int kSpeedLow = 100;
constexpr int kSpeedEnd = 110;
constexpr float kArrowGrowSeconds = 0.08f;
constexpr float kTrailGrowSeconds = 0.2f;
constexpr float kFallSeconds = 0.5f;
constexpr float kRagdollMass = 150.0f;
constexpr float kDeadScale = 1.3f;
const glm::vec3 kDrawnArrowScale{1.5f, 1.5f, -1.5f};
const glm::vec3 kDeadEuler{0.0f, 180.0f, 0.0f};
const glm::vec3 kFallenEuler{0.0f, 0.0f, 90.0f};
constexpr const char* kMagicAttack = "Magic_Attack";

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

}  // namespace

void Parabol::Awake() {
    Body = &transform();
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    collider = gameObject().GetComponent<platform::Collider>();
    // The arm's rest position has to be taken before the first draw moves it, because Launch puts
    // the arm back there.
    if (platform::Transform* arm = Arm.get(*this)) Ori_Arm_Pos = arm->localPosition();
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::AddEventListener(GameEvent::_Enemy_LAUNCH,
                                               Handler::Bind(this, &Parabol::onLaunch));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ONENEMY,
                                               Handler::Bind(this, &Parabol::onREFRESH));
    framework::MsgDispatcher::AddEventListener(GameEvent::CLEAR_ENEMY_DEADBODY,
                                               Handler::Bind(this, &Parabol::OnClear_DeadBody));
}

// Each handler added in Awake is removed with the same object and method, so the dispatcher keeps
// no binding to a destroyed archer.
void Parabol::OnDestroy() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveEventListener(GameEvent::_Enemy_LAUNCH,
                                                  Handler::Bind(this, &Parabol::onLaunch));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ONENEMY,
                                                  Handler::Bind(this, &Parabol::onREFRESH));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CLEAR_ENEMY_DEADBODY,
                                                  Handler::Bind(this, &Parabol::OnClear_DeadBody));
}

// A positive value does not revive a dead archer, since isDead stays set; zero or less kills a
// living one at once.
void Parabol::SetHP(int value) {
    hp = value;
    JudgmenTofDeath();
}

void Parabol::SecKill() {
    hp -= kSecKill;
    JudgmenTofDeath();
}

// --- drawing and flight ---

void Parabol::onLaunch(const framework::MsgArgs& args) {
    if (isDead) return;
    platform::Transform* shown = Show_Attack.get(*this);
    if (shown) shown->SetLocalScale(kDrawnArrowScale);
    speedUpOverTime = platform::Random::Range(kSpeedUpLow, kSpeedUpHigh);
    speed = static_cast<float>(GameControl::getRandomNum(kSpeedLow, kSpeedEnd));
    if (!Attack_Trans) return;
    if (shown) Attack_Trans->SetPosition(shown->position());
    const GameControl& control = GameControl::I();
    // Without a boss, only the archer at the front of the list sounds the shot, so a volley is
    // heard once. show_audio carries that choice to the release sound at the end of the draw.
    if (!control.Enemy_BOSS && !control.Cur_Enemy_heros_List.empty() &&
        control.Cur_Enemy_heros_List.front() == &transform()) {
        show_audio = true;
        PlaySound(AudioParams::AUDIO_shoot);
    }
    // The payload's mere presence marks a planned miss and its value is not read; a message
    // without arguments means an aimed shot.
    const bool isRight = !args.has_value();
    // The steps run one after another, 0.4 s for the waist and 0.5 s for the arm, so the arrow
    // leaves after 0.9 s. A missing body part is replaced by a pause of equal length, which keeps
    // all archers in time.
    platform::Sequence draw = platform::Sequence::Create();
    if (platform::Transform* waist = Waist.get(*this))
        draw.Append(platform::DOLocalRotate(*waist, Waist_Rotate, kWaistSeconds));
    else
        draw.AppendInterval(kWaistSeconds);
    if (platform::Transform* arm = Arm.get(*this))
        draw.Append(platform::DOLocalMove(*arm, Arm_Pos, kArmSeconds));
    else
        draw.AppendInterval(kArmSeconds);
    // The archer may be destroyed during the draw, so the callback holds a reference it can test
    // and not a bare pointer.
    platform::Ref<Parabol> self(this);
    draw.AppendCallback([self, isRight] {
        if (!self) return;
        if (self->show_audio) {
            PlaySound(AudioParams::AUDIO_BUTTON_fly);
            self->show_audio = false;
        }
        // The nocked arrow is hidden by a zero scale at the moment the flying one takes over; the
        // next onLaunch gives it its size back.
        if (self->Attack_Trans)
            if (platform::Transform* nocked = self->Show_Attack.get(*self))
                nocked->SetLocalScale(glm::vec3(0.0f));
        self->IsOne = true;
        self->Launch(isRight);
    });
    draw.SetTarget(&gameObject());
}

void Parabol::Launch(bool isRight) {
    if (isDead) return;
    GameControl& control = GameControl::I();
    if (platform::Transform* arm = Arm.get(*this)) arm->SetLocalPosition(Ori_Arm_Pos);
    StartEnemyShot(control, *this, isRight);
    if (isRight) {
        if (!Find_Target()) {
            framework::CLog::Warning("没有可以瞄准的目标，敌方弓箭手[" + gameObject().name() + "]不射");
            return;
        }
        aimPoint = Cur_Target->transform().position();
    } else {
        // With the lock down, Move cannot hand the turn back for a wide shot.
        Camera_Move_Lock = false;
        if (Attack_Trans && control.Enemy_Target)
            aimPoint = MissAimPoint(control.Enemy_Target->position(), Attack_Trans->position(),
                                    All_Star_Point, kMissHeight);
    }
    // An aim point exactly on the arrow gives the flight no direction. Returning here leaves sw
    // down, so FixedUpdate does not move the arrow.
    if (Attack_Trans && glm::length(aimPoint - Attack_Trans->position()) <= 0.0f) {
        framework::CLog::Warning("敌方弓箭手[" + gameObject().name() + "]的目标就在箭上，不射");
        return;
    }
    sw = true;
    if (Attack_Trans) {
        platform::DOScale(*Attack_Trans, scale, kArrowGrowSeconds);
        // The origin and both tracked positions restart together at the arrow, so that nothing of
        // an earlier flight's path enters this one.
        originPoint = myVirtualPosition = myPreviousPosition = Attack_Trans->position();
    }
    if (!bird) return;
    if (platform::TrailRenderer* trail = bird->trail.get(*bird)) {
        trail->transform().SetLocalScale(glm::vec3(0.0f));
        trail->SetEnabled(true);
        platform::DOScale(trail->transform(), 1.0f, kTrailGrowSeconds);
    }
}

bool Parabol::Find_Target() {
    const GameControl& control = GameControl::I();
    const auto& targets = control.Temp_Self_List;
    // The archer's place in the enemy list picks the target, wrapping round when there are fewer
    // targets: place 4 among 3 targets takes 4 % 3 = 1. The empty check must come before the
    // remainder, which would otherwise divide by zero.
    const int p = IndexOfUnit(control.Cur_Enemy_heros_List, transform());
    if (targets.empty() || p < 0) return false;
    const auto& entry = targets[static_cast<std::size_t>(p) % targets.size()];
    if (!entry) return false;
    Cur_Target = &entry->gameObject();
    return true;
}

void Parabol::FixedUpdate() {
    // IsOne rises when the draw ends, sw only when Launch has a usable aim point. onREFRESH lowers
    // sw alone, and that is enough to stop the flight.
    if (isDead || !IsOne || !sw || !target) return;
    Move(platform::Time::fixedDeltaTime());
}

void Parabol::Move(float step) {
    // The aim follows the target at every step, so a unit that moves during the flight is still
    // tracked, shifted by excursion.
    if (Cur_Target) aimPoint = Cur_Target->transform().position() + excursion;
    counter += step;
    // speedUpOverTime is a gain per second: a shot starting at 100 with a gain of 6 flies at 103
    // after half a second.
    speed += step * speedUpOverTime;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    if (!Attack_Trans) return;
    Attack_Trans->SetPosition(AddBallisticOffset(line.L, line.D));
    // Only an aimed shot hands the turn back in flight.
    if (_isRight && Camera_Move_Lock && FallsAfter(*this, kFallHandBack, *Attack_Trans)) HandBack();
    LookBack(*this, *Attack_Trans);
}

glm::vec3 Parabol::AddBallisticOffset(float L, float D) {
    return AddFixedArc(*this, L, D, ballisticOffset, kArcFactor, kArcHeight);
}

// The turn passes to the player at once, while the camera is still travelling. Clearing the lock
// makes this happen once per shot, since Move tests it at every step until onREFRESH sets it
// again.
void Parabol::HandBack() {
    GameControl& control = GameControl::I();
    control._Bout = Bout::self;
    Camera_Move_Lock = false;
    if (!control._MoveCamera) return;
    platform::Ref<game::Camera_Move> camera = control.Camera_Move;
    platform::DOMove(control._MoveCamera->transform(), control.Camera_Oir_Pos, kHandBackSeconds)
        .OnComplete([camera] {
            // The camera may be gone, or may already follow the player's fortress, by the time the
            // move ends; in both cases nothing is left to switch.
            if (camera && camera->move_Target != Move_Target::Is_Follow_self_Fortress)
                camera->ChangeTo_self_Fortress();
        });
}

// Readies a living archer and its arrow for the next shot. It undoes what a flight or hit changed
// on the arrow: the trigger flag, the parent, the kinematic body and the trail.
void Parabol::onREFRESH(const framework::MsgArgs&) {
    if (isDead) return;
    if (collider) collider->SetEnabled(true);
    counter = 0.0f;
    sw = false;
    if (bird) {
        if (platform::Collider* arrowCollider = bird->collider.get(*bird)) arrowCollider->SetIsTrigger(false);
        if (platform::Transform* idle = bird->ori_Parent.get(*bird)) bird->transform().SetParent(idle);
        if (bird->rigidbody) bird->rigidbody->SetIsKinematic(false);
        if (platform::TrailRenderer* trail = bird->trail.get(*bird)) trail->SetEnabled(false);
    }
    if (!Attack_Trans) return;
    if (platform::Transform* start = start_Point.get(*this)) Attack_Trans->SetPosition(start->position());
    // The waiting arrow stays invisible at zero scale until Launch grows it back to scale.
    Attack_Trans->SetLocalScale(glm::vec3(0.0f));
    Camera_Move_Lock = true;
}

// --- hits and death ---

void Parabol::Suffer() {
    StartSufferTween(suffer_Tween, Waist.get(*this));
}

void Parabol::StickArrow(platform::SceneObject& arrow) {
    platform::Transform* meshBody = _MeshBody.get(*this);
    platform::Transform& holder = meshBody ? *meshBody : transform();
    arrow.transform().SetPosition(holder.position());
    arrow.transform().SetParent(&holder);
}

void Parabol::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    const int attack = GameControl::I().self_Attack;
    if (other->CompareTag(GameTags::selfarrow)) {
        Suffer();
        hp -= attack;
        JudgmenTofDeath();
        StickArrow(*other);
        if (auto* arrow = other->GetComponent<Bird>()) {
            // A trigger collider and a kinematic body keep the stuck arrow from pushing the archer
            // or falling off, so it moves with its new parent.
            if (platform::Collider* arrowCollider = arrow->collider.get(*arrow))
                arrowCollider->SetIsTrigger(true);
            arrow->_landing = true;
            if (arrow->rigidbody) arrow->rigidbody->SetIsKinematic(true);
        }
    } else if (other->CompareTag(GameTags::saviourarrow)) {
        // The magic attack does its damage without staying in the body. The factor of 10 below
        // turns an attack of 20 into 200 points.
        if (other->name() != kMagicAttack) StickArrow(*other);
        Suffer();
        hp -= kSaviourHitFactor * attack;
        JudgmenTofDeath();
    } else if (other->CompareTag(GameTags::boomarrow)) {
        Suffer();
        if (!rigidbody) return;
        rigidbody->SetIsKinematic(false);
        hp -= kBoomHit;
        JudgmenTofDeath();
    }
}

void Parabol::JudgmenTofDeath() {
    // A dead archer can still be struck and lose points, but this test keeps the death, its
    // messages and the win check from running twice.
    if (isDead || hp > 0) return;
    GameControl& control = GameControl::I();
    if (platform::Transform* bow = _Bow.get(*this)) bow->SetLocalScale(glm::vec3(0.0f));
    if (platform::Transform* shown = Show_Attack.get(*this)) shown->SetLocalScale(glm::vec3(0.0f));
    Ragdoll();
    // The negative x scale mirrors the model while enlarging it to 1.3 times.
    transform().SetLocalScale(glm::vec3(-kDeadScale, kDeadScale, kDeadScale));
    transform().SetEulerAngles(kDeadEuler);
    if (Attack_Trans) Attack_Trans->gameObject().SetActive(false);
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    control.Shake_Camera();
    PlaySound(AudioParams::AUDIO_Scream);
    isDead = true;
    if (Body) platform::DORotate(*Body, kFallenEuler, kFallSeconds);
    // Leaving the list moves later archers up a place, which can change the target Find_Target
    // gives them, and passes the shot sounds on when the front archer dies.
    RemoveUnit(control.Cur_Enemy_heros_List, transform());
    RemoveRef(control.Cur_enemy_Bird, bird.get());
    // The play screen counts the remaining enemies down on this message.
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_DEAD);
    if (control.Enemy_residue <= 0) BattleOutcome::Decide(game::GameState::GameWin);
    TintDead(control, _Mesh.get(*this));
}

void Parabol::Ragdoll() {
    for (platform::Rigidbody* body : gameObject().GetComponentsInChildren<platform::Rigidbody>(true)) {
        // The archer's own body is told apart by name, so no limb may share the archer's name. It
        // is only made a trigger and is not released to fall.
        if (body->gameObject().name() == gameObject().name()) {
            if (collider) collider->SetIsTrigger(true);
            continue;
        }
        // The tag limits the release to the limbs; arrows stuck under the mesh carry other tags
        // and keep their state.
        if (!body->gameObject().CompareTag(GameTags::enemy)) continue;
        body->SetIsKinematic(false);
        body->SetMass(kRagdollMass);
        body->SetVelocity(glm::vec3(0.0f));
    }
}

void Parabol::OnBecameInvisible() {
    if (isDead) FreezeRagdoll(gameObject(), rigidbody.get());
}

// Bodies stay in the scene until this message; living archers ignore it.
void Parabol::OnClear_DeadBody(const framework::MsgArgs&) {
    if (isDead) platform::Destroy(&gameObject());
}

std::vector<platform::FieldAccessor> Parabol::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Parabol, start_Point, start_Point),
            QUELLMOOR_TREE_REF(Parabol, Show_Attack, Show_Attack),
            QUELLMOOR_TREE_REF(Parabol, _Bow, _Bow),
            QUELLMOOR_TREE_REF(Parabol, _Mesh, _Mesh),
            QUELLMOOR_TREE_REF(Parabol, Waist, Waist),
            QUELLMOOR_TREE_REF(Parabol, Arm, Arm),
            QUELLMOOR_TREE_REF(Parabol, _MeshBody, _MeshBody),
            platform::MemberField<Parabol>("hp", &Parabol::hp)};
}

}  // namespace game
