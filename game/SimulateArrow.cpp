/*
 * Runs one archer through its turn by messages: a refresh puts its arrow away and clears the
 * flight flags, the aim messages turn the waist and draw the arm, and a launch picks a normal or a
 * homing flight. FixedUpdate then advances the flagged flight. GameControl carries the aim, the
 * targets and the lists of units that these steps read. Hits and kills lower hp and meet in
 * JudgmenTofDeath, which swaps the living body for the dead one and takes the archer off those
 * lists. A refresh has to come between two shots, since it clears the last flight's flags and
 * re-arms IsOne.
 */
#include "game/SimulateArrow.h"

#include "framework/CLog.h"
#include "game/AudioParams.h"
#include "game/BattleOutcome.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/Hero_deadBody.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "game/NormalShot.h"
#include "game/UnitList.h"
#include "game/UnitReactions.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "sdk/SDKToolManager.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<SimulateArrow, platform::Behaviour>(
    "game.SimulateArrow", SimulateArrow::ObjectTreeFields());

constexpr float kArcPerX = 0.01f;
constexpr float kCpuArmDraw = 0.0001f;
constexpr float kArmDraw = -0.02f;
constexpr float kFallSeconds = 0.5f;
constexpr std::int64_t kVibrateMilliseconds = 1;
const glm::vec3 kFallenEuler{0.0f, 0.0f, -45.0f};

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

// The mesh filter sits on the node's first child, not on the node itself. A missing node, child,
// source or filter leaves the old mesh in place.
void SetMesh(platform::Transform* node, const platform::Ref<platform::MeshFilter>& source) {
    if (!node || node->childCount() == 0 || !source) return;
    if (auto* filter = node->GetChild(0)->gameObject().GetComponent<platform::MeshFilter>())
        filter->SetSharedMesh(source->sharedMesh());
}

}  // namespace

// Records the arm's rest pose in world and in local space. onCHANGEARM_FORCE measures each draw
// from these values rather than from the arm's current place, so repeated aim messages don't add
// up.
void SimulateArrow::Awake() {
    Body = &transform();
    if (platform::Transform* arm = Arm.get(*this)) {
        Ori_ArmPos = arm->position();
        Armpos = arm->localPosition();
    }
}

// Every listener added here has its counterpart in OnDisable, bound to the same object and method.
// A new message needs a line in both.
void SimulateArrow::OnEnable() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::AddEventListener(GameEvent::LAUNCH,
                                               Handler::Bind(this, &SimulateArrow::onLAUNCH));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ONSELF,
                                               Handler::Bind(this, &SimulateArrow::onREFRESH));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ARROWTYPE,
                                               Handler::Bind(this, &SimulateArrow::onREFRESHTYPE));
    framework::MsgDispatcher::AddEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                               Handler::Bind(this, &SimulateArrow::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::AddEventListener(GameEvent::CHANGEARM_FORCE,
                                               Handler::Bind(this, &SimulateArrow::onCHANGEARM_FORCE));
    framework::MsgDispatcher::AddEventListener(GameEvent::CLEAR_SELF_DEADBODY,
                                               Handler::Bind(this, &SimulateArrow::OnClear_DeadBody));
}

