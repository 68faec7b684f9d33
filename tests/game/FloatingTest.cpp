/*
 * Builds a balloon with riders over an enemy fortress and checks its drift, its burst and its
 * landing. Contacts are handed straight to OnCollisionEnter, and what was touched decides the
 * outcome: an arrow bursts the balloon, a fortress block makes it land, and a landing bursts it
 * only when IsBoom_HotAir is set. The effects play out over seconds of game time, so final
 * positions and destroyed objects are checked after running frames. The last case leaves the
 * fixture's balloon aside and builds one from a JSON tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Floating.h"
#include "game/GameControl.h"
#include "game/Parabol.h"
#include "platform/ObjectTreeReader.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Floating;

// A balloon over the enemy fortress: the fortress node, a holder under it, the balloon with its own body and
// collider, the part the player shoots at (a homing target), the basket with its body, the burst effect,
// two enemy archers riding it and a loose brick.
class FloatingTest : public game_tests::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto& fortress = Node("fortress", {-100.0f, 0.0f, 0.0f});
        holder = &Node("holder", {-100.0f, 40.0f, 0.0f}, &fortress);
        auto& node = Node("balloon", {-100.0f, 40.0f, 0.0f}, holder);
        // Kinematic and without gravity, so the balloon's position comes from Floating and not
        // from physics.
        auto* body = node.gameObject().AddComponent<platform::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        node.gameObject().AddComponent<platform::BoxCollider>();
        balloon = node.gameObject().AddComponent<Floating>();
        balloon->rigidbody.Set(body);
        auto& target = Node("hot_air_Q", node.position(), &node);
        target.gameObject().SetTag(game::GameTags::hotairQ);
        balloon->hot_air_Q.Set(&target);
        // Listed by hand, while EnemyArcher adds its own: with two riders and the keeper the list
        // holds four, of which one is left after the burst.
        Control().Cur_Enemy_heros_List.emplace_back(&target);
        auto& basket = Node("hot_air_D", node.position() - glm::vec3(0.0f, 3.0f, 0.0f), &node);
        balloon->hot_air_D.Set(&basket);
        balloon->hot_air_D_Rigid.Set(basket.gameObject().AddComponent<platform::Rigidbody>());
        basket.gameObject().GetComponent<platform::Rigidbody>()->SetIsKinematic(true);
        auto& effect = Node("Explosion_Effect", node.position(), &node);
        effect.gameObject().SetActive(false);
        balloon->Explosion_Effect.Set(&effect);
        auto& down = Node("Down_Explosion_Effect", node.position(), &node);
        down.gameObject().SetActive(false);
        balloon->Down_Explosion_Effect.Set(&down);
        for (const char* name : {"hero_rider_a", "hero_rider_b"}) {
            riders.push_back(&EnemyArcher(name, node.position()));
            riders.back()->transform().SetParent(&node);
            balloon->EnemyS.emplace_back();
            balloon->EnemyS.back().Set(&riders.back()->transform());
        }
        EnemyArcher("hero_keeper", {-120.0f, 0.0f, 0.0f});  // the battle goes on
        brick =
            Node("brick", {-100.0f, 5.0f, 0.0f}, &fortress).gameObject().AddComponent<platform::Rigidbody>();
        brick->SetIsKinematic(true);
        balloon->bricks_RB_List.emplace_back();
        balloon->bricks_RB_List.back().Set(brick);
    }
    // Makes a fortress block held in place by a kinematic body, with a child stuck on it. The
    // block is destroyed some seconds after being hit, and the child must survive that.
    platform::SceneObject& FortBlock(const std::string& name) {
        auto& block = Tagged(name, game::GameTags::enemyFort, {-90.0f, 10.0f, 0.0f});
        block.transform().SetParent(&Control()._Enemy_Fortress.get()->transform());
        block.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        Node(name + "_stuck", {-90.0f, 11.0f, 0.0f}, &block.transform());
        return block;
    }

    platform::Transform* holder = nullptr;
    Floating* balloon = nullptr;
    std::vector<game::Parabol*> riders;
    platform::Rigidbody* brick = nullptr;
};

TEST_F(FloatingTest, ABalloonSwaysWhileItFloats) {
    RunSeconds(2.0);
    const float t = platform::Time::time();
    // perRadian runs from 0 to 20 and back at 1.5 a second. At 2 s it is 3; at 16 s the product 24
    // is past the peak and gives 40 - 24 = 16. The height expected at 2 s is pos_Y + 5 - 2, three
    // above pos_Y.
    const float swing = std::fmod(1.5f * t, 40.0f);
    EXPECT_NEAR(balloon->perRadian, swing <= 20.0f ? swing : 40.0f - swing, 1e-3f);
    EXPECT_NEAR(balloon->transform().localPosition().y, balloon->pos_Y + 5.0f - t, 1e-3f);
}

TEST_F(FloatingTest, AStruckBalloonKillsItsRidersSinksAndStopsBeingATarget) {
    auto& arrow = Arrow("arrow", game::GameTags::selfarrow);
    // One frame lets the balloon start and take its swaying height, from which the fall is
    // measured.
    RunFrames(1);
    const float height = balloon->transform().position().y;
    balloon->OnCollisionEnter(ContactWith(arrow.gameObject()));
    EXPECT_TRUE(balloon->IsDead);
    for (game::Parabol* rider : riders) {
        EXPECT_TRUE(rider->isDead);
        // The riders are moved up to the fortress node, or they would go down with the balloon.
        EXPECT_EQ(rider->transform().parent()->gameObject().name(), "fortress");
    }
    EXPECT_FALSE(balloon->hot_air_Q.get(*balloon)->gameObject().activeSelf());
    EXPECT_EQ(Control().Cur_Enemy_heros_List.size(), 1u) << "only the keeper is left to aim at";
    EXPECT_TRUE(balloon->Explosion_Effect.get(*balloon)->gameObject().activeSelf());
    // Placed under the holder, the explosion stays at the height of the hit while the balloon
    // sinks.
    EXPECT_EQ(balloon->Explosion_Effect.get(*balloon)->parent(), holder);
    EXPECT_FALSE(balloon->gameObject().GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(Control().GameState, game::GameState::Gaming) << "balloons do not count towards the victory";
    RunSeconds(3.1);
    EXPECT_NEAR(balloon->transform().position().y, height - 60.0f, 1e-2f);
    EXPECT_TRUE(balloon->rigidbody.get(*balloon)->isKinematic());
    EXPECT_EQ(balloon->hot_air_D.get(*balloon)->gameObject().GetComponent<platform::Rigidbody>(), nullptr);
}

TEST_F(FloatingTest, LandingOnTheFortressKnocksItsBlocksLooseAndAnExplodingBalloonPushes) {
    // The plain landing comes first because the exploding one kills the riders, who must still be
    // alive for the first pass. Both passes share one balloon, so isDown and the brick are put
    // back by hand.
    for (bool exploding : {false, true}) {
        balloon->IsBoom_HotAir = exploding;
        balloon->isDown = false;
        brick->SetIsKinematic(true);
        auto& block = FortBlock(exploding ? "block_boom" : "block");
        // The Ref turns false once the block is destroyed; a plain pointer would not show that.
        platform::Ref<platform::SceneObject> landed(&block);
        balloon->OnCollisionEnter(ContactWith(block));
        EXPECT_TRUE(balloon->isDown);
        EXPECT_FALSE(brick->isKinematic());
        EXPECT_FALSE(block.GetComponent<platform::Rigidbody>()->isKinematic());
        EXPECT_EQ(balloon->Down_Explosion_Effect.get(*balloon)->gameObject().activeSelf(), exploding);
        EXPECT_EQ(riders[0]->isDead, exploding) << "an exploding balloon bursts as it lands";
        // The brick is fixed again so that a second landing would show if it let go once more.
        brick->SetIsKinematic(true);
        auto& second = FortBlock("second");
        balloon->OnCollisionEnter(ContactWith(second));
        EXPECT_TRUE(brick->isKinematic()) << "the bricks come loose on the first landing only";
        RunSteps(3);
        // Pushed away from the balloon, or only falling.
        if (exploding) {
            // The balloon is near x = -100 and the block at -90, so a push away from it moves the
            // block towards higher x.
            EXPECT_GT(block.transform().position().x, -89.0f);
        } else {
            EXPECT_NEAR(block.transform().position().x, -90.0f, 0.5f);
        }
        RunSeconds(5.1);
        EXPECT_FALSE(landed) << "the block faded away";
        // The stuck child has to be detached before its block goes, since destroying an object
        // takes its children along.
        EXPECT_NE(platform::SceneObject::Find(std::string(exploding ? "block_boom" : "block") + "_stuck"),
                  nullptr);
        if (exploding) {
            EXPECT_EQ(platform::SceneObject::Find("hot_air_D"), nullptr);
        }
    }
}

TEST_F(FloatingTest, TheSceneNamesTheBalloonsPartsByPath) {
    // Fields name nodes by path from the balloon: a dot is the balloon itself and Riders/a a
    // grandchild. A field that holds a Rigidbody is given by its node, so D serves as a Transform
    // for hot_air_D and as a body for hot_air_D_Rigid.
    const nlohmann::json tree = {{"name", "Balloon"},
                                 {"components",
                                  {{{"type", "game.Floating"},
                                    {"fields",
                                     {{"hot_air_Q", "Q"},
                                      {"hot_air_D", "D"},
                                      {"hot_air_D_Rigid", "D"},
                                      {"rigidbody", "."},
                                      {"Explosion_Effect", "Boom"},
                                      {"Down_Explosion_Effect", "Boom"},
                                      {"EnemyS", {"Riders/a", "Riders/b"}},
                                      {"bricks_RB_List", {"D"}},
                                      {"IsBoom_HotAir", true}}}},
                                   {{"type", "Platform.Rigidbody"}}}},
                                 {"children",
                                  {{{"name", "Q"}},
                                   {{"name", "D"}, {"components", {{{"type", "Platform.Rigidbody"}}}}},
                                   {{"name", "Boom"}},
                                   {{"name", "Riders"}, {"children", {{{"name", "a"}}, {{"name", "b"}}}}}}}};
    platform::ObjectTreeReader::Validate(tree);
    platform::SceneObject* root =
        platform::ObjectTreeReader::Build(tree, platform::SceneManager::GetActiveScene());
    platform::ObjectTreeReader::Activate(*root, tree);
    auto* built = root->GetComponent<Floating>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->hot_air_Q.get(*built), root->transform().Find("Q"));
    EXPECT_EQ(built->rigidbody.get(*built), root->GetComponent<platform::Rigidbody>());
    ASSERT_EQ(built->EnemyS.size(), 2u);
    EXPECT_EQ(built->EnemyS[1].get(*built), root->transform().Find("Riders/b"));
    ASSERT_EQ(built->bricks_RB_List.size(), 1u);
    EXPECT_NE(built->bricks_RB_List[0].get(*built), nullptr);
    EXPECT_TRUE(built->IsBoom_HotAir);
}

}  // namespace
