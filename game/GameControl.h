#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/BannerMoudleAConfig.h"
#include "game/BossCfgConfig.h"
#include "game/ConfigMgr.h"
#include "game/HeroPropertyCfgConfig.h"
#include "game/LevelCfgConfig.h"
#include "game/SaviourCfgConfig.h"
#include "game/SaviourSkillCfgConfig.h"
#include "platform/Ref.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/tween/Tween.h"

namespace platform {
class Camera;
class Image;
class MeshFilter;
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

class Bird;
class Camera_Move;
class GameModel;
class Parabol;
class SimulateArrow;

// Whose turn it is.
enum class Bout { none = 0, self = 1, enemy = 2 };

enum class GameState { None = 0, Gaming = 1, Paused = 2, GameWin = 3, GameTimeout = 4, Fail = 5 };

// The battle's rules and its shared state: the scene's references, the units of both sides, the level row,
// strengths, the turn and the aim. Units, the camera and the screens read and write its fields directly. Made
// on first use and kept for the whole run; its lists are rebuilt for every battle scene.
class GameControl : public framework::ControlBase<GameControl>, public framework::IControl {
public:
    using TransformList = std::vector<platform::Ref<platform::Transform>>;

    // Archer places per fortress stage, by the stage name's part before the first "_".
    static std::optional<std::int32_t> StagePlaces(const std::string& stageName);

    // Scene references, bound by the battle's touch control.
    platform::Ref<platform::Transform> _Fortress;
    platform::Ref<platform::Transform> Camere_Par;
    platform::Ref<platform::MeshFilter> boom_bird;
    platform::Ref<platform::MeshFilter> normal_arrow;
    platform::Ref<platform::Transform> _Self_heros;
    platform::Ref<platform::Camera> _MoveCamera;
    platform::Ref<platform::Transform> Enemy_Target;
    platform::Ref<platform::Transform> Self_Target;
    platform::Ref<platform::Transform> ALL_Star_Point;
    platform::Ref<platform::Transform> _Enemy_Fortress;
    platform::Ref<platform::Transform> _Enemy_heros;
    platform::Ref<platform::Transform> saviour_1;
    platform::Ref<platform::Transform> saviour_2;
    platform::Ref<platform::Transform> saviour_3;
    platform::Ref<platform::Transform> sun;
    platform::Ref<platform::Transform> Self_Attacks;
    platform::Ref<platform::Transform> enemy_Attacks;
    std::string texture2D;

    // The units of this battle.
    TransformList ALL_Fortress_List;
    std::vector<std::int32_t> Fortress_Count_List;
    TransformList ALL_Self_heros_List;
    TransformList Self_Attack_List;
    std::vector<platform::Ref<SimulateArrow>> simulateArrows;
    TransformList Cur_Self_heros_List;
    std::vector<platform::Ref<Bird>> Cur_self_Bird;
    std::vector<platform::Ref<Bird>> Boom_Bird;
    TransformList Enemy_Fortress_List;
    TransformList Enemy_heros_List;
    TransformList Enemy_Attack_List;
    std::vector<platform::Ref<Parabol>> parabols_List;
    TransformList Cur_Enemy_heros_List;
    std::vector<platform::Ref<Bird>> Cur_enemy_Bird;
    TransformList Temp_Enemy_List;
    TransformList Temp_Self_List;
    TransformList saviour_item_List;
    std::vector<glm::vec3> pos_List;

    // Level data; the tables are ConfigMgr's own.
    const ConfigMgr::Table<game::LevelCfgConfig>* dicLevelCfg = nullptr;
    const ConfigMgr::Table<HeroPropertyCfgConfig>* dicHeroPropertyCfg = nullptr;
    const ConfigMgr::Table<game::BossCfgConfig>* dicBossCfg = nullptr;
    const ConfigMgr::Table<SaviourCfgConfig>* dicSaviourCfg = nullptr;
    const ConfigMgr::Table<SaviourSkillCfgConfig>* SaviourSkillCfg = nullptr;
    std::optional<game::LevelCfgConfig> LevelCfgConfig;
    std::optional<HeroPropertyCfgConfig> heroPropertyCfg;
    std::optional<game::BossCfgConfig> BossCfgConfig;
    const ConfigMgr::Table<BannerMoudleAConfig>* BannerMoudleConfig = nullptr;
    std::optional<BannerMoudleAConfig> BannerConfig_Win;
    std::optional<BannerMoudleAConfig> BannerConfig_Lost;
    std::optional<BannerMoudleAConfig> BannerConfig_Revert;

    // The numbers of the battle.
    int self_HP = 0;
    int self_Attack = 0;
    int enemy_HP = 0;
    int enemy_Attack = 0;
    int boss_HP = 0;
    int boss_Attack = 0;
    int Self_Hero_Count = 0;
    int Self_residue = 0;
    int Enemy_Hero_Count = 0;
    int Enemy_residue = 0;
    int _L = 0;
    int _R = 0;
    int _temp_L = 0;
    int _temp_R = 0;
    int bout_Count = 0;
    int saviour_1_Skill_UseCount = 0;
    int saviour_2_Skill_UseCount = 0;
    int saviour_3_Skill_UseCount = 0;
    int Look_ARMY_ADS_Count = 0;
    int Look_GEAR_ADS_Count = 0;
    int Look_CASTLE_ADS_Count = 0;
    int Is_Fail_Main = 0;
    int Fortress_Distance = 0;

