/*
 * Keeps the state of the running battle and builds each battle from the scene and the config
 * tables. OnInit comes first, since it takes the table pointers and registers for the level
 * refresh. OnInitData then gathers the player's units and starts loading the enemy fortress; when
 * that arrives, its archers get their arrows and an event leads to Start_Level_SetEnemy_Data,
 * which fills the target list, counts and strengths. Progress values live in the model, and the
 * accessors here forward to it, some also raising events. The remaining methods serve saviours,
 * packs, the bomb prop, banner rules and reports.
 */
#include "game/GameControl.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/CLog.h"
#include "framework/DataManagerPool.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesInfo.h"
#include "sdk/ReportManager.h"

namespace game {

QUELLMOOR_PROCESS_STATE(GameControl, [] { GameControl::Reset(); });

namespace {

constexpr float kShownScaleSeconds = 0.1f;
constexpr float kEnemyArcherScale = 1.3f;
// The first saviour's skill turns this share (per mille of ten arrows per archer) of the arrows into bombs.
constexpr float kSkillShare = 0.001f;
constexpr int kBoomItemType = 3;
constexpr const char* kBoomActivity = "boom";

// The row comes back as a copy, so callers hold nothing inside the table. A null table and an
// absent key both give an empty result, which callers must test before use.
template <class T>
std::optional<T> Row(const ConfigMgr::Table<T>* table, int key) {
    if (!table) return std::nullopt;
    const auto found = table->find(key);
    if (found == table->end()) return std::nullopt;
    return found->second;
}

// An unset parent gives an empty list, so a scene without that node yields a side with no units.
template <class T>
std::vector<platform::Ref<platform::Transform>> Children(const platform::Ref<T>& parent) {
    std::vector<platform::Ref<platform::Transform>> children;
    if (!parent) return children;
    for (platform::Transform* child : parent->children()) children.emplace_back(child);
    return children;
}

// The list rotated to start at a random entry; nothing is drawn for an empty list.
GameControl::TransformList Rotated(const GameControl::TransformList& list) {
    GameControl::TransformList rotated;
    if (list.empty()) return rotated;
    const int n = static_cast<int>(list.size());
    // With A B C D and r = 2 the result is C D A B: the cyclic order stays and each entry appears
    // once.
    const int r = GameControl::getRandomNum(0, n);
    for (int i = r; i < n; ++i) rotated.push_back(list[static_cast<std::size_t>(i)]);
    for (int i = 0; i < r; ++i) rotated.push_back(list[static_cast<std::size_t>(i)]);
    return rotated;
}

void SetShown(const platform::Ref<platform::Transform>& node, bool shown) {
    if (node) node->gameObject().SetActive(shown);
}

}  // namespace

GameControl::GameControl() {
    pos_List = {pos1, pos2, pos3, pos4, pos5};
}

// Only the part before the first underscore counts, so "XL_2" gives 4. A name without an
// underscore is looked up whole, and an unknown size gives an empty result.
std::optional<std::int32_t> GameControl::StagePlaces(const std::string& stageName) {
    static const std::map<std::string, std::int32_t> places{
        {"XL", 4}, {"XXL", 6}, {"XXXL", 12}, {"XXXXL", 16}};
    const auto found = places.find(stageName.substr(0, stageName.find('_')));
    if (found == places.end()) return std::nullopt;
    return found->second;
}

// Fetches the model on first use, so accessors also work before OnInit, provided the model has
// been created; otherwise this throws.
GameModel& GameControl::Model() {
    if (!_gameModel) _gameModel = framework::DataManagerPool::Instance().GetModel<GameModel>();
    if (!_gameModel) throw std::logic_error("GameControl: the game model is not created");
    return *_gameModel;
}

void GameControl::OnInit() {
    _gameModel = framework::DataManagerPool::Instance().GetModel<GameModel>();
    GameModel& model = Model();
    // The model gets a function instead of a list, so each call returns a copy of the list as it
    // is then. The function captures `this` and may be called only while this object lives.
    model.FortressCountList = [this] { return Fortress_Count_List; };
    const int today = platform::DateTime::Now().Day();
    // A day number other than the stored one starts the shop's ad count again from 0.
    if (today != model.Shop_ADS_Day()) {
        model.SetShop_ADS_Day(today);
        model.SetShop_ADS_Count(0);
    }
    ConfigMgr& config = ConfigMgr::Instance();
    dicLevelCfg = &config.dicLevelCfg;
    dicHeroPropertyCfg = &config.dicHeroPropertyCfg;
    dicBossCfg = &config.dicBossCfg;
    dicSaviourCfg = &config.dicSaviourCfg;
    SaviourSkillCfg = &config.dicSaviourSkillCfg;
    framework::GlobalData::SetVibration(1);
    // A shown level of 0 counts as not yet set and takes over the real level.
    if (Show_Level() == 0) SetShow_Level(model.Level());
    // The level counter starts at 0 while the table is read from key 1, hence the + 1 here and
    // wherever a row or a report needs the level.
    LevelCfgConfig = Row(dicLevelCfg, LEVEL() + 1);
    framework::MsgDispatcher::AddEventListener(
        GameEvent::REFRESH_LEVEL_DATA,
        framework::MsgDispatcher::EventHandler::Bind(this, &GameControl::onRefresh_Level_Data));
}

// Camera following and running routines are stopped before the lists and counts are rebuilt, so
// that none of them carries on across the change.
void GameControl::onRefresh_Level_Data(const framework::MsgArgs&) {
    if (Camera_Move) Camera_Move->move_Target = Move_Target::none;
    framework::UpdateManager::Instance().StopAllRoutines();
    Start_Level_SetEnemy_Data();
}

// --- progress ---

int GameControl::LEVEL() {
    return Model().Level();
}
void GameControl::SetLEVEL(int value) {
    Model().SetLevel(value);
}
int GameControl::Show_Level() {
    return Model().Show_Level();
}
void GameControl::SetShow_Level(int value) {
    Model().SetShow_Level(value);
}
int GameControl::Gold() {
    return Model().Gold();
}
void GameControl::SetGold(int value) {
    Model().SetGold(value);
    framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_GOLD);
}
int GameControl::Stone() {
    return Model().Stone();
}
// Stone is announced with the gold event, so a listener must expect either value to have changed.
void GameControl::SetStone(int value) {
    Model().SetStone(value);
    framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_GOLD);
}
int GameControl::Fortress_Level() {
    return Model().Fortress_Level();
}
void GameControl::SetFortress_Level(int value) {
    Model().SetFortress_Level(value);
}
int GameControl::Cur_Soldier_Count() {
    return Model().Cur_Soldier_Count();
}
// A new count also reloads the archers' strength and hit points through SetSelfhero_Soldier, so it
// must not be treated as a plain store.
void GameControl::SetCur_Soldier_Count(int value) {
    Model().SetCur_Soldier_Count(value);
    SetSelfhero_Soldier();
}
int GameControl::Cur_Max_Soldier_Count() {
    return Model().Cur_Max_Soldier_Count();
}
void GameControl::SetCur_Max_Soldier_Count(int value) {
    Model().SetCur_Max_Soldier_Count(value);
}
int GameControl::Cur_Soldier_Level() {
    return Model().Cur_Soldier_Level();
}
// Unlike the count's setter, this one does not itself recompute self_HP and self_Attack.
void GameControl::SetCur_Soldier_Level(int value) {
    Model().SetCur_Soldier_Level(value);
}
std::vector<SaviourCfgConfig>& GameControl::ALL_SaviourList() {
    return Model().SaviourList();
}
void GameControl::SetALL_SaviourList(std::vector<SaviourCfgConfig> list) {
    Model().SetSaviourList(std::move(list));
}

