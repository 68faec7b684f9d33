/*
 * Runs the boss through its turns, hits and death. Awake subscribes to three messages and loads
 * the table row: _Enemy_LAUNCH starts the wind-up that ends in Launch, REFRESH_ONENEMY puts the
 * spear back in the hand, and LAUNCH hides it during the player's shot. Between Launch and the
 * refresh, FixedUpdate moves the spear through Move, which may hand the turn back on the way down.
 * Damage from any source ends in JudgmenTofDeath, and isDead then blocks throwing, flight and
 * refresh. Hit points, the life bar and the turn are shared through GameControl.
 */
#include "game/Boss.h"

#include <string>

#include "framework/CLog.h"
#include "game/AudioParams.h"
#include "game/BattleOutcome.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameHelper.h"
#include "game/GameTags.h"
#include "game/HomingFlight.h"
#include "game/UnitList.h"
#include "game/UnitReactions.h"
#include "game/bossarrow.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Boss, platform::Behaviour>("game.Boss", Boss::ObjectTreeFields());

constexpr int kSpeedLow = 100;
constexpr int kSpeedEnd = 110;
constexpr float kFallSeconds = 0.5f;
constexpr float kRagdollMass = 150.0f;
constexpr int kSaviourOfTheSpearDamage = 2;
const glm::vec3 kArmRaised{0.0f, 105.0f, -100.0f};
const glm::vec3 kArmThrown{0.0f, 75.0f, -156.0f};
const glm::vec3 kDeadEuler{0.0f, 180.0f, 0.0f};
const glm::vec3 kFallenEuler{0.0f, 0.0f, 45.0f};

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

void SetShown(platform::Transform* node, bool shown) {
    if (node) node->gameObject().SetActive(shown);
}

}  // namespace

void Boss::Awake() {
    using Handler = framework::MsgDispatcher::EventHandler;
    // Subscribed before the table lookup, so a boss without a row also receives these messages.
    // OnDestroy removes the three listeners in either case and must bind the same object and
    // methods.
    framework::MsgDispatcher::AddEventListener(GameEvent::_Enemy_LAUNCH,
                                               Handler::Bind(this, &Boss::onLaunch));
    framework::MsgDispatcher::AddEventListener(GameEvent::LAUNCH, Handler::Bind(this, &Boss::onSelfLaunch));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ONENEMY,
                                               Handler::Bind(this, &Boss::onREFRESH));
    Body = &transform();
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    collider = gameObject().GetComponent<platform::Collider>();
    // The resting rotation of the waist in world space; onSelfLaunch restores it after the throw
    // has twisted the waist.
    if (platform::Transform* waist = Waist.get(*this)) quaternion = waist->rotation();
    GameControl& control = GameControl::I();
    dicBossCfg = &ConfigMgr::Instance().dicBossCfg;
    const int key = control.LevelCfgConfig ? control.LevelCfgConfig->enemy_Level : 0;
    const auto row = dicBossCfg->find(key);
    if (row == dicBossCfg->end()) {
        // The level set-up reports the boss level that cannot be fought.
        framework::CLog::Warning("首领表中没有[" + std::to_string(key) + "]，首领[" + gameObject().name() +
                                 "]不参战");
        // isDead keeps its initial true, so this boss neither throws nor refreshes, and
        // onSelfLaunch removes it at the player's next shot.
        return;
    }
    BossCfgConfig = row->second;
    // Has to be set before InitData, which copies it into hp and measures the life bar against it.
    control.boss_HP = BossCfgConfig->HP;
    control.boss_Attack = BossCfgConfig->ATTACK;
    InitData();
}

void Boss::InitData() {
    GameControl& control = GameControl::I();
    hp = control.boss_HP;
    // Called while isDead is still true, so it just fills the life bar: hp equals boss_HP, which
    // gives a full bar for a positive value. After the next line the same call could start the
    // death.
    JudgmenTofDeath();
    isDead = false;
    // Records the spear's place in the hand as the scene has it. onREFRESH returns the spear to
    // this parent and local pose, so it must be read before the first throw.
    if (platform::Transform* spear = AttackThePike.get(*this)) {
        ThePike_Parent = spear->parent();
        ThePike_Pos = spear->localPosition();
        ThePike_Rot = spear->localEulerAngles();
        control.EnemyBOSS_AttackTrans = spear;
    }
}

void Boss::OnDestroy() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveEventListener(GameEvent::_Enemy_LAUNCH,
                                                  Handler::Bind(this, &Boss::onLaunch));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::LAUNCH,
                                                  Handler::Bind(this, &Boss::onSelfLaunch));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ONENEMY,
                                                  Handler::Bind(this, &Boss::onREFRESH));
}

