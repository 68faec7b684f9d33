#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DataManagerPool.h"
#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/game/GameFixture.h"

namespace game_tests {

// A battle laid out in code: the player's fortress on the right (x 100), the enemy's on the left (x -100),
// the battle camera under its rig, the aim markers, and archers of both sides made on demand, each with its
// arrow. The level row has the error rate given to UseErrorRate; strengths give the player 100 hit points and
// 10 attack, the enemy 60 and 25. A listener stands in for the play screen's count of the living enemies.
class BattleTest : public GameTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        GameTest::SetUp();
        game::GameControl::Reset();
        platform::Random::InitState(1);
        UseErrorRate("2_3");
        AddStrength(1, 100, 10);
        AddStrength(2, 60, 25);
        framework::DataManagerPool::Instance().OnInit();
        Control().OnInit();
        Control().GameState = game::GameState::Gaming;
        BuildField();
        framework::MsgDispatcher::AddEventListener(game::GameEvent::ENEMY_DEAD, &CountEnemyDown);
    }
    void TearDown() override {
        game::GameControl::Reset();
        GameTest::TearDown();
    }

    static game::GameControl& Control() { return game::GameControl::I(); }
    // What the play screen does with the message.
    static void CountEnemyDown(const framework::MsgArgs&) { --game::GameControl::I().Enemy_residue; }

    void UseErrorRate(const std::string& errorRate) {
        game::LevelCfgConfig row;
        row.id = 1;
        row.Error_rate = errorRate;
        row.enemy_Level = 2;
        row.enemy_castle = "NoSuchCastle";
        Config().dicLevelCfg[1] = row;
    }
    void AddStrength(int id, int hp, int attack) {
        game::HeroPropertyCfgConfig row;
        row.id = id;
        row.HP = hp;
        row.ATTACK = attack;
        Config().dicHeroPropertyCfg[id] = row;
    }

    static platform::Transform& Node(const std::string& name, const glm::vec3& position,
                                     platform::Transform* parent = nullptr) {
        auto* object = platform::SceneObject::Create(name);
        if (parent) object->transform().SetParent(parent);
        object->transform().SetPosition(position);
        return object->transform();
    }

    void BuildField() {
        Control()._Fortress = &Node("_Fortress", {100.0f, 0.0f, 0.0f});
        Control()._Enemy_Fortress = &Node("_Enemy_Fortress", {-100.0f, 0.0f, 0.0f});
        Control().Self_Target = &Node("Self_Target", {-90.0f, 0.0f, 0.0f});
        Control().Enemy_Target = &Node("Enemy_Target", {100.0f, 0.0f, 0.0f});
        Control().sun = &Node("sun", {0.0f, 0.0f, 0.0f});
        auto& rig = Node("Camere_Par", {0.0f, 0.0f, 0.0f});
        auto& cameraNode = Node("_MoveCamera", {100.0f, 80.0f, 145.0f}, &rig);
        Control()._MoveCamera = cameraNode.gameObject().AddComponent<platform::Camera>();
        camera = cameraNode.gameObject().AddComponent<game::Camera_Move>();
        Control().Camera_Move = camera;
        Control().Camera_Oir_Pos = cameraNode.position();
    }

    // An arrow with a body that the physics does not pull down (its owner flies it) and a box collider.
    static game::Bird& Arrow(const std::string& name, const char* tag) {
        auto& node = Node(name, {0.0f, 0.0f, 0.0f});
        node.gameObject().SetTag(tag);
        auto* body = node.gameObject().AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        auto* box = node.gameObject().AddComponent<platform::BoxCollider>();
        auto* arrow = node.gameObject().AddComponent<game::Bird>();
        arrow->collider.Set(box);
        return *arrow;
    }

    // A player's archer on its place, paired with its arrow and put into the battle as the set-up does.
    game::SimulateArrow& SelfArcher(const std::string& name, const glm::vec3& position) {
        auto& place = Node(name, position);
        place.gameObject().SetTag(game::GameTags::self);
        auto* archer = place.gameObject().AddComponent<game::SimulateArrow>();
        auto& start = Node("start", position + glm::vec3(0.0f, 2.0f, 0.0f), &place);
        archer->start_Point.Set(&start);
        archer->_MeshBody.Set(&Node("mesh", position, &place));
        game::Bird& arrow = Arrow(name + "_arrow", game::GameTags::selfarrow);
        archer->bird = &arrow;
        archer->Attack_Trans = &arrow.transform();
        arrow.simulate = archer;
        archer->isDead = false;
        archer->hp = 100;
        Control().ALL_Self_heros_List.emplace_back(&place);
        Control().Cur_Self_heros_List.emplace_back(&place);
        Control().Cur_self_Bird.emplace_back(&arrow);
        Control().simulateArrows.emplace_back(archer);
        return *archer;
    }

    game::Parabol& EnemyArcher(const std::string& name, const glm::vec3& position) {
        auto& node = Node(name, position);
        node.gameObject().SetTag(game::GameTags::enemy);
        auto* archer = node.gameObject().AddComponent<game::Parabol>();
        archer->start_Point.Set(&Node("start", position + glm::vec3(0.0f, 2.0f, 0.0f), &node));
        archer->_MeshBody.Set(&Node("mesh", position, &node));
        game::Bird& arrow = Arrow(name + "_arrow", game::GameTags::enemyarrow);
        archer->bird = &arrow;
        archer->Attack_Trans = &arrow.transform();
        arrow.parabol = archer;
        archer->isDead = false;
        archer->hp = 60;
        Control().Enemy_heros_List.emplace_back(&node);
        Control().Cur_Enemy_heros_List.emplace_back(&node);
        Control().Cur_enemy_Bird.emplace_back(&arrow);
        Control().parabols_List.emplace_back(archer);
        ++Control().Enemy_Hero_Count;
        ++Control().Enemy_residue;
        return *archer;
    }

    // A contact from this object, as the physics reports it; an object without a collider gets one.
    static platform::Collision ContactWith(platform::SceneObject& other) {
        if (!other.GetComponent<platform::Collider>()) other.AddComponent<platform::BoxCollider>();
        platform::Collision contact;
        contact.collider = other.GetComponent<platform::Collider>();
        contact.rigidbody = other.GetComponent<platform::Rigidbody>();
        return contact;
    }
    static platform::SceneObject& Tagged(const std::string& name, const char* tag,
                                         const glm::vec3& position = {}) {
        auto& node = Node(name, position);
        node.gameObject().SetTag(tag);
        return node.gameObject();
    }

    // Runs whole physics steps.
    void RunSteps(int steps) { RunFrames(steps, kStep); }

    // How often the message has been sent from now on.
    static std::shared_ptr<int> Counter(const char* name) {
        auto count = std::make_shared<int>(0);
        framework::MsgDispatcher::AddEventListener(name, [count](const framework::MsgArgs&) { ++*count; });
        return count;
    }

    platform::Ref<game::Camera_Move> camera;
};

}  // namespace game_tests