// The waist turns opposite to the angle: 30 gives -30. Both fields are set before the events go
// out, so listeners read matching values.
void GameControl::SetA(float value) {
    angle = value;
    Waist_Rotate.y = -value;
    framework::MsgDispatcher::SendMessage(GameEvent::CHANGEWAIST_ROTATE);
    framework::MsgDispatcher::SendMessage(GameEvent::CHANGEARM_FORCE);
}

// --- building the battle ---

void GameControl::OnInitData() {
    // The new number comes first: it makes a fortress load still under way from the previous
    // battle count as outdated.
    ++battle_;
    pos_List = {pos1, pos2, pos3, pos4, pos5};
    if (_MoveCamera) {
        Camera_Oir_Pos = _MoveCamera->transform().position();
        // The `game::` is needed because inside this class plain `Camera_Move` means the member,
        // not the type.
        Camera_Move = _MoveCamera->gameObject().GetComponent<game::Camera_Move>();
    }
    Fortress_Count_List.clear();
    saviour_item_List = {saviour_1, saviour_2, saviour_3};
    Refresh_Saviours_Info();
    InitSelf_Data();
    // A stage whose name has no known size adds no entry, so this list can be shorter than
    // ALL_Fortress_List and the two need not share indices.
    for (const auto& stage : ALL_Fortress_List)
        if (stage)
            if (const auto places = StagePlaces(stage->gameObject().name()))
                Fortress_Count_List.push_back(*places);
    // The level row is taken anew for every battle: after a win the counter has moved on.
    LevelCfgConfig = CurrentLevelRow("布置关卡");
    if (LevelCfgConfig) LoadEnemyFortress();
    // Runs again after InitSelf_Data, because the refresh inside Refresh_Saviours_Info worked on
    // the lists from before this battle's units were gathered.
    Buy_Refresh();
}