void Boss::SetHP(int value) {
    hp = value;
    JudgmenTofDeath();
}

void Boss::SecKill() {
    // Subtracts a fixed amount instead of setting zero, so it kills as long as hp is at most
    // 99999.
    hp -= kSecKill;
    JudgmenTofDeath();
}

// --- wind-up and throw ---

void Boss::onLaunch(const framework::MsgArgs& args) {
    if (isDead) return;
    speed = static_cast<float>(GameControl::getRandomNum(kSpeedLow, kSpeedEnd));
    if (AttackThePike.get(*this)) {
        PlaySound(AudioParams::AUDIO_shoot);
        // Marks that the flight sound is still owed; the last callback of the throw plays it and
        // clears the mark.
        show_audio = true;
    }
    // A message without a payload asks for an aimed throw. Any payload, whatever its value, asks
    // for the planned miss.
    const bool isRight = !args.has_value();
    // The arm has its own sequence beside the waist's, with the same two durations, so both reach
    // the throwing moment together.
    if (platform::Transform* arm = Lefttarm.get(*this))
        platform::Sequence::Create()
            .Append(platform::DOLocalRotate(*arm, kArmRaised, kWindUpSeconds))
            .Append(platform::DOLocalRotate(*arm, kArmThrown, kFollowThroughSeconds))
            .SetTarget(&gameObject());
    // The sequence can outlast the boss, so the callbacks hold a Ref and test it before they touch
    // a member.
    platform::Ref<Boss> self(this);
    platform::Sequence throwing = platform::Sequence::Create();
    platform::Transform* waist = Waist.get(*this);
    if (waist)
        throwing.Append(platform::DOLocalRotate(*waist, Waist_Rotate, kWindUpSeconds));
    else
        throwing.AppendInterval(kWindUpSeconds);
    throwing.AppendCallback([self, isRight] {
        if (self) self->Launch(isRight);
    });
    if (waist)
        throwing.Append(platform::DOLocalRotate(*waist, Waist_Target_Rotate, kFollowThroughSeconds));
    else
        throwing.AppendInterval(kFollowThroughSeconds);
    throwing.AppendCallback([self] {
        if (!self || !self->show_audio) return;
        PlaySound(AudioParams::AUDIO_BUTTON_fly);
        self->show_audio = false;
    });
    throwing.SetTarget(&gameObject());
}

void Boss::Launch(bool isRight) {
    // Checked again because the boss can die during the 0.8 seconds between onLaunch and this
    // call.
    if (isDead) return;
    GameControl& control = GameControl::I();
    StartEnemyShot(control, *this, isRight);
    platform::Transform* spear = Attack_Trans.get(*this);
    if (isRight) {
        const auto& targets = control.Temp_Self_List;
        // The list size is passed as the upper bound, so getRandomNum must leave that bound out
        // for the index to stay in range. An empty list gives a null reference, which the next
        // test catches.
        const auto& picked = targets.empty() ? platform::Ref<platform::Transform>()
                                             : targets[static_cast<std::size_t>(GameControl::getRandomNum(
                                                   0, static_cast<int>(targets.size())))];
        if (!picked) {
            framework::CLog::Warning("没有可以瞄准的目标，首领[" + gameObject().name() + "]不投");
            return;
        }
        // Kept so that Move can follow the unit; aimPoint alone would stay where the unit stood at
        // the throw.
        Cur_Target = &picked->gameObject();
        aimPoint = picked->position();
    } else {
        // With the lock off, Move does not hand the turn back during a planned miss.
        Camera_Move_Lock = false;
        if (spear && control.Enemy_Target)
            aimPoint = MissAimPoint(control.Enemy_Target->position(), spear->position(), All_Star_Point,
                                    kMissHeight);
    }
    // FixedUpdate needs both flags. They are set after the target check, so a throw without a
    // target leaves before reaching them.
    sw = true;
    IsOne = true;
    if (!spear) return;
    if (auto* body = spear->gameObject().GetComponent<platform::Rigidbody>()) body->SetIsKinematic(false);
    // The start of the line and the current and previous points all begin at the spear, so no
    // movement from an earlier throw carries over.
    originPoint = myVirtualPosition = myPreviousPosition = spear->position();
}

void Boss::FixedUpdate() {
    // A boss that dies while its spear is in the air stops moving it from the next step on.
    if (isDead || !IsOne || !sw || !target) return;
    Move(platform::Time::fixedDeltaTime());
}