void SimulateArrow::OnDisable() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveEventListener(GameEvent::LAUNCH,
                                                  Handler::Bind(this, &SimulateArrow::onLAUNCH));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ONSELF,
                                                  Handler::Bind(this, &SimulateArrow::onREFRESH));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ARROWTYPE,
                                                  Handler::Bind(this, &SimulateArrow::onREFRESHTYPE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                                  Handler::Bind(this, &SimulateArrow::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CHANGEARM_FORCE,
                                                  Handler::Bind(this, &SimulateArrow::onCHANGEARM_FORCE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CLEAR_SELF_DEADBODY,
                                                  Handler::Bind(this, &SimulateArrow::OnClear_DeadBody));
}

// A value of zero or less kills a living archer at once. A positive value does not revive a dead
// one, because isDead is left as it is.
void SimulateArrow::SetHP(int value) {
    hp = value;
    JudgmenTofDeath();
}

// Subtracting rather than setting zero still ends far below it: 100 hit points become -99899. On
// an archer already dead the death check returns early, so the death does not run twice.
void SimulateArrow::SecKill() {
    hp -= kSecKill;
    JudgmenTofDeath();
}

void SimulateArrow::SetIs_Use_BoomProp(bool value) {
    is_UseProp = value;
    Change_arrow_Static();
}

// --- launch and flight ---

void SimulateArrow::onLAUNCH(const framework::MsgArgs& args) {
    if (isDead) return;
    // The arrow held on the bow is hidden by scale as the flying one appears. onREFRESH sets its
    // scale back to one.
    if (platform::Transform* shown = Show_Attack.get(*this)) shown->SetLocalScale(glm::vec3(0.0f));
    // The presence of arguments alone chooses the homing shot; their content is not read. The flag
    // set here lets FixedUpdate move the arrow in the following physics steps.
    if (args) {
        _IsFind = true;
        Find_LAUNCH();
    } else {
        _IsNormal = true;
        Normal_LAUNCH(false);
    }
}

void SimulateArrow::Normal_LAUNCH(bool reducedPower) {
    // The arrow was parked at scale zero by onREFRESH. It is moved to the start point before it
    // gets its visible size, so it does not show up at the archer's own position.
    if (Attack_Trans) {
        if (platform::Transform* start = start_Point.get(*this)) Attack_Trans->SetPosition(start->position());
        Attack_Trans->SetLocalScale(glm::vec3(kArrowScale));
    }
    if (bird) {
        if (bird->rigidbody) bird->rigidbody->SetIsKinematic(false);
        if (auto* trail = bird->trail.get(*bird)) trail->SetEnabled(true);
    }
    if (isDead) return;
    const GameControl& control = GameControl::I();
    Star_Sprint(*this, control.F, control.angle, reducedPower);
}

// IsOne is set by onREFRESH once the archer has its arrow, so a shot launched before any refresh
// gets no steps here unless something else sets it.
void SimulateArrow::Normal_Move(float step) {
    if (!IsOne || !Attack_Trans || NormalShotsWait()) return;
    NormalStep(*this, *Attack_Trans, step, kNormalClock, kNormalStride);
}

// Prepares the homing line and sets sw as the last condition. Each early return leaves sw as
// onREFRESH cleared it, so Find_Move stays idle although _IsFind is already true and the arrow
// already shows at the start point.
void SimulateArrow::Find_LAUNCH() {
    GameControl& control = GameControl::I();
    ClearTarget(*this);
    speed = PlayerHomingSpeed(control);
    if (Attack_Trans) {
        if (platform::Transform* start = start_Point.get(*this)) Attack_Trans->SetPosition(start->position());
        Attack_Trans->SetLocalScale(glm::vec3(kArrowScale));
    }
    // ChooseTarget reads this place in the list: zero is the first archer, and a negative value
    // means that the archer is not in the current battle.
    index = IndexOfUnit(control.Cur_Self_heros_List, transform());
    if (!control._Enemy_Fortress || control.Cur_Enemy_heros_List.empty() || !control._Fortress ||
        !control.Self_Target || !Attack_Trans)
        return;
    if (!ChooseTarget()) return;
    // The flight's start, its point on the straight line and its previous point begin together, so
    // nothing is left over from the last shot. They are taken after the arrow has moved to the
    // start point.
    originPoint = myVirtualPosition = myPreviousPosition = Attack_Trans->position();
    aimPoint = (Cur_Target ? Cur_Target->transform().position() : Cur_Target_Pos) + excursion;
    // A start that coincides with the aim gives a line with no length and so no direction to fly
    // in. The shot is dropped before sw is set.
    if (glm::length(aimPoint - originPoint) <= 0.0f) {
        framework::CLog::Warning("弓箭手[" + gameObject().name() + "]的目标就在箭上，不射");
        return;
    }
    sw = true;
    if (bird)
        if (auto* trail = bird->trail.get(*bird)) trail->SetEnabled(true);
}

// The first archer takes the front of Temp_Enemy_List as its target, while the others leave the
// choice to ChooseTargetByPlace. The index must be set beforehand, as Find_LAUNCH does. An empty
// list or a front entry that is gone fails only the first archer's shot.
bool SimulateArrow::ChooseTarget() {
    const GameControl& control = GameControl::I();
    if (index < 0) {
        framework::CLog::Warning("弓箭手[" + gameObject().name() + "]不在本局的弓箭手中，不射");
        return false;
    }
    if (index == 0) {
        if (control.Temp_Enemy_List.empty() || !control.Temp_Enemy_List.front()) {
            framework::CLog::Warning("没有可以追踪的敌人，弓箭手[" + gameObject().name() + "]不射");
            return false;
        }
        Cur_Target = &control.Temp_Enemy_List.front()->gameObject();
        return true;
    }
    ChooseTargetByPlace(control, transform(), *this);
    return true;
}

void SimulateArrow::Find_Move(float step) {
    if (!sw || !Attack_Trans) return;
    // A zero Cur_Target_Pos means that the arrow follows the target object, so the aim is renewed
    // every step as the target moves. Otherwise the aim fixed at launch stays. The excursion is
    // added again, as at launch, to keep the same offset from the target.
    if (Cur_Target_Pos == glm::vec3(0.0f) && Cur_Target)
        aimPoint = Cur_Target->transform().position() + excursion;
    // The homing clock runs a tenth faster than physics time: a step of 0.02 s adds 0.022.
    counter += kHomingClock * step;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    // The line's own point stays in myVirtualPosition and only the arrow receives the lift.
    // Writing the lifted position back would add the arc again at every step.
    Attack_Trans->SetPosition(AddBallisticOffset(line.L, line.D));
    HandCameraToEnemyOnFall(*this, kFallHandOver, *Attack_Trans, Camera_Move_Lock);
    // This comes after the arrow has been placed, because it works from the new position.
    LookBack(*this, *Attack_Trans);
}

// Returns the point on the line, raised by the arc. With an arc share of 1, an archer at x = -200
// and a factor of 0.5, the lift is (150 - 2) * 0.5 = 74. A factor or L of zero or less gives the
// bare line.
glm::vec3 SimulateArrow::AddBallisticOffset(float L, float D) const {
    const float offset = GameControl::I().ballisticOffset;
    if (offset <= 0.0f || L <= 0.0f) return myVirtualPosition;
    // The archers' arc takes the aim's own factor and shifts with the archer's place on its fortress.
    return Lifted(myVirtualPosition,
                  (kArcHeight * ArcShare(L, D) + transform().position().x * kArcPerX) * offset);
}

// Death stops both flights here, even when the arrow is in the air. The two flags are tested
// separately, so if both were set the arrow would be moved twice in one step.
void SimulateArrow::FixedUpdate() {
    if (isDead) return;
    const float step = platform::Time::fixedDeltaTime();
    if (_IsNormal) Normal_Move(step);
    if (_IsFind) Find_Move(step);
}

// --- turn and pose ---

void SimulateArrow::onREFRESH(const framework::MsgArgs&) {
    if (platform::Transform* shown = Show_Attack.get(*this)) shown->SetLocalScale(glm::vec3(1.0f));
    // Clearing the flags ends a flight still under way before the arrow is put back below;
    // otherwise the next physics step would move it off again.
    _IsFind = _IsNormal = sw = false;
    Camera_Move_Lock = true;
    // The homing clock restarts from a value that depends on the archer's place, so the clocks of
    // different archers need not start alike.
    counter = PlaceStaggeredCounter(transform());
    // An archer without a paired arrow still gets its flags and clock reset but is not armed,
    // since IsOne is set further down.
    if (!bird) return;
    if (!bird->rigidbody) bird->rigidbody = bird->gameObject().GetComponent<platform::Rigidbody>();
    bird->simulate_Refresh();
    IsOne = true;
    if (Attack_Trans) {
        // The arrow is hidden by scale and its object is left active. Both launches bring it back
        // by setting kArrowScale.
        Attack_Trans->SetLocalScale(glm::vec3(0.0f));
        Attack_Trans->SetPosition(transform().position());
    }
    if (auto* trail = bird->trail.get(*bird)) trail->gameObject().SetActive(true);
}

void SimulateArrow::onREFRESHTYPE(const framework::MsgArgs&) {
    SetIs_Use_BoomProp(false);
}

// Takes the name up to its first underscore, so "cpu_2" matches and "cpux_2" does not. Without an
// underscore find returns npos, substr yields the whole name, and plain "cpu" matches too.
bool SimulateArrow::IsCpuModel() const {
    const std::string& name = gameObject().name();
    return name.substr(0, name.find('_')) == "cpu";
}

void SimulateArrow::onCHANGEWAIST_ROTATE(const framework::MsgArgs&) {
    platform::Transform* waist = Waist.get(*this);
    if (isDead || !waist) return;
    const glm::vec3& turn = GameControl::I().Waist_Rotate;
    // The two kinds of model have different waist axes: a cpu model takes the aim's y as a world
    // turn about z, the others take the whole rotation in local space.
    if (IsCpuModel())
        waist->SetEulerAngles(glm::vec3(0.0f, 0.0f, turn.y));
    else
        waist->SetLocalEulerAngles(turn);
}

void SimulateArrow::onCHANGEARM_FORCE(const framework::MsgArgs&) {
    platform::Transform* arm = Arm.get(*this);
    if (isDead || !arm) return;
    const float force = GameControl::I().F;
    // A cpu model's arm slides along its local x and keeps the other two coordinates from Awake. A
    // force of 100 puts x at 0.01, replacing the rest x rather than adding to it.
    if (IsCpuModel()) {
        arm->SetLocalPosition(glm::vec3(force * kCpuArmDraw, Armpos.y, Armpos.z));
        return;
    }
    const platform::Transform* waist = Waist.get(*this);
    const glm::vec3 forward = waist ? waist->forward() : glm::vec3(0.0f);
    // kArmDraw is negative, so the arm moves back against the waist's forward direction: a force
    // of 100 draws it 2 units for a forward of length one. Without a waist the direction is zero
    // and the arm returns to its rest position. That rest position is in world space, as Awake
    // found it.
    arm->SetPosition(Ori_ArmPos + forward * kArmDraw * force);
    platform::Transform* shown = Show_Attack.get(*this);
    platform::Transform* target = lookat.get(*this);
    // The held arrow is aimed after the arm has moved, so that it turns from its new place.
    if (shown && target) shown->LookAt(target->position());
}

// Keeps the held arrow, the flying arrow and the bird's own flag in step with is_UseProp, so what
// the player sees agrees with how the arrow is marked. The pulse plays when the prop is switched
// on and not when onREFRESHTYPE switches it off.
void SimulateArrow::Change_arrow_Static() {
    const GameControl& control = GameControl::I();
    const auto& mesh = is_UseProp ? control.boom_bird : control.normal_arrow;
    SetMesh(Show_Attack.get(*this), mesh);
    SetMesh(Attack_Trans.get(), mesh);
    if (bird) bird->IsBoom_Prop = is_UseProp;
    if (is_UseProp) Show_LevelUp_Effect();
}

void SimulateArrow::Show_LevelUp_Effect() {
    platform::Transform* effect = Level_Up_Effect.get(*this);
    if (!effect) return;
    effect->gameObject().SetActive(true);
    // A pulse still running is killed first, or two sequences would pull at the same scale. The
    // new one swells from the current scale to 155 and returns to 125, 0.3 s each way, so a pulse
    // cut short still ends at the normal size.
    levelUp_.Kill();
    // The completion runs later, when the effect may be gone, so it holds a Ref and tests it
    // instead of keeping the raw pointer.
    platform::Ref<platform::Transform> shown(effect);
    levelUp_ = platform::Sequence::Create()
                   .Append(platform::DOScale(transform(), kLevelUpScale, kLevelUpHalfSeconds))
                   .Append(platform::DOScale(transform(), kNormalScale, kLevelUpHalfSeconds))
                   .OnComplete([shown] {
                       if (shown) shown->gameObject().SetActive(false);
                   });
}

// --- hits and death ---

void SimulateArrow::Suffer() {
    StartSufferTween(suffer_Tween, Waist.get(*this));
}

void SimulateArrow::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(GameTags::enemyarrow)) {
        Suffer();
        // The arrow is attached before the damage is counted, so that if this hit kills,
        // ShowDeadBody finds it in arrow_List and moves it to the dead body with the rest.
        StickEnemyArrow(*other);
        hp -= GameControl::I().enemy_Attack;
        JudgmenTofDeath();
    } else if (other->CompareTag(GameTags::bossarrow)) {
        framework::CLog::Log("弓箭手[" + gameObject().name() + "]被首领的长矛击中");
        Suffer();
        // 9999 is meant to outweigh the archer's hit points: from the default 100 it leaves -9899.
        // The spear is not attached to the body.
        hp -= kBossHit;
        JudgmenTofDeath();
    }
}