// Collects the player's stages, places and arrows, and pairs archer and arrow by index: the archer
// at place 2 gets the third child of Self_Attacks. A place beyond the last arrow is logged, and
// its archer is still kept.
void GameControl::InitSelf_Data() {
    ALL_Fortress_List = Children(_Fortress);
    Self_Attack_List = Children(Self_Attacks);
    ALL_Self_heros_List.clear();
    Cur_self_Bird.clear();
    simulateArrows.clear();
    const TransformList places = Children(_Self_heros);
    for (std::size_t i = 0; i < places.size(); ++i) {
        ALL_Self_heros_List.push_back(places[i]);
        auto* archer = places[i]->gameObject().GetComponentInChildren<SimulateArrow>(true);
        if (!archer) continue;
        if (i < Self_Attack_List.size() && Self_Attack_List[i]) {
            Bird* arrow = Self_Attack_List[i]->gameObject().GetComponent<Bird>();
            archer->bird = arrow;
            archer->Attack_Trans = Self_Attack_List[i];
            // The link runs both ways, because Use_saviour_1 starts from an arrow and has to reach
            // its archer.
            if (arrow) arrow->simulate = archer;
        } else {
            framework::CLog::Error("弓箭手[" + std::to_string(i) + "]没有对应的箭");
        }
        simulateArrows.emplace_back(archer);
    }
}

void GameControl::LoadEnemyFortress() {
    // The number and the name are copied now, since the callback may run much later. A load
    // started in battle 3 that arrives in battle 4 compares 3 with 4 and is dropped.
    // LevelCfgConfig must hold a row here; OnInitData checks that.
    const int battle = battle_;
    const std::string name = LevelCfgConfig->enemy_castle;
    resources::ResLoadHelper::LoadPrefab(
        name, [this, battle, name](const std::shared_ptr<resources::ResourcesInfo>& info) {
            // A fortress that arrives after the next battle began belongs to no battle.
            if (battle != battle_) return;
            platform::SceneObject* fortress = info ? info->Instantiate() : nullptr;
            if (!fortress) {
                framework::CLog::Error("敌方城堡[" + name + "]没有加载成功");
                return;
            }
            OnEnemyFortressLoaded(fortress);
        });
}

// The fortress takes its place before its archers are collected, so whatever reacts to the refresh
// event finds it in position.
void GameControl::OnEnemyFortressLoaded(platform::SceneObject* fortress) {
    Enemy_Fort_Info = fortress;
    if (_Enemy_Fortress) fortress->transform().SetPosition(_Enemy_Fortress->position());
    InitEnemy_Data(fortress->transform());
    Enemy_Fortress_Obj = &fortress->transform();
    platform::Log::Info("战斗布置完成：关卡[" + std::to_string(LEVEL() + 1) + "]，敌方城堡[" +
                        LevelCfgConfig->enemy_castle + "]，我方" + std::to_string(Self_residue) + "人，敌方" +
                        std::to_string(Enemy_residue) + "人，第" +
                        std::to_string(platform::Time::frameCount()) + "帧");
}