    // Turn, aim and camera.
    Bout _Bout = Bout::none;
    game::GameState GameState = game::GameState::None;
    float angle = 0.0f;
    float F = 0.0f;
    glm::vec3 Waist_Rotate{0.0f};
    glm::vec3 Arm_Pos{0.0f};
    float ballisticOffset = 0.5f;
    platform::Ref<game::Camera_Move> Camera_Move;
    glm::vec3 Camera_Oir_Pos{0.0f};
    glm::vec3 _error_Pos{0.0f};
    glm::vec3 pos1{-30.0f, -60.0f, 0.0f};
    glm::vec3 pos2{155.0f, -60.0f, 0.0f};
    glm::vec3 pos3{110.0f, -60.0f, 0.0f};
    glm::vec3 pos4{130.0f, -60.0f, 0.0f};
    glm::vec3 pos5{65.0f, -60.0f, 0.0f};
    platform::Ref<platform::SceneObject> Enemy_Fort_Info;
    platform::Ref<platform::Transform> Enemy_Fortress_Obj;
    platform::Ref<platform::Transform> Enemy_BOSS;
    platform::Ref<platform::Transform> EnemyBOSS_AttackTrans;
    platform::Ref<platform::Transform> SelfSaviour_AttackTrans;
    platform::Ref<platform::Transform> boss_arrow;
    platform::Ref<platform::Transform> Boss_HP_Bg;
    platform::Ref<platform::Image> Boss_lifebar;
    platform::MaterialPropertyBlock block;
    platform::Tween shake;
    float fixedDeltaTime = 0.02f;
    bool localtime = false;
    std::vector<platform::Ref<platform::Image>> Level_Nodes;
    std::vector<platform::Ref<platform::Transform>> Level_Nodes_child;
    std::vector<int> Get_Saviour_Level;
    std::vector<int> Get_Saviour_Star;
    GameModel* _gameModel = nullptr;

    GameControl();

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool active) override { activeUpdate_ = active; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override {}

    // Progress over the game model.
    int LEVEL();
    void SetLEVEL(int value);
    int Show_Level();
    void SetShow_Level(int value);
    int Gold();
    void SetGold(int value);
    int Stone();
    void SetStone(int value);
    int Fortress_Level();
    void SetFortress_Level(int value);
    int Cur_Soldier_Count();
    void SetCur_Soldier_Count(int value);
    int Cur_Max_Soldier_Count();
    void SetCur_Max_Soldier_Count(int value);
    int Cur_Soldier_Level();
    void SetCur_Soldier_Level(int value);
    std::vector<SaviourCfgConfig>& ALL_SaviourList();
    void SetALL_SaviourList(std::vector<SaviourCfgConfig> list);
    float A() const { return angle; }
    void SetA(float value);

    // Building the battle.
    void OnInitData();
    void InitEnemy_Data(platform::Transform& fortress);
    void Start_Level_SetEnemy_Data();
    void Buy_Refresh();
    void Refresh_Saviours_Info();
    void SetSelfhero_Soldier();
    void Set_Temp_Enemy_List_Data();
    void Set_Temp_Self_List_Data();
    void Error_Pos();

    // A draw of the game's one random source in [start, end); start when the range is empty.
    static int getRandomNum(int start, int end);

    // Saviours and their rows.
    SaviourCfgConfig* Get_Saviour_for_ID(int ID);
    int GetSaviour_Skill_parameter(int ID);
    const std::vector<int>* Get_Saviour_LevelData(const SaviourCfgConfig& cfg);
    const std::vector<int>* Get_Saviour_StarData(const SaviourCfgConfig& cfg);

    // Packs, props and skills.
    void GetProp_WithGameKey(const std::string& gamekey);
    bool Change_BoomProp_Count(bool isGet);
    int Get_BoomProp_Count();
    bool Use_Boom_Prop() { return false; }
    bool Use_saviour_1();
    void GetADS_Config();
    static std::string Get_K_Num(int count);
    void Game_Fail();
    void Shake_Camera();

    // Forgets every battle and progress state, so that the next use starts as a new process would.
    static void Reset() { instance.reset(); }

private:
    void InitSelf_Data();
    void HideOrShow_HotAir_Box();
    void LoadEnemyFortress();
    void OnEnemyFortressLoaded(platform::SceneObject* fortress);
    void onRefresh_Level_Data(const framework::MsgArgs& args);
    // The boss of a boss level when it takes part: it is in the fortress and has its row in the boss table.
    platform::Transform* FightingBoss();
    // The level's planned misses and aimed shots from "L_R"; false when the text is not two numbers.
    bool ParseErrorRate(const std::string& errorRate);
    // The row of the current level, logged when missing.
    std::optional<game::LevelCfgConfig> CurrentLevelRow(const char* during);
    std::optional<HeroPropertyCfgConfig> StrengthRow(int key) const;
    void ApplyHitPoints();
    GameModel& Model();

    bool activeUpdate_ = false;
    // Bumped per battle, so that a fortress that finishes loading after the next battle began is dropped.
    int battle_ = 0;
};

}  // namespace game