// The arrow is put at the archer's own position, not at the contact point, and follows the mesh
// body from there. As a kinematic trigger it no longer pushes or is pushed, and _landing marks its
// flight as over. An arrow without a Bird is still placed and listed.
void SimulateArrow::StickEnemyArrow(platform::SceneObject& arrow) {
    arrow.transform().SetPosition(transform().position());
    if (platform::Transform* meshBody = _MeshBody.get(*this)) arrow.transform().SetParent(meshBody);
    if (auto* enemyArrow = arrow.GetComponent<Bird>()) {
        if (auto* collider = enemyArrow->collider.get(*enemyArrow)) collider->SetIsTrigger(true);
        enemyArrow->_landing = true;
        if (enemyArrow->rigidbody) enemyArrow->rigidbody->SetIsKinematic(true);
    }
    arrow_List.emplace_back(&arrow.transform());
}

// The one way into death, shared by hits, SetHP and SecKill. The isDead test makes it run once per
// life, however many hits follow.
void SimulateArrow::JudgmenTofDeath() {
    if (hp > 0 || isDead) return;
    GameControl& control = GameControl::I();
    sdk::SDKToolManager::VibrateStatic_Override(kVibrateMilliseconds, 0);
    // The bodies are swapped while the archer is still on the lists; the steps that tell the rest
    // of the battle come afterwards.
    ShowDeadBody();
    _IsFind = _IsNormal = false;
    control.Shake_Camera();
    // The archer's own arrow goes too, even in mid-flight, together with the held arrow and the
    // bow. These are switched off as objects, unlike the hiding by scale between shots.
    if (Attack_Trans) {
        Attack_Trans->gameObject().SetActive(false);
        if (platform::Transform* shown = Show_Attack.get(*this)) shown->gameObject().SetActive(false);
        if (platform::Transform* bow = _Bow.get(*this)) bow->gameObject().SetActive(false);
    }
    PlaySound(AudioParams::AUDIO_Scream);
    RemoveUnit(control.Cur_Self_heros_List, transform());
    RemoveRef(control.Cur_self_Bird, bird.get());
    // The battle is lost when the current list runs empty, so this archer must be removed before
    // the test. Otherwise the last death would still count one archer.
    if (control.Cur_Self_heros_List.empty()) BattleOutcome::Decide(game::GameState::Fail);
    // Set before SELF_DEAD goes out, so its listeners find the archer marked dead and off both
    // lists.
    isDead = true;
    if (Body) platform::DORotate(*Body, kFallenEuler, kFallSeconds);
    RemoveUnit(control.ALL_Self_heros_List, transform());
    framework::MsgDispatcher::SendMessage(GameEvent::SELF_DEAD);
}