// Pairs each archer of the fortress with the arrow of the same index, as InitSelf_Data does for
// the player, then announces the level. The lists are emptied first so that nothing of the
// previous fortress remains.
void GameControl::InitEnemy_Data(platform::Transform& fortress) {
    Enemy_Fortress_List.clear();
    Enemy_heros_List.clear();
    Enemy_Attack_List.clear();
    Cur_enemy_Bird.clear();
    HideOrShow_HotAir_Box();
    _Enemy_heros = fortress.Find("enemy_heros");
    Enemy_Fortress_List = Children(_Enemy_Fortress);
    Enemy_Attack_List = Children(enemy_Attacks);
    parabols_List.clear();
    const auto archers = fortress.gameObject().GetComponentsInChildren<Parabol>(true);
    for (std::size_t j = 0; j < archers.size(); ++j) {
        Parabol* archer = archers[j];
        // Both lists grow before the arrow is checked, so they keep the same indices even when an
        // archer has no arrow. Start_Level_SetEnemy_Data relies on that.
        Enemy_heros_List.emplace_back(&archer->transform());
        parabols_List.emplace_back(archer);
        if (j >= Enemy_Attack_List.size() || !Enemy_Attack_List[j]) {
            framework::CLog::Error("敌方弓箭手[" + std::to_string(j) + "]没有对应的箭");
            continue;
        }
        Bird* arrow = Enemy_Attack_List[j]->gameObject().GetComponent<Bird>();
        archer->bird = arrow;
        archer->Attack_Trans = Enemy_Attack_List[j];
        if (arrow) arrow->parabol = archer;
    }
    // onRefresh_Level_Data listens to this event and goes on to Start_Level_SetEnemy_Data, so the
    // archer lists must be complete by now.
    framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_LEVEL_DATA);
}

// This only hides: a level value of 0 switches the matching objects off, and any other value
// leaves them as the scene has them.
void GameControl::HideOrShow_HotAir_Box() {
    if (!LevelCfgConfig) return;
    if (LevelCfgConfig->hotair_R == 0)
        for (platform::SceneObject* balloon :
             platform::SceneObject::FindGameObjectsWithTag(GameTags::hotairR))
            balloon->SetActive(false);
    if (LevelCfgConfig->hotair_B == 0)
        for (platform::SceneObject* balloon :
             platform::SceneObject::FindGameObjectsWithTag(GameTags::hotairB))
            balloon->SetActive(false);
    if (LevelCfgConfig->Box == 0)
        if (platform::SceneObject* box = platform::SceneObject::FindWithTag(GameTags::treasurebox))
            box->SetActive(false);
}

// Builds the list of things the player's side can aim at, together with the counts and strengths
// for the level. Balloons and the treasure box go into the list but not into Enemy_residue. With
// three archers, a boss, one balloon and a box the list holds 6 entries, while Enemy_residue is 4
// and Enemy_Hero_Count 3.
void GameControl::Start_Level_SetEnemy_Data() {
    Cur_Enemy_heros_List.clear();
    for (platform::SceneObject* balloon : platform::SceneObject::FindGameObjectsWithTag(GameTags::hotairQ))
        Cur_Enemy_heros_List.emplace_back(&balloon->transform());
    if (platform::SceneObject* box = platform::SceneObject::FindWithTag(GameTags::treasurebox))
        Cur_Enemy_heros_List.emplace_back(&box->transform());
    LevelCfgConfig = CurrentLevelRow("设置敌人");
    if (LevelCfgConfig) {
        // The player's count comes from the list that Buy_Refresh last built, so it includes
        // saviours as well as archers.
        Self_Hero_Count = Self_residue = static_cast<int>(Cur_Self_heros_List.size());
        Enemy_Hero_Count = Enemy_residue = static_cast<int>(Enemy_heros_List.size());
        Enemy_BOSS = LevelCfgConfig->enemy_Level2 > 0 ? FightingBoss() : nullptr;
        if (Enemy_BOSS) {
            ++Enemy_residue;
            Cur_Enemy_heros_List.push_back(Enemy_BOSS);
        }
        if (!ParseErrorRate(LevelCfgConfig->Error_rate))
            framework::CLog::Error("关卡[" + std::to_string(LEVEL() + 1) + "]的命中率[" +
                                   LevelCfgConfig->Error_rate + "]不是\"数字_数字\"，按0_0处理");
        for (std::size_t i = 0; i < Enemy_heros_List.size(); ++i) {
            const auto& archer = Enemy_heros_List[i];
            if (!archer) continue;
            Cur_Enemy_heros_List.push_back(archer);
            if (i < parabols_List.size() && parabols_List[i]) {
                if (parabols_List[i]->bird) Cur_enemy_Bird.push_back(parabols_List[i]->bird);
                parabols_List[i]->isDead = false;
            }
            archer->gameObject().SetActive(true);
            archer->SetLocalScale(glm::vec3(kEnemyArcherScale));
        }
    }
    // The player's row is keyed by soldier level + 1, the enemy's by enemy_Level as it stands. A
    // missing row is logged and leaves the previous values in place.
    if (const auto strength = StrengthRow(Cur_Soldier_Level() + 1)) {
        self_HP = strength->HP;
        self_Attack = strength->ATTACK;
    }
    if (LevelCfgConfig)
        if (const auto strength = StrengthRow(LevelCfgConfig->enemy_Level)) {
            enemy_HP = strength->HP;
            enemy_Attack = strength->ATTACK;
        }
    // Comes last, because it hands out the hit points that were read just above.
    ApplyHitPoints();
}

