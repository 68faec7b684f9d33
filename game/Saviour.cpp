/*
 * Runs an allied unit's battle turn from broadcast events: a refresh readies the arrow, aim events
 * turn the waist and draw the arm, and a launch starts a normal or a homing shot that FixedUpdate
 * then moves step by step. Launching raises _IsNormal or _IsFind, while IsOne and sw, which the
 * arrow's own script clears on a hit, decide whether the flight goes on. Hits and newly loaded or
 * assigned hit points end in JudgmenTofDeath, whose isDead latch silences later shots and poses.
 * GameControl supplies the unit lists and aim values.
 */
#include "game/Saviour.h"

#include "framework/CLog.h"
#include "game/AudioParams.h"
#include "game/BattleOutcome.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "game/NormalShot.h"
#include "game/PathListField.h"
#include "game/Saviourarrow.h"
#include "game/UnitList.h"
#include "game/UnitReactions.h"
#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

// Registration is a side effect of initialising this constant; nothing reads the value itself,
// hence maybe_unused.
[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Saviour, platform::Behaviour>("game.Saviour", Saviour::ObjectTreeFields());

constexpr float kArmDraw = 0.02f;
const glm::vec3 kStuckAbove{0.0f, 10.0f, 0.0f};
// The arrow's scale by saviour for the normal and the homing shot.
constexpr float kNormalArrowScale[] = {0.8f, 1.5f, 1.0f};
constexpr float kHomingArrowScale[] = {0.8f, 3.0f, 1.0f};

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

// Accepts a null node, so callers can hand over an optional scene reference untested.
void SetShown(platform::Transform* node, bool shown) {
    if (node) node->gameObject().SetActive(shown);
}

// Returns the counter's address so that the caller can write through it; an id outside 1 to 3 has
// no counter and yields null.
int* SkillUseCount(GameControl& control, int id) {
    switch (id) {
        case 1:
            return &control.saviour_1_Skill_UseCount;
        case 2:
            return &control.saviour_2_Skill_UseCount;
        case 3:
            return &control.saviour_3_Skill_UseCount;
        default:
            return nullptr;
    }
}

}  // namespace

// Takes the text between the first two underscores, or up to the end when there is only one. For
// "a_02_b" the underscores are at 1 and 4, so two characters are read from position 2, giving
// "02". A name without an underscore gives an empty string, which matches no variant.
std::string Saviour::Variant() const {
    const std::string& name = gameObject().name();
    const auto first = name.find('_');
    if (first == std::string::npos) return {};
    const auto second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void Saviour::Awake() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::AddEventListener(GameEvent::LAUNCH, Handler::Bind(this, &Saviour::onLaunch));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_ONSELF,
                                               Handler::Bind(this, &Saviour::onREFRESH));
    framework::MsgDispatcher::AddEventListener(GameEvent::_Enemy_LAUNCH,
                                               Handler::Bind(this, &Saviour::onNEMYLAUNCH));
    framework::MsgDispatcher::AddEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                               Handler::Bind(this, &Saviour::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::AddEventListener(GameEvent::CHANGEARM_FORCE,
                                               Handler::Bind(this, &Saviour::onCHANGEARM_FORCE));
    framework::MsgDispatcher::AddEventListener(GameEvent::USE_SACIOUR_SKILL,
                                               Handler::Bind(this, &Saviour::onUSE_SACIOUR_SKILL));
    framework::MsgDispatcher::AddEventListener(GameEvent::REFRESH_SAVIOURIDFO,
                                               Handler::Bind(this, &Saviour::onREFRESH_SAVIOURIDFO));
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    Body = &transform();
    // The arrow's paths are taken while it still waits under its holder: getting ready moves it under the
    // saviour, where they no longer lead.
    Attack_Trans.get(*this);
    saviourarrow.get(*this);
    // The arm's world position at this moment is the rest point from which onCHANGEARM_FORCE
    // measures each draw.
    if (platform::Transform* arm = Arm.get(*this)) Ori_ArmPos = arm->position();
    InitData();
}