void Boss::Move(float step) {
    // The spear comes down on its target where it stands: the fortress's own origin is at its base, below the
    // stages the archers stand on, and a spear aimed there struck the walls in front of them.
    if (Cur_Target) aimPoint = Cur_Target->transform().position();
    // With a step of 0.02 seconds the counter grows by 0.026.
    counter += kClock * step;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    platform::Transform* spear = Attack_Trans.get(*this);
    if (!spear) return;
    // The straight line runs on its own and the arc is added just for display on the spear. The
    // position is set before the spear is passed to the fall test and to LookBack, so both get
    // this step's place.
    spear->SetPosition(AddBallisticOffset(line.L, line.D));
    // Only an aimed throw hands the turn back in flight.
    if (_isRight && Camera_Move_Lock && FallsAfter(*this, kFallHandBack, *spear)) HandBack();
    LookBack(*this, *spear);
}

glm::vec3 Boss::AddBallisticOffset(float L, float D) {
    return AddFixedArc(*this, L, D, ballisticOffset, kArcFactor, kArcHeight);
}

void Boss::HandBack() {
    GameControl& control = GameControl::I();
    control._Bout = Bout::self;
    // Clearing the lock makes the hand-back happen once per throw; otherwise Move could call it
    // again on later steps of the fall. onREFRESH sets it again.
    Camera_Move_Lock = false;
    if (control._MoveCamera)
        platform::DOMove(control._MoveCamera->transform(), control.Camera_Oir_Pos, kHandBackSeconds);
    if (control.Camera_Move && control.Camera_Move->move_Target != Move_Target::Is_Follow_self_Fortress)
        control.Camera_Move->ChangeTo_self_Fortress();
}

// --- turn ---

void Boss::onSelfLaunch(const framework::MsgArgs&) {
    // The fallen boss stays in the scene until the player's next shot and is removed then.
    if (isDead) {
        platform::Destroy(&gameObject());
        return;
    }
    SetShown(AttackThePike.get(*this), false);
    if (platform::Transform* waist = Waist.get(*this)) waist->SetRotation(quaternion);
}

void Boss::onREFRESH(const framework::MsgArgs&) {
    if (isDead) return;
    if (collider) collider->SetEnabled(true);
    counter = 0.0f;
    // Stops the flight in FixedUpdate before the spear is put back, so that Move does not pull it
    // out of the hand again.
    sw = false;
    if (bossarrow* spear = bossarow.get(*this)) {
        if (platform::Collider* spearCollider = spear->collider.get(*spear))
            spearCollider->SetIsTrigger(false);
        // Undoes the change made in Launch. A spear left to physics would drop out of the hand.
        if (spear->rigidbody) spear->rigidbody->SetIsKinematic(true);
        spear->_landing = false;
    }
    platform::Transform* pike = AttackThePike.get(*this);
    if (!pike) return;
    Camera_Move_Lock = true;
    // Passing false skips keeping the world pose, and the recorded local position and angles are
    // then set under the old parent. They fit that parent alone, so the parent has to be set
    // first.
    pike->SetParent(ThePike_Parent.get(), false);
    pike->SetLocalPosition(ThePike_Pos);
    pike->SetLocalEulerAngles(ThePike_Rot);
    pike->gameObject().SetActive(true);
}

// --- hits and death ---

void Boss::Suffer() {
    StartSufferTween(suffer_Tween, Waist.get(*this));
}

void Boss::Hit(int damage) {
    hp -= damage;
    JudgmenTofDeath();
}

// Hangs the arrow in the mesh body, or on the boss itself when there is none, so it moves along.
// With a Bird on it, the arrow also becomes a kinematic trigger marked as landed, which keeps it
// from colliding or falling out.
void Boss::StickArrow(platform::SceneObject& arrow) {
    platform::Transform* meshBody = _MeshBody.get(*this);
    platform::Transform& holder = meshBody ? *meshBody : transform();
    arrow.transform().SetPosition(holder.position());
    arrow.transform().SetParent(&holder);
    auto* stuck = arrow.GetComponent<Bird>();
    if (!stuck) return;
    if (platform::Collider* arrowCollider = stuck->collider.get(*stuck)) arrowCollider->SetIsTrigger(true);
    stuck->_landing = true;
    if (stuck->rigidbody) stuck->rigidbody->SetIsKinematic(true);
}

void Boss::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    GameControl& control = GameControl::I();
    if (other->CompareTag(GameTags::selfarrow)) {
        Suffer();
        Hit(control.self_Attack);
        StickArrow(*other);
    } else if (other->CompareTag(GameTags::boomarrow)) {
        Suffer();
        // The bomb arrow deals a fixed 9999 instead of the player's attack, and it is not stuck
        // into the body.
        if (rigidbody) Hit(kBoomHit);
    } else if (other->CompareTag(GameTags::saviourarrow)) {
        Suffer();
        // Whichever saviour shot, the second saviour's attack counts.
        const SaviourCfgConfig* saviour = control.Get_Saviour_for_ID(kSaviourOfTheSpearDamage);
        // A missing saviour row counts as 0 damage, yet the death check still runs.
        if (rigidbody) Hit(saviour ? saviour->Attack : 0);
    }
}