platform::Transform* GameControl::FightingBoss() {
    const std::string level = std::to_string(LEVEL() + 1);
    platform::SceneObject* boss = platform::SceneObject::FindWithTag(GameTags::boss);
    // A boss that cannot fight never dies: counted, it would keep the level from ever being won.
    if (!boss) {
        framework::CLog::Error("关卡[" + level + "]是首领关，但敌方城堡中没有首领，不计入敌人");
        return nullptr;
    }
    // Whether a level has a boss depends on enemy_Level2, but the boss's own row is looked up by
    // enemy_Level.
    if (!Row(dicBossCfg, LevelCfgConfig->enemy_Level)) {
        framework::CLog::Error("关卡[" + level + "]是首领关，但首领表中没有[" +
                               std::to_string(LevelCfgConfig->enemy_Level) + "]，首领不计入敌人");
        return nullptr;
    }
    return &boss->transform();
}

// Splits at the first underscore: "3_5" gives _L = 3 and _R = 5. Text without an underscore, an
// empty half or a number too large for int gives 0 for both and false.
bool GameControl::ParseErrorRate(const std::string& errorRate) {
    _L = _R = 0;
    const auto split = errorRate.find('_');
    bool parsed = split != std::string::npos;
    if (parsed) {
        try {
            std::size_t usedL = 0;
            std::size_t usedR = 0;
            const std::string left = errorRate.substr(0, split);
            const std::string right = errorRate.substr(split + 1);
            const int l = std::stoi(left, &usedL);
            const int r = std::stoi(right, &usedR);
            // stoi stops at the first character that is not a digit and reports success, so "5x"
            // would pass as 5. Comparing the used length with the full length rejects it, and _L
            // and _R are set only when both halves pass.
            parsed = usedL == left.size() && usedR == right.size();
            if (parsed) {
                _L = l;
                _R = r;
            }
        } catch (const std::exception&) {
            parsed = false;
        }
    }
    // The working copies and the turn counter start afresh even when the text was rejected, so
    // nothing carries over from the previous level.
    _temp_L = _L;
    _temp_R = _R;
    bout_Count = 0;
    return parsed;
}

// `during` only names the step in the error message. The caller gets an empty result for a missing
// level and has to stop the work that needs the row.
std::optional<game::LevelCfgConfig> GameControl::CurrentLevelRow(const char* during) {
    const int key = LEVEL() + 1;
    auto row = Row(dicLevelCfg, key);
    if (!row) framework::CLog::Error(std::string(during) + "：关卡表中没有关卡[" + std::to_string(key) + "]");
    return row;
}

std::optional<HeroPropertyCfgConfig> GameControl::StrengthRow(int key) const {
    auto row = Row(dicHeroPropertyCfg, key);
    if (!row) framework::CLog::Error("弓箭手属性表中没有[" + std::to_string(key) + "]");
    return row;
}