// Mirrors Awake pair by pair, because a handler left in the static dispatcher would stay bound to
// a destroyed object. The handlers are bound afresh, so removal relies on equal object and method
// identifying the same listener.
void Saviour::OnDestroy() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveEventListener(GameEvent::LAUNCH, Handler::Bind(this, &Saviour::onLaunch));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_ONSELF,
                                                  Handler::Bind(this, &Saviour::onREFRESH));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::_Enemy_LAUNCH,
                                                  Handler::Bind(this, &Saviour::onNEMYLAUNCH));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CHANGEWAIST_ROTATE,
                                                  Handler::Bind(this, &Saviour::onCHANGEWAIST_ROTATE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::CHANGEARM_FORCE,
                                                  Handler::Bind(this, &Saviour::onCHANGEARM_FORCE));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::USE_SACIOUR_SKILL,
                                                  Handler::Bind(this, &Saviour::onUSE_SACIOUR_SKILL));
    framework::MsgDispatcher::RemoveEventListener(GameEvent::REFRESH_SAVIOURIDFO,
                                                  Handler::Bind(this, &Saviour::onREFRESH_SAVIOURIDFO));
}

void Saviour::InitData() {
    Refresh_Saviour_Info();
    isDead = false;
    if (platform::Transform* arrow = Attack_Trans.get(*this))
        GameControl::I().SelfSaviour_AttackTrans = arrow;
}

// Replaces the hit points with the row's value, so damage taken before a REFRESH_SAVIOURIDFO event
// is overwritten. Without a row it logs and leaves hp, parameter and the magic attack's scale as
// they were.
void Saviour::Refresh_Saviour_Info() {
    GameControl& control = GameControl::I();
    const SaviourCfgConfig* row = control.Get_Saviour_for_ID(CurSaviour_ID);
    if (!row) {
        framework::CLog::Error("存档中没有救世主[" + std::to_string(CurSaviour_ID) + "]");
        return;
    }
    hp = row->HP;
    JudgmenTofDeath();
    // For saviour 2 this becomes the number of copies ReleaseExtraArrows makes.
    parameter = control.GetSaviour_Skill_parameter(CurSaviour_ID);
    // The star level serves directly as a uniform scale: level 3 gives (3, 3, 3).
    if (platform::Transform* magic = Magic_Attack.get(*this))
        magic->SetLocalScale(glm::vec3(static_cast<float>(row->Star_level)));
}

void Saviour::SetHP(int value) {
    hp = value;
    JudgmenTofDeath();
}

void Saviour::onREFRESH_SAVIOURIDFO(const framework::MsgArgs&) {
    Refresh_Saviour_Info();
}

// --- skills ---

void Saviour::onUSE_SACIOUR_SKILL(const framework::MsgArgs& args) {
    if (!args || args->empty() || isDead) return;
    // The first argument names the saviour whose skill is used, and the others drop out at the id
    // test. The pointer form of any_cast yields null instead of throwing when the argument holds
    // another type.
    const int* id = std::any_cast<int>(&args->front());
    if (!id || *id != CurSaviour_ID) return;
    SetShown(Level_UP_Effect.get(*this), true);
    // Saviour 1 shows its cannon at once, while 2 and 3 only raise a flag that the next onLaunch
    // consumes. Those two also need the matching name part, so id 2 on an object whose variant is
    // "03" arms nothing.
    const std::string variant = Variant();
    if (*id == 1) SetShown(Cannon_Trans.get(*this), true);
    if (*id == 2 && variant == "02") IsUse_Saviour_2_Skill = true;
    if (*id == 3 && variant == "03") IsUse_Saviour_3_Skill = true;
}

void Saviour::onNEMYLAUNCH(const framework::MsgArgs&) {
    SetShown(Cannon_Trans.get(*this), false);
}

// The flag is cleared first, so the skill is spent even when the scene has no magic object.
// Leaving kinematic mode hands the object to the physics engine, and dropping the trigger setting
// makes it collide instead of passing through.
void Saviour::DropMagicAttack() {
    IsUse_Saviour_3_Skill = false;
    platform::Transform* magic = Magic_Attack.get(*this);
    if (!magic) return;
    magic->gameObject().SetActive(true);
    if (auto* body = magic->gameObject().GetComponent<platform::Rigidbody>()) body->SetIsKinematic(false);
    if (auto* shape = magic->gameObject().GetComponent<platform::Collider>()) shape->SetIsTrigger(false);
}

// With parameter at 3, three copies are made under Saviour2Skill_Parent and remembered for
// onREFRESH to destroy; zero or less makes none. The flag is spent even if the template is
// missing.
void Saviour::ReleaseExtraArrows() {
    IsUse_Saviour_2_Skill = false;
    platform::Transform* original = Saviour2Skill_Trans.get(*this);
    if (!original) return;
    platform::Transform* parent = Saviour2Skill_Parent.get(*this);
    for (int i = 0; i < parameter; ++i) {
        platform::SceneObject* copy = platform::Instantiate(original->gameObject(), parent);
        if (!copy) continue;
        // Switched on explicitly, so the template itself can stay inactive.
        copy->SetActive(true);
        Saviour2Skill_Trans_List.emplace_back(copy);
    }
}