// Refreshes the life bar on every call, then starts the death once, when hp is 0 or less.
void Boss::JudgmenTofDeath() {
    GameControl& control = GameControl::I();
    // 30 of 120 hit points fill 0.25 of the bar. The casts prevent integer division, which would
    // give 0 here, and a boss_HP of 0 gives an empty bar instead of a division by zero.
    if (control.Boss_lifebar)
        control.Boss_lifebar->SetFillAmount(
            control.boss_HP > 0 ? static_cast<float>(hp) / static_cast<float>(control.boss_HP) : 0.0f);
    if (isDead || hp > 0) return;
    framework::CLog::Log("首领[" + gameObject().name() + "]倒下，血条[" +
                         std::to_string(control.Boss_lifebar ? control.Boss_lifebar->fillAmount() : 0.0f) +
                         "]");
    Ragdoll();
    transform().SetLocalScale(glm::vec3(kDeadScale));
    transform().SetEulerAngles(kDeadEuler);
    SetShown(AttackThePike.get(*this), false);
    // InitData published the spear here as a target; the reference is dropped because the spear
    // has just been hidden.
    control.EnemyBOSS_AttackTrans.Reset();
    if (control.Boss_HP_Bg) control.Boss_HP_Bg->gameObject().SetActive(false);
    control.Shake_Camera();
    PlaySound(AudioParams::AUDIO_Scream);
    // Set before the messages go out, so that a listener which damages the boss again cannot start
    // a second death.
    isDead = true;
    if (Body) platform::DORotate(*Body, kFallenEuler, kFallSeconds);
    RemoveUnit(control.Cur_Enemy_heros_List, transform());
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    // The play screen counts the remaining enemies down on this message.
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_DEAD);
    // Read after ENEMY_DEAD, because that message lowers the count: for the last enemy it goes
    // from 1 to 0 and the battle is won, while with 2 left it goes on.
    if (control.Enemy_residue <= 0) BattleOutcome::Decide(game::GameState::GameWin);
    TintDead(control, _Mesh.get(*this));
}

void Boss::Ragdoll() {
    if (collider) collider->SetIsTrigger(true);
    for (platform::Rigidbody* body : gameObject().GetComponentsInChildren<platform::Rigidbody>(true)) {
        // The boss's own body is left out, and so are bodies with another tag, such as arrows
        // stuck in the mesh, which stay kinematic.
        if (body == rigidbody.get() || !body->gameObject().CompareTag(GameTags::boss)) continue;
        body->SetIsKinematic(false);
        body->SetMass(kRagdollMass);
        // The parts start from rest, so the fall comes from gravity and not from a leftover speed.
        body->SetVelocity(glm::vec3(0.0f));
    }
}

// --- life bar ---

void Boss::LateUpdate() {
    const GameControl& control = GameControl::I();
    if (!control.Boss_HP_Bg) return;
    // Worked out anew each frame in the bar's own space, after the frame's updates have moved the
    // boss. A result of (10, 200) puts the bar at (10, 280).
    const glm::vec2 local = GameHelper::ScenePosToLocalPos(transform().position(), control.Boss_HP_Bg.get());
    Boss_HP_Bg_Pos = glm::vec3(local.x, local.y + kBarAbove, 0.0f);
    control.Boss_HP_Bg->SetLocalPosition(Boss_HP_Bg_Pos);
}

void Boss::OnBecameInvisible() {
    // A living boss that leaves the view is not touched; its parts are frozen once it is dead and
    // out of sight.
    if (isDead) FreezeRagdoll(gameObject(), rigidbody.get());
}

std::vector<platform::FieldAccessor> Boss::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Boss, Lefttarm, Lefttarm),
            QUELLMOOR_TREE_REF(Boss, AttackThePike, AttackThePike),
            QUELLMOOR_TREE_REF(Boss, Attack_Trans, Attack_Trans),
            QUELLMOOR_TREE_REF(Boss, Waist, Waist),
            QUELLMOOR_TREE_REF(Boss, _Mesh, _Mesh),
            QUELLMOOR_TREE_REF(Boss, _MeshBody, _MeshBody),
            QUELLMOOR_TREE_REF(Boss, bossarow, bossarow)};
}

}  // namespace game