void GameControl::ApplyHitPoints() {
    for (const auto& archer : simulateArrows)
        if (archer) archer->SetHP(self_HP);
    for (const auto& archer : parabols_List)
        if (archer) archer->SetHP(enemy_HP);
}

// Rebuilds the player's current units and arrows from scratch, so it can be called after each
// purchase without adding anyone twice. Saviours come first in the list, followed by the archers
// in the order of their places.
void GameControl::Buy_Refresh() {
    Cur_self_Bird.clear();
    Cur_Self_heros_List.clear();
    for (platform::SceneObject* saviour : platform::SceneObject::FindGameObjectsWithTag(GameTags::saviour))
        Cur_Self_heros_List.emplace_back(&saviour->transform());
    const int fortressLevel = Fortress_Level();
    for (std::size_t j = 0; j < ALL_Fortress_List.size(); ++j) {
        const auto& stage = ALL_Fortress_List[j];
        if (!stage) continue;
        // The level is the last index shown: level 0 shows the first stage, level 2 the first
        // three.
        if (static_cast<int>(j) > fortressLevel) {
            stage->gameObject().SetActive(false);
            continue;
        }
        stage->gameObject().SetActive(true);
        platform::DOScale(*stage, 1.0f, kShownScaleSeconds);
    }
    const int soldiers = Cur_Soldier_Count();
    for (std::size_t a = 0; a < ALL_Self_heros_List.size(); ++a) {
        const auto& place = ALL_Self_heros_List[a];
        if (!place) continue;
        // The count works the same way: places up to and including that index stay, so a value of
        // 3 leaves four archers.
        if (static_cast<int>(a) > soldiers) {
            place->gameObject().SetActive(false);
            continue;
        }
        Cur_Self_heros_List.push_back(place);
        SimulateArrow* archer = a < simulateArrows.size() ? simulateArrows[a].get() : nullptr;
        if (archer && archer->bird) Cur_self_Bird.push_back(archer->bird);
        place->gameObject().SetActive(true);
        if (archer) archer->isDead = false;
        platform::DOScale(*place, SimulateArrow::kNormalScale, kShownScaleSeconds);
    }
}

// Saviours and their scene objects are matched by position in the two lists, not by id. The owned
// ones are shown before Buy_Refresh searches for saviours by tag.
void GameControl::Refresh_Saviours_Info() {
    auto& saviours = ALL_SaviourList();
    for (std::size_t i = 0; i < saviours.size(); ++i)
        if (saviours[i].Is_Own == 1 && i < saviour_item_List.size()) SetShown(saviour_item_List[i], true);
    Buy_Refresh();
}

// Without a strength row the current values and the archers' hit points stay untouched.
void GameControl::SetSelfhero_Soldier() {
    const auto strength = StrengthRow(Cur_Soldier_Level() + 1);
    if (!strength) return;
    self_HP = strength->HP;
    self_Attack = strength->ATTACK;
    for (const auto& archer : simulateArrows)
        if (archer) archer->SetHP(self_HP);
}

// The result is a copy, so later changes to the current list do not reach it until the next call.
void GameControl::Set_Temp_Enemy_List_Data() {
    Temp_Enemy_List = Rotated(Cur_Enemy_heros_List);
}

void GameControl::Set_Temp_Self_List_Data() {
    Temp_Self_List = Rotated(Cur_Self_heros_List);
}

void GameControl::Error_Pos() {
    if (pos_List.empty()) return;
    // StartEnemyShot adds this offset to the player's fortress position to place the miss marker,
    // so a new draw affects shots started after it.
    _error_Pos = pos_List[static_cast<std::size_t>(getRandomNum(0, static_cast<int>(pos_List.size())))];
}

// Callers use the result of a draw from 0 to a list's size as an index, so they depend on `end`
// itself never being drawn.
int GameControl::getRandomNum(int start, int end) {
    return platform::Random::Range(start, end);
}

// --- saviours ---

SaviourCfgConfig* GameControl::Get_Saviour_for_ID(int ID) {
    auto& saviours = ALL_SaviourList();
    const auto found = std::find_if(saviours.begin(), saviours.end(),
                                    [ID](const SaviourCfgConfig& s) { return s.id == ID; });
    // The pointer leads into the model's own list, so writing through it changes the stored
    // saviour. It must not be kept once that list is replaced or resized.
    return found == saviours.end() ? nullptr : &*found;
}