// --- shots ---

void Saviour::onLaunch(const framework::MsgArgs& args) {
    // The magic attack was armed while the saviour lived; it falls even if the saviour has died since.
    if (CurSaviour_ID == 3 && IsUse_Saviour_3_Skill) DropMagicAttack();
    if (isDead) return;
    // Only the presence of arguments matters: with them the shot homes, without them it is a
    // normal one. Their contents are not read.
    if (args) {
        _IsFind = true;
        Find_LAUNCH();
    } else {
        _IsNormal = true;
        Normal_LAUNCH(false);
    }
    // Comes after either kind of launch, and also when Find_LAUNCH found no target for the main
    // arrow.
    if (IsUse_Saviour_2_Skill) ReleaseExtraArrows();
}

float Saviour::ArrowScale(bool homing) const {
    // Keeps the index inside the three-entry tables. Saviour 2 reads entry 1, which is 1.5 for a
    // normal and 3.0 for a homing shot; any other id falls back to 1.0.
    if (CurSaviour_ID < 1 || CurSaviour_ID > 3) return 1.0f;
    const auto i = static_cast<std::size_t>(CurSaviour_ID - 1);
    return homing ? kHomingArrowScale[i] : kNormalArrowScale[i];
}

void Saviour::Normal_LAUNCH(bool reducedPower) {
    platform::Transform* arrow = Attack_Trans.get(*this);
    // Brings the arrow down from its idle place and gives it back a visible size, since onREFRESH
    // left it scaled to zero.
    if (arrow) {
        if (platform::Transform* start = start_Point.get(*this)) arrow->SetPosition(start->position());
        arrow->SetLocalScale(glm::vec3(ArrowScale(false)));
    }
    const GameControl& control = GameControl::I();
    Star_Sprint(*this, control.F, control.angle, reducedPower);
}

void Saviour::Normal_Move(float step) {
    platform::Transform* arrow = Attack_Trans.get(*this);
    // onREFRESH sets IsOne and Saviourarrow::Stop clears it, so a hit ends the flight here.
    // NormalShotsWait merely skips the step and leaves the flag alone.
    if (!IsOne || !arrow || NormalShotsWait()) return;
    NormalStep(*this, *arrow, step, kNormalClock, kNormalStride);
}

void Saviour::Find_LAUNCH() {
    GameControl& control = GameControl::I();
    ClearTarget(*this);
    speed = PlayerHomingSpeed(control);
    platform::Transform* arrow = Attack_Trans.get(*this);
    if (arrow) {
        if (platform::Transform* start = start_Point.get(*this)) arrow->SetPosition(start->position());
        arrow->SetLocalScale(glm::vec3(ArrowScale(true)));
    }
    index = IndexOfUnit(control.Cur_Self_heros_List, transform());
    // ChooseTarget stands last on purpose: it may log a warning or set Cur_Target, so it runs only
    // once the other conditions hold.
    if (!control._Enemy_Fortress || control.Cur_Enemy_heros_List.empty() || !control._Fortress ||
        !control.Self_Target || !arrow || !ChooseTarget()) {
        // The ready state left the flight switched on; without a target the arrow stays where it is.
        sw = false;
        return;
    }
    // Reads the arrow's position after the move to start_Point; taken earlier, the path would
    // begin at the idle place, 1000 above the saviour.
    originPoint = myVirtualPosition = myPreviousPosition = arrow->position();
    // A target object takes precedence over the fixed position, and excursion is added in both
    // cases.
    aimPoint = (Cur_Target ? Cur_Target->transform().position() : Cur_Target_Pos) + excursion;
}