void SimulateArrow::ShowDeadBody() {
    GameControl& control = GameControl::I();
    TintDead(control, dead_Body_PropertyBlock.get(*this));
    // Arrows stuck in the living body move to the dead one's carrier, so they stay with the body
    // that remains in view. An entry may have been destroyed since it was listed, hence the test.
    if (platform::Transform* carrier = dead_Body__Mesh.get(*this))
        for (const auto& arrow : arrow_List)
            if (arrow) arrow->SetParent(carrier);
    if (platform::Transform* body = dead_Body.get(*this)) body->gameObject().SetActive(true);
    if (platform::Transform* leg = Leg.get(*this)) leg->gameObject().SetActive(false);
    if (platform::Transform* waist = Waist.get(*this)) waist->gameObject().SetActive(false);
    // The ragdoll is started last, once the dead body is on and the living leg and waist are off,
    // so the two do not show together.
    if (Hero_deadBody* ragdoll = hero_DeadBody.get(*this)) ragdoll->Show_HeroDead_Body();
}

// The message reaches living archers as well, so the test keeps them. Destroying the object ends a
// dead archer for good.
void SimulateArrow::OnClear_DeadBody(const framework::MsgArgs&) {
    if (isDead) platform::Destroy(&gameObject());
}

std::vector<platform::FieldAccessor> SimulateArrow::ObjectTreeFields() {
    // These names are the keys under which scene data fills the fields, so a renamed member needs
    // its key kept. The bird and Attack_Trans are absent and have to be set by other code before a
    // refresh can arm the archer.
    return {QUELLMOOR_TREE_REF(SimulateArrow, dead_Body, dead_Body),
            QUELLMOOR_TREE_REF(SimulateArrow, dead_Body_PropertyBlock, dead_Body_PropertyBlock),
            QUELLMOOR_TREE_REF(SimulateArrow, dead_Body__Mesh, dead_Body__Mesh),
            QUELLMOOR_TREE_REF(SimulateArrow, hero_DeadBody, hero_DeadBody),
            QUELLMOOR_TREE_REF(SimulateArrow, Leg, Leg),
            QUELLMOOR_TREE_REF(SimulateArrow, Waist, Waist),
            QUELLMOOR_TREE_REF(SimulateArrow, Arm, Arm),
            QUELLMOOR_TREE_REF(SimulateArrow, lookat, lookat),
            QUELLMOOR_TREE_REF(SimulateArrow, _Bow, _Bow),
            QUELLMOOR_TREE_REF(SimulateArrow, Level_Up_Effect, Level_Up_Effect),
            QUELLMOOR_TREE_REF(SimulateArrow, _MeshBody, _MeshBody),
            QUELLMOOR_TREE_REF(SimulateArrow, Show_Attack, Show_Attack),
            QUELLMOOR_TREE_REF(SimulateArrow, start_Point, start_Point),
            platform::MemberField<SimulateArrow>("hp", &SimulateArrow::hp)};
}

}  // namespace game