int GameControl::GetSaviour_Skill_parameter(int ID) {
    const SaviourCfgConfig* saviour = Get_Saviour_for_ID(ID);
    if (!saviour) return 0;
    const auto skill = Row(SaviourSkillCfg, saviour->skill);
    // Star levels count from 1: level 3 reads parameter[2]. An unknown saviour or skill, or a star
    // level outside the list, gives 0.
    const int index = saviour->Star_level - 1;
    if (!skill || index < 0 || index >= static_cast<int>(skill->parameter.size())) return 0;
    return skill->parameter[static_cast<std::size_t>(index)];
}

// Returns hit points, attack and fragments, in that order. The pointer leads to a member that the
// next call overwrites, so copy the values before asking for another saviour. Star data has a
// buffer of its own and can be held alongside.
const std::vector<int>* GameControl::Get_Saviour_LevelData(const SaviourCfgConfig& cfg) {
    const auto row = Row(&ConfigMgr::Instance().dicSaviourLevelCfg, cfg.Normal_level);
    if (!row) return nullptr;
    Get_Saviour_Level = {row->HP, row->ATTACK, row->Saviour_fragment};
    return &Get_Saviour_Level;
}

const std::vector<int>* GameControl::Get_Saviour_StarData(const SaviourCfgConfig& cfg) {
    const auto row = Row(&ConfigMgr::Instance().dicSaviourStarCfg, cfg.Star_level);
    if (!row) return nullptr;
    Get_Saviour_Star = {row->HP, row->ATTACK, row->Saviour_fragment};
    return &Get_Saviour_Star;
}

// --- packs, props, skills ---

void GameControl::GetProp_WithGameKey(const std::string& gamekey) {
    const auto& shop = ConfigMgr::Instance().dicShopMessage;
    std::optional<ShopMessageConfig> pack;
    // Keys are tried upwards from 0, so the lowest matching one wins. The end is inclusive, which
    // reaches the last row of a table numbered from 1 without gaps.
    for (int key = 0; key <= static_cast<int>(shop.size()) && !pack; ++key) {
        const auto row = shop.find(key);
        if (row != shop.end() && row->second.productID == gamekey) pack = row->second;
    }
    if (!pack) return;
    framework::CLog::Log(std::to_string(pack->id));
    if (pack->coinCount > 0) SetGold(Gold() + pack->coinCount);
    if (pack->storCount > 0) SetStone(Stone() + pack->storCount);
    if (pack->debris.empty() && pack->skill.empty()) return;
    for (SaviourCfgConfig& saviour : ALL_SaviourList()) {
        // Each pair is a saviour id followed by an amount: {2, 10} adds 10 fragments to saviour 2.
        // Shorter pairs are skipped, and several pairs for one saviour add up.
        for (const auto& pair : pack->debris)
            if (pair.datas.size() >= 2 && pair.datas[0] == saviour.id)
                saviour.Saviour_fragment += pair.datas[1];
        for (const auto& pair : pack->skill)
            if (pair.datas.size() >= 2 && pair.datas[0] == saviour.id) saviour.skill_count += pair.datas[1];
    }
}

bool GameControl::Change_BoomProp_Count(bool isGet) {
    GameModel& model = Model();
    // The report manager may be null; the count changes all the same and only the report is left
    // out.
    auto* reports = sdk::ReportManager::Instance();
    if (isGet) {
        model.SetBoomProp_Count(model.BoomProp_Count() + 1);
        if (reports) {
            auto record = reports->GetNewReportJsonData<sdk::item_get>(true, false);
            record->item_type1 = kBoomItemType;
            record->item_number = 1;
            record->mode_level = Show_Level() + 1;
            record->activity_name = kBoomActivity;
            record->item_count = model.BoomProp_Count();
            reports->NewReport_item_get(record.get());
        }
        framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_BOOMPROP_COUNT);
        return true;
    }
    // With none left the count stays at 0 and the caller gets false, yet the refresh event still
    // goes out.
    if (model.BoomProp_Count() <= 0) {
        framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_BOOMPROP_COUNT);
        return false;
    }
    model.SetBoomProp_Count(model.BoomProp_Count() - 1);
    framework::MsgDispatcher::SendMessage(GameEvent::REFRESH_BOOMPROP_COUNT);
    if (reports) {
        auto record = reports->GetNewReportJsonData<sdk::item_cost>(true, false);
        record->item_type1 = kBoomItemType;
        record->item_number = 1;
        // Read after the count was lowered, so the report carries what is left.
        record->item_count = model.BoomProp_Count();
        record->mode_level = Show_Level() + 1;
        record->activity_name = kBoomActivity;
        reports->NewReport_item_cost(record.get());
    }
    return true;
}