bool Saviour::ChooseTarget() {
    const GameControl& control = GameControl::I();
    if (index < 0) {
        framework::CLog::Warning("救世主[" + gameObject().name() + "]不在本局的我方单位中，不射");
        return false;
    }
    // The first unit in the list takes the front of Temp_Enemy_List, or of the full enemy list
    // when that one is empty. Units further back leave the choice to ChooseTargetByPlace.
    if (index == 0) {
        const auto& first =
            control.Temp_Enemy_List.empty() ? control.Cur_Enemy_heros_List : control.Temp_Enemy_List;
        // Find_LAUNCH only made sure that the full list has entries, so a null front entry has to
        // be caught here before it is dereferenced.
        if (first.empty() || !first.front()) {
            framework::CLog::Warning("没有可以追踪的敌人，救世主[" + gameObject().name() + "]不射");
            return false;
        }
        Cur_Target = &first.front()->gameObject();
        return true;
    }
    ChooseTargetByPlace(control, transform(), *this);
    return true;
}

void Saviour::Find_Move(float step) {
    platform::Transform* arrow = Attack_Trans.get(*this);
    if (!sw || !arrow) return;
    // A zero Cur_Target_Pos means that no fixed point is in use, so the aim follows the target
    // object as it moves. Otherwise aimPoint stays as it was set at launch.
    if (Cur_Target_Pos == glm::vec3(0.0f) && Cur_Target)
        aimPoint = Cur_Target->transform().position() + excursion;
    // The homing clock runs 1.1 times as fast as the physics step: a step of 0.02 adds 0.022.
    counter += kHomingClock * step;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    arrow->SetPosition(AddBallisticOffset(line.L, line.D));
    HandCameraToEnemyOnFall(*this, kFallHandOver, *arrow, Camera_Move_Lock);
    LookBack(*this, *arrow);
}

// A saviour's arc takes its own factor, not the aim's.
glm::vec3 Saviour::AddBallisticOffset(float L, float D) {
    return AddFixedArc(*this, L, D, ballisticOffset, kArcFactor, kArcHeight);
}

void Saviour::FixedUpdate() {
    // Also halts an arrow already in flight when its saviour dies.
    if (isDead) return;
    const float step = platform::Time::fixedDeltaTime();
    if (_IsNormal) Normal_Move(step);
    if (_IsFind) Find_Move(step);
}

// --- turn and pose ---

void Saviour::onREFRESH(const framework::MsgArgs&) {
    platform::Transform* arrow = Attack_Trans.get(*this);
    // JudgmenTofDeath resets this reference, so a dead saviour must not put its arrow back.
    if (!isDead && arrow) GameControl::I().SelfSaviour_AttackTrans = arrow;
    _IsFind = _IsNormal = false;
    // Reopens both kinds of flight after a hit closed them. The arrow still rests, because _IsFind
    // and _IsNormal stay false until the next launch.
    sw = Camera_Move_Lock = IsOne = true;
    counter = PlaceStaggeredCounter(transform());
    SetShown(Level_UP_Effect.get(*this), false);
    if (arrow) {
        // The parent is set first, as a landed arrow may hang under whatever it hit; the local
        // scale then applies relative to the saviour.
        arrow->SetParent(&transform());
        arrow->SetLocalScale(glm::vec3(0.0f));
        arrow->SetPosition(transform().position() + glm::vec3(0.0f, kIdleArrowAbove, 0.0f));
        arrow->gameObject().SetActive(true);
    }
    // Extra arrows last for one shot. Each reference is tested, as a copy may be gone already.
    for (auto it = Saviour2Skill_Trans_List.rbegin(); it != Saviour2Skill_Trans_List.rend(); ++it)
        if (*it) platform::Destroy(it->get());
    Saviour2Skill_Trans_List.clear();
    if (Saviourarrow* own = saviourarrow.get(*this)) own->SaviourArrow_Refresh();
}

void Saviour::onCHANGEWAIST_ROTATE(const framework::MsgArgs&) {
    platform::Transform* waist = Waist.get(*this);
    if (isDead || !waist) return;
    const glm::vec3& turn = GameControl::I().Waist_Rotate;
    // This variant uses only the y turn, negated and applied about z: (0, 30, 0) becomes (0, 0,
    // -30), while the others take it unchanged.
    if (Variant() == "02")
        waist->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -turn.y));
    else
        waist->SetLocalEulerAngles(turn);
}

void Saviour::onCHANGEARM_FORCE(const framework::MsgArgs&) {
    platform::Transform* arm = Arm.get(*this);
    if (isDead || !arm) return;
    // Measured from the stored rest position, so repeated events replace one another instead of
    // adding up. An F of 50 draws the arm 50 * 0.02 = 1 along its right axis, and an F of 0
    // returns it to rest.
    arm->SetPosition(Ori_ArmPos + arm->right() * kArmDraw * GameControl::I().F);
}

// --- hits and death ---

void Saviour::Suffer() {
    StartSufferTween(suffer_Tween, Waist.get(*this));
}

void Saviour::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(GameTags::enemyarrow)) {
        Suffer();
        other->transform().SetPosition(transform().position() + kStuckAbove);
        if (platform::Transform* meshBody = _MeshBody.get(*this)) other->transform().SetParent(meshBody);
        if (auto* arrow = other->GetComponent<Bird>()) {
            // As a kinematic trigger the stuck arrow neither falls nor pushes anything, and the
            // mesh body it hangs under, if there is one, carries it along.
            if (auto* shape = arrow->collider.get(*arrow)) shape->SetIsTrigger(true);
            arrow->_landing = true;
            if (arrow->rigidbody) arrow->rigidbody->SetIsKinematic(true);
        }
        hp -= GameControl::I().enemy_Attack;
        JudgmenTofDeath();
    } else if (other->CompareTag(GameTags::bossarrow)) {
        Suffer();
        // A flat loss that ignores enemy_Attack: from 150 hit points one such hit leaves 51, and a
        // second gives -48 and death.
        hp -= kBossHit;
        JudgmenTofDeath();
    }
}

void Saviour::JudgmenTofDeath() {
    // Makes the sequence run once however many hits follow; exactly zero hit points already count
    // as dead.
    if (isDead || hp > 0) return;
    GameControl& control = GameControl::I();
    transform().SetLocalScale(glm::vec3(kDeadScale));
    SetShown(Attack_Trans.get(*this), false);
    if (int* used = SkillUseCount(control, CurSaviour_ID)) *used = -1;
    framework::MsgDispatcher::SendMessage(GameEvent::HIDE_BOOMPROP_ICON);
    control.SelfSaviour_AttackTrans.Reset();
    control.Shake_Camera();
    PlaySound(AudioParams::AUDIO_Scream);
    // Set before SELF_DEAD goes out, so a handler that leads back into this check returns at once.
    isDead = true;
    // Removal has to precede the empty test; otherwise the last unit would still count itself and
    // the defeat would not be decided.
    RemoveUnit(control.Cur_Self_heros_List, transform());
    if (control.Cur_Self_heros_List.empty()) BattleOutcome::Decide(game::GameState::Fail);
    TintDead(control, _Mesh.get(*this));
    framework::MsgDispatcher::SendMessage(GameEvent::SELF_DEAD);
    // Leaving kinematic mode lets physics move these bodies while the saviour as a whole sinks.
    for (const auto& ref : Selg_platform_List)
        if (platform::Rigidbody* body = ref.get(*this)) body->SetIsKinematic(false);
    // The end height is fixed here once: a saviour at y 30 sinks to -70.
    platform::DOMoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds);
}

void Saviour::OnBecameInvisible() {
    // A living saviour that leaves the view is unaffected.
    if (isDead) FreezeRagdoll(gameObject(), rigidbody.get());
}

// Feeds the registration at the top of this file; a reference left out would be unknown to the
// component registry.
std::vector<platform::FieldAccessor> Saviour::ObjectTreeFields() {
    return {platform::MemberField<Saviour>("CurSaviour_ID", &Saviour::CurSaviour_ID),
            QUELLMOOR_TREE_REF(Saviour, start_Point, start_Point),
            QUELLMOOR_TREE_REF(Saviour, Attack_Trans, Attack_Trans),
            QUELLMOOR_TREE_REF(Saviour, saviourarrow, saviourarrow),
            QUELLMOOR_TREE_REF(Saviour, Waist, Waist),
            QUELLMOOR_TREE_REF(Saviour, Arm, Arm),
            QUELLMOOR_TREE_REF(Saviour, _Mesh, _Mesh),
            QUELLMOOR_TREE_REF(Saviour, _MeshBody, _MeshBody),
            QUELLMOOR_TREE_REF(Saviour, Level_UP_Effect, Level_UP_Effect),
            QUELLMOOR_TREE_REF(Saviour, Cannon_Trans, Cannon_Trans),
            QUELLMOOR_TREE_REF(Saviour, Saviour2Skill_Trans, Saviour2Skill_Trans),
            QUELLMOOR_TREE_REF(Saviour, Saviour2Skill_Parent, Saviour2Skill_Parent),
            QUELLMOOR_TREE_REF(Saviour, Magic_Attack, Magic_Attack),
            PathListField("Selg_platform_List", &Saviour::Selg_platform_List)};
}

}  // namespace game