int GameControl::Get_BoomProp_Count() {
    return Model().BoomProp_Count();
}

// Turns a share of the player's arrows into bombs, passing over those already in Boom_Bird. It
// returns true on every path, even when no arrow was changed.
bool GameControl::Use_saviour_1() {
    std::vector<platform::Ref<Bird>> candidates;
    for (const auto& arrow : Cur_self_Bird)
        if (arrow && std::find(Boom_Bird.begin(), Boom_Bird.end(), arrow) == Boom_Bird.end())
            candidates.push_back(arrow);
    int n = 0;
    const SaviourCfgConfig* saviour = Get_Saviour_for_ID(1);
    const auto skill = saviour ? Row(SaviourSkillCfg, saviour->skill) : std::nullopt;
    const int index = saviour ? saviour->Star_level - 1 : -1;
    if (skill && index >= 0 && index < static_cast<int>(skill->parameter.size())) {
        const float share =
            static_cast<float>(skill->parameter[static_cast<std::size_t>(index)]) * kSkillShare;
        // The share is taken of all current arrows, not just the candidates, and the fraction is
        // cut off: a parameter of 50 with 5 arrows gives 0.05 * 50 = 2.5, so 2 bombs.
        n = static_cast<int>(share * (10.0f * static_cast<float>(Cur_self_Bird.size())));
    }
    const auto arm = [this](const platform::Ref<Bird>& arrow) {
        Boom_Bird.push_back(arrow);
        if (arrow->simulate) arrow->simulate->SetIs_Use_BoomProp(true);
    };
    // This also covers an empty candidate list, so the random draw below always has at least one
    // entry to pick from.
    if (n >= static_cast<int>(candidates.size())) {
        for (const auto& arrow : candidates) arm(arrow);
        return true;
    }
    for (int i = 0; i < n; ++i) {
        const int pick = getRandomNum(0, static_cast<int>(candidates.size()));
        arm(candidates[static_cast<std::size_t>(pick)]);
        // Removing the picked arrow keeps it from being drawn again, so exactly n different arrows
        // are armed.
        candidates.erase(candidates.begin() + pick);
    }
    return true;
}

// Rows 1, 2 and 3 hold the rules for winning, losing and reviving; a missing row leaves its field
// empty.
void GameControl::GetADS_Config() {
    const auto& rules = ConfigMgr::Instance().dicBannerMoudleA;
    BannerMoudleConfig = &rules;
    BannerConfig_Win = Row(BannerMoudleConfig, 1);
    BannerConfig_Lost = Row(BannerMoudleConfig, 2);
    BannerConfig_Revert = Row(BannerMoudleConfig, 3);
}

// Cuts to one decimal instead of rounding: 999 stays "999", 1000 becomes "1.0K" and 1999 becomes
// "1.9K".
std::string GameControl::Get_K_Num(int count) {
    if (count < 1000) return std::to_string(count);
    return std::to_string(count / 1000) + "." + std::to_string(count % 1000 / 100) + "K";
}

void GameControl::Game_Fail() {
    auto* reports = sdk::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<sdk::game_fail>(true, false);
    record->mode_name = "Normal";
    record->game_name = "Quellmoor";
    record->mode_level = Show_Level() + 1;
    reports->NewReportGameFail(record.get(), 0);
}

void GameControl::Shake_Camera() {
    if (!_MoveCamera || !_MoveCamera->transform().parent()) return;
    // The camera's parent is shaken, so the camera's own local position stays free for other
    // movement.
    shake = platform::DOShakePosition(*_MoveCamera->transform().parent(), 1.0f, 0.1f, 10, 90.0f, true);
}

}  // namespace game
