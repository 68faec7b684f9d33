/*
 * Generates the battle content once from the repository's description, loads the resulting scene
 * through the engine's loader in a headless world, and checks that the stored references resolve
 * to live objects. The suite set-up writes into one temporary folder that the tests share, while
 * each test's own set-up registers and loads the scene anew and looks up its content component.
 * Tests of the enemy side also build a fortress from a template in that folder and put it at the
 * scene's enemy anchor. The last three tests go beyond the wiring: they play a boss's throw,
 * project positions through the camera and read pixels from screenshots.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Boom.h"
#include "game/Boss.h"
#include "game/Cannon_LAUNCH.h"
#include "game/Cannonball.h"
#include "game/ConfigMgr.h"
#include "game/GameContent.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/Hero_deadBody.h"
#include "game/Parabol.h"
#include "game/Saviour.h"
#include "game/Saviourarrow.h"
#include "game/SimulateArrow.h"
#include "game/bossarrow.h"
#include "game/saviour_02_Skill.h"
#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/TypeInfo.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Screenshot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/scenegen/SceneGen.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;

const fs::path kContent = fs::path(QUELLMOOR_SOURCE_DIR) / "content";

// The generated battle scene loaded through the engine's scene loader, with the game's components.
class GeneratedScene : public testing_support::HeadlessWorld {
protected:
    // The settings must be in the output folder before Generate runs, because it takes the
    // declared layers from there and throws when they are absent.
    static void SetUpTestSuite() {
        folder = std::make_unique<testing_support::TempFolder>();
        fs::copy(kContent / "settings", folder->path() / "settings", fs::copy_options::recursive);
        scenegen::Generate(kContent / "scenegen" / "battle.json", folder->path());
    }
    // Destroying the folder here ties it to the suite; as a static it would otherwise last until
    // the program ends.
    static void TearDownTestSuite() { folder.reset(); }

    // The base set-up comes first, then the layers, then the scene. A failed ASSERT in here makes
    // gtest skip the test body, so the tests use content without checking it again.
    void SetUp() override {
        HeadlessWorld::SetUp();
        ASSERT_TRUE(platform::PhysicsLayers::Load((kContent / "settings/PhysicsLayers.json").string()));
        platform::SceneManager::RegisterScene("Quellmoor_Scene",
                                              ReadText(folder->File("packages/Quellmoor_Scene.engine")));
        ASSERT_TRUE(platform::SceneManager::LoadScene("Quellmoor_Scene"));
        // The content is looked up only after two frames have run on the loaded scene, so a test
        // starts from a world that has already ticked.
        RunFrames(2);
        content = game::GameContent::Find();
        ASSERT_TRUE(content);
    }

    // Walks two parallel lists of the headless world, where entry i of logTypes gives the kind of
    // logLines[i]. Only the Error kind fails the test, and each such line is printed, so one run
    // shows them all.
    void ExpectNoErrors() const {
        for (std::size_t i = 0; i < logLines.size(); ++i)
            EXPECT_NE(logTypes[i], platform::LogType::Error) << logLines[i];
    }

    // The balloons' component comes with the battle's props; until it is registered no fortress can be built.
    static bool BalloonsRegistered() {
        // A null result means the type is unknown to the registry. The tests that build fortresses
        // then skip themselves instead of failing.
        return platform::TypeRegistry::FindByName("game.Floating") != nullptr;
    }

    // Needs content, so it can run only after SetUp. The instance is moved to the world position
    // of the enemy anchor but not made its child. A test that loads several fortresses destroys
    // each one itself.
    platform::SceneObject* LoadFortress(const std::string& name) {
        const auto fortress =
            platform::Template::Parse(name, ReadText(folder->File("packages/Prefabs/" + name + ".template")));
        // A failed parse and a failed instantiation both reach the caller as null, which is why
        // the tests assert on the pointer before using it.
        if (!fortress) return nullptr;
        platform::SceneObject* instance = platform::Instantiate(*fortress);
        if (instance) instance->transform().SetPosition(content->_Enemy_Fortress.get(*content)->position());
        return instance;
    }

    // Shared by the whole suite, because generating for each test would repeat the same work. The
    // screenshot test also saves its pictures here.
    static inline std::unique_ptr<testing_support::TempFolder> folder;
    // Points into the loaded scene and owns nothing. gtest makes a new fixture object for each
    // test, so this starts as null and SetUp fills it again.
    game::GameContent* content = nullptr;
};

TEST_F(GeneratedScene, LoadsWithEveryReferenceOfTheGameContentBound) {
    ExpectNoErrors();
    const game::GameContent& c = *content;
    // The braced list deduces one element type, so only fields of the same reference type can
    // stand in it. The camera and the two arrow shapes are therefore checked separately below.
    for (const auto* ref : {&c._Fortress, &c._Self_heros, &c.Self_Attacks, &c._Enemy_Fortress,
                            &c._Enemy_heros, &c.enemy_Attacks, &c.Camere_Par, &c.Self_Target, &c.Enemy_Target,
                            &c.ALL_Star_Point, &c.sun, &c.saviour_1, &c.saviour_2, &c.saviour_3})
        EXPECT_TRUE(ref->get(c));
    ASSERT_TRUE(c._MoveCamera.get(c));
    EXPECT_EQ(platform::Camera::main(), c._MoveCamera.get(c));
    ASSERT_TRUE(c.boom_bird.get(c) && c.normal_arrow.get(c));
    // Two bound references could still lead to the same mesh, and then both kinds of arrow would
    // look alike without any null check failing.
    EXPECT_NE(c.boom_bird.get(c)->sharedMesh(), c.normal_arrow.get(c)->sharedMesh());
    // Each of the player's places needs an arrow of its own, so the two parents must hold equally
    // many children.
    EXPECT_EQ(c._Self_heros.get(c)->childCount(), c.Self_Attacks.get(c)->childCount());
}

TEST_F(GeneratedScene, EveryArcherAndArrowFindsItsParts) {
    // The argument true asks for components on inactive objects too, so an archer that is switched
    // off is still counted and checked.
    const auto archers =
        content->_Self_heros.get(*content)->gameObject().GetComponentsInChildren<game::SimulateArrow>(true);
    // 38 is the sum of the places on the four stages. Stopping here on another count also keeps an
    // empty list from passing the loop below unseen.
    ASSERT_EQ(archers.size(), 38u);
    for (const game::SimulateArrow* a : archers) {
        for (const auto* ref :
             {&a->dead_Body, &a->dead_Body_PropertyBlock, &a->dead_Body__Mesh, &a->Leg, &a->Waist, &a->Arm,
              &a->lookat, &a->_Bow, &a->Level_Up_Effect, &a->_MeshBody, &a->Show_Attack, &a->start_Point})
            EXPECT_TRUE(ref->get(*a)) << a->gameObject().name();
        EXPECT_TRUE(a->hero_DeadBody.get(*a)) << a->gameObject().name();
        // The scene file stores 125 on each axis for these archers. Comparing with the game's
        // constant shows when the constant and the description drift apart.
        EXPECT_FLOAT_EQ(a->transform().localScale().x, game::SimulateArrow::kNormalScale);
    }
    // Both sides' arrows use the same component, so one loop covers the player's pool and the
    // enemy's.
    for (const auto* parent : {content->Self_Attacks.get(*content), content->enemy_Attacks.get(*content)})
        for (const game::Bird* b : parent->gameObject().GetComponentsInChildren<game::Bird>(true)) {
            EXPECT_TRUE(b->trail.get(*b) && b->collider.get(*b) && b->Effect_Boom.get(*b))
                << b->gameObject().name();
            // The reference has to lead to the arrow's own pool, not merely be bound: an enemy
            // arrow that named the player's pool would pass a null check.
            EXPECT_EQ(b->ori_Parent.get(*b), parent);
        }
}

TEST_F(GeneratedScene, EveryFortressTemplateBuildsWithItsArchersBound) {
    if (!BalloonsRegistered()) GTEST_SKIP() << "game.Floating is not registered yet";
    // Going through the folder instead of a list of names means a fortress added to the
    // description is covered without a change here.
    for (const auto& entry : fs::directory_iterator(folder->path() / "packages" / "Prefabs")) {
        const std::string name = entry.path().stem().string();
        platform::SceneObject* fortress = LoadFortress(name);
        ASSERT_TRUE(fortress) << name;
        // One frame runs before the parts are looked up, so the archers are checked after the
        // fortress has ticked in the scene.
        RunFrames(1);
        platform::Transform* heros = fortress->transform().Find("enemy_heros");
        ASSERT_TRUE(heros) << name;
        const auto archers = fortress->GetComponentsInChildren<game::Parabol>(true);
        EXPECT_FALSE(archers.empty()) << name;
        for (const game::Parabol* p : archers) {
            // An archer placed elsewhere in the fortress would still be found by the search above,
            // so its place under enemy_heros is checked on its own.
            EXPECT_TRUE(p->transform().IsChildOf(*heros)) << name;
            for (const auto* ref :
                 {&p->start_Point, &p->Show_Attack, &p->_Bow, &p->_Mesh, &p->Waist, &p->Arm, &p->_MeshBody})
                EXPECT_TRUE(ref->get(*p)) << name << " " << p->gameObject().name();
        }
        // The next fortress is put at the same anchor, so this one has to be gone first, or the
        // two would stand inside each other.
        platform::DestroyImmediate(fortress);
    }
    // Checked once after the loop, since the log keeps the messages of all the fortresses built
    // before.
    ExpectNoErrors();
}

TEST_F(GeneratedScene, TheSavioursTheirShotsAndTheCannonFindTheirParts) {
    // The saviours are generated switched off, so the search has to include inactive objects to
    // find them.
    const auto saviours =
        platform::SceneObject::Find("GameContent")->GetComponentsInChildren<game::Saviour>(true);
    ASSERT_EQ(saviours.size(), 3u);
    for (std::size_t i = 0; i < saviours.size(); ++i) {
        const game::Saviour* s = saviours[i];
        const std::string name = s->gameObject().name();
        // Relies on the search returning the saviours in order: index 0 must be saviour 1 with
        // variant "01", index 2 saviour 3 with variant "03".
        EXPECT_EQ(s->CurSaviour_ID, static_cast<int>(i) + 1) << name;
        EXPECT_EQ(s->Variant(), "0" + std::to_string(i + 1)) << name;
        for (const auto* ref : {&s->start_Point, &s->Attack_Trans, &s->Waist, &s->Arm, &s->_Mesh,
                                &s->_MeshBody, &s->Level_UP_Effect})
            EXPECT_TRUE(ref->get(*s)) << name;
        ASSERT_EQ(s->Selg_platform_List.size(), 1u) << name;
        EXPECT_TRUE(s->Selg_platform_List[0].get(*s)) << name;
        const game::Saviourarrow* arrow = s->saviourarrow.get(*s);
        ASSERT_TRUE(arrow) << name;
        // The reference is followed both ways: the saviour names its arrow, and that arrow must
        // name the same saviour, not one of the other two.
        EXPECT_EQ(arrow->saviour.get(*arrow), s) << name;
        // Comparing two truth values checks both directions at once: at i = 0 the effect must be
        // bound, at i = 1 and 2 it must be missing. The cannon, skill and magic checks below work
        // the same way.
        EXPECT_EQ(arrow->Effect_Boom.get(*arrow) != nullptr, i == 0) << "only saviour 1's arrows explode";
        EXPECT_EQ(s->Cannon_Trans.get(*s) != nullptr, i == 0) << name;
        EXPECT_EQ(s->Saviour2Skill_Trans.get(*s) && s->Saviour2Skill_Parent.get(*s), i == 1) << name;
        EXPECT_EQ(s->Magic_Attack.get(*s) != nullptr, i == 2) << name;
    }
    const game::Saviour& gunner = *saviours[0];
    const auto* cannon = gunner.Cannon_Trans.get(gunner)->gameObject().GetComponent<game::Cannon_LAUNCH>();
    ASSERT_TRUE(cannon);
    const game::Cannonball* ball = cannon->cannonball.get(*cannon);
    ASSERT_TRUE(ball && cannon->start_Point.get(*cannon) && cannon->Cannon_Waist.get(*cannon));
    // The ball must lead back to the cannon that holds it, just as each arrow leads back to its
    // saviour.
    EXPECT_EQ(ball->cannon_LAUNCH.get(*ball), cannon);
    ASSERT_TRUE(ball->Effect_Boom.get(*ball));
    // A bound effect is not enough, because the object behind it must also carry the component
    // that makes it a Boom.
    EXPECT_TRUE(ball->Effect_Boom.get(*ball)->gameObject().GetComponent<game::Boom>());
    const game::Saviour& mage = *saviours[2];
    const auto* magic = mage.Magic_Attack.get(mage)->gameObject().GetComponent<game::saviour_02_Skill>();
    ASSERT_TRUE(magic);
    EXPECT_TRUE(magic->Ex_Effect.get(*magic));
    ExpectNoErrors();
}

TEST_F(GeneratedScene, EveryBossFindsItsSpearAndItsParts) {
    if (!BalloonsRegistered()) GTEST_SKIP() << "game.Floating is not registered yet";
    int bosses = 0;
    for (const auto& entry : fs::directory_iterator(folder->path() / "packages" / "Prefabs")) {
        const std::string name = entry.path().stem().string();
        platform::SceneObject* fortress = LoadFortress(name);
        ASSERT_TRUE(fortress) << name;
        // A fortress without a boss gives an empty list and passes straight through, so the loop
        // can run over all templates.
        for (const game::Boss* boss : fortress->GetComponentsInChildren<game::Boss>(true)) {
            ++bosses;
            for (const auto* ref : {&boss->Lefttarm, &boss->AttackThePike, &boss->Attack_Trans, &boss->Waist,
                                    &boss->_Mesh, &boss->_MeshBody})
                EXPECT_TRUE(ref->get(*boss)) << name;
            const game::bossarrow* spear = boss->bossarow.get(*boss);
            ASSERT_TRUE(spear) << name;
            EXPECT_EQ(spear->boss.get(*spear), boss) << name;
            EXPECT_TRUE(spear->collider.get(*spear)) << name;
            // Read before any frame has run on the instance: the template itself has to hold the
            // boss at its dead scale.
            EXPECT_FLOAT_EQ(boss->transform().localScale().x, game::Boss::kDeadScale) << name;
        }
        platform::DestroyImmediate(fortress);
    }
    // Without this count, templates that had lost their bosses would pass, since the checks above
    // would simply not run.
    EXPECT_EQ(bosses, 5);
}

// A boss level's fortress with its boss row: the generated boss wakes alive, and its planned miss flies wide
// until the spear meets the scene's floor.
TEST_F(GeneratedScene, TheGeneratedBossThrowsAMissThatLandsOnTheFloor) {
    if (!BalloonsRegistered()) GTEST_SKIP() << "game.Floating is not registered yet";
    // The game's state is filled by hand before the fortress is built. The boss's HP is compared
    // right after loading, with no frame in between, so its row must be in the table by then. The
    // row's id equals the level's enemy_Level, here 3, and a nonzero enemy_Level2 is what marks a
    // boss level in the level table.
    game::LevelCfgConfig level;
    level.id = 1;
    level.enemy_Level = 3;
    level.enemy_Level2 = 1;
    game::GameControl& control = game::GameControl::I();
    control.LevelCfgConfig = level;
    game::BossCfgConfig row;
    row.id = 3;
    row.HP = 750;
    game::ConfigMgr::Instance().dicBossCfg[row.id] = row;
    control._Fortress = content->_Fortress.get(*content);
    control._Enemy_Fortress = content->_Enemy_Fortress.get(*content);
    control.Enemy_Target = content->Enemy_Target.get(*content);
    control._error_Pos = control.pos2;
    platform::SceneObject* fortress = LoadFortress("Enemy_Castle_Boss_1");
    ASSERT_TRUE(fortress);
    game::Boss* boss = fortress->GetComponentInChildren<game::Boss>(true);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->isDead);
    // 750 comes from the row above, so a match shows that the boss took its HP from the table and
    // not from the template.
    EXPECT_EQ(boss->HP(), 750);
    RunFrames(2);
    // The refresh message goes out before the launch. The launch carries false, and the throw that
    // follows is the one expected to miss.
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONENEMY);
    framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH,
                                          framework::MsgDispatcher::Args(false));
    // One second after the launch the throw must be under way; otherwise the wait below would be
    // watching a spear that was never thrown.
    RunSeconds(1.0);
    ASSERT_TRUE(boss->sw);
    const game::bossarrow* spear = boss->bossarow.get(*boss);
    // Ends at the first frame in which the spear has landed. The limit of 600 frames turns a spear
    // that never comes down into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && !spear->_landing; ++frame) RunFrames(1);
    EXPECT_TRUE(spear->_landing) << "the floor ends the flight";
    // The flag that was set during the throw must be clear again once the spear is down.
    EXPECT_FALSE(boss->sw);
    EXPECT_GT(spear->transform().position().x, control._Fortress->position().x) << "wide of the fortress";
}

// In the camera's view, in front of it.
bool Sees(const platform::Camera& camera, const glm::vec3& world) {
    // The sign of z has to be tested as well, since a point behind the camera can still project
    // inside the unit square: (0.5, 0.5, -3) is rejected by z alone. The limits are strict, so a
    // point exactly on the edge counts as unseen, and objects standing in the way are not
    // considered.
    const glm::vec3 v = camera.WorldToViewportPoint(world);
    return v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

TEST_F(GeneratedScene, TheCameraFramesBothFortressesFacingEachOther) {
    if (!BalloonsRegistered()) GTEST_SKIP() << "game.Floating is not registered yet";
    platform::SceneObject* enemy = LoadFortress("Enemy_Castle_5");
    ASSERT_TRUE(enemy);
    RunFrames(1);
    const platform::Camera& camera = *content->_MoveCamera.get(*content);
    const platform::Transform& fortress = *content->_Fortress.get(*content);
    // The places lie at the archers' feet, so the test point is raised by 4 units to demand room
    // above them in the picture.
    for (platform::Transform* place : content->_Self_heros.get(*content)->children())
        EXPECT_TRUE(Sees(camera, place->position() + glm::vec3(0.0f, 4.0f, 0.0f)))
            << place->gameObject().name();
    for (const game::Parabol* archer : enemy->GetComponentsInChildren<game::Parabol>(true))
        EXPECT_TRUE(Sees(camera, archer->transform().position())) << archer->gameObject().name();
    // The enemy stands to the right of the player's fortress on the screen, both above the lowest third.
    const glm::vec3 self = camera.WorldToViewportPoint(fortress.position());
    const glm::vec3 other = camera.WorldToViewportPoint(enemy->transform().position());
    // Viewport x runs from 0 at the left to 1 at the right. Each fortress must keep to its own
    // half, which is stricter than their order: 0.55 and 0.8 would be in order but still fail.
    EXPECT_LT(self.x, 0.5f);
    EXPECT_GT(other.x, 0.5f);
    EXPECT_GT(self.y, 0.3f);
    EXPECT_GT(other.y, 0.3f);
    // Once the play screen turns the rig level, the archers are still in view.
    content->Camere_Par.get(*content)->SetLocalEulerAngles(glm::vec3(0.0f));
    // This time only the player's places are tested, at their own position without the 4 units.
    for (platform::Transform* place : content->_Self_heros.get(*content)->children())
        EXPECT_TRUE(Sees(camera, place->position())) << place->gameObject().name();
}

TEST_F(GeneratedScene, TheScreenShowsBothFortressesOnTheFieldUnderTheSky) {
    if (!BalloonsRegistered()) GTEST_SKIP() << "game.Floating is not registered yet";
    platform::SceneObject* enemy = LoadFortress("Enemy_Castle_3");
    ASSERT_TRUE(enemy);
    RunFrames(1);
    const platform::Camera& camera = *content->_MoveCamera.get(*content);
    // Returns null when the picture cannot be decoded, and the caller asserts on it. The checks
    // inside are EXPECTs because an ASSERT returns without a value, which a lambda that returns a
    // picture does not allow.
    auto shoot = [&](const std::string& name) {
        const std::string path = folder->File(name);
        EXPECT_TRUE(platform::Screenshot::Capture(path));
        const std::string bytes = ReadText(path);
        std::string error;
        auto shot = platform::Texture2D::DecodePNG(
            path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
        EXPECT_TRUE(shot) << error;
        return shot;
    };
    const auto shot = shoot("battle.png");
    ASSERT_TRUE(shot);
    // The picture's rows run from the top, the camera's screen points from the bottom.
    auto pixel = [&](const glm::vec3& world) {
        // The projection uses the camera as it stands now, while the pixel comes from the first
        // picture, so this may only be called before the rig is turned. In a picture 720 rows
        // high, a screen y of 100.7 is cut to 100 and read from row 719 - 100 = 619.
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(p.x), shot->height() - 1 - static_cast<int>(p.y));
    };
    const platform::Transform& stage = *content->_Fortress.get(*content)->GetChild(0)->Find("Block");
    // Half the block's depth along z moves the sample from the centre to the middle of its +z
    // face. This takes localScale as the real size, so it expects unscaled parents and no
    // rotation.
    const glm::u8vec4 wall = pixel(stage.position() + glm::vec3(0.0f, 0.0f, stage.localScale().z * 0.5f));
    // Grey stone has nearly equal red and blue: 120 against 100 passes, 200 against 150 does not.
    EXPECT_LT(std::abs(int(wall.r) - int(wall.b)), 30);
    const platform::Transform& block = *enemy->transform().Find("Blocks/block_0_1_2");
    const glm::u8vec4 brick = pixel(block.position() + glm::vec3(0.0f, 0.0f, block.localScale().z * 0.5f));
    // The sum is computed as int, so a blue of 240 gives 270 and fails the check instead of
    // wrapping round to a small number.
    EXPECT_GT(brick.r, brick.b + 30);
    // The sample lies 40 units along +z from the fortress, on open ground beyond its walls.
    const glm::u8vec4 grass =
        pixel(content->_Fortress.get(*content)->position() + glm::vec3(0.0f, 0.0f, 40.0f));
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The play screen turns the rig level: the sky shows above the field.
    content->Camere_Par.get(*content)->SetLocalEulerAngles(glm::vec3(0.0f));
    // No frame runs between turning the rig and this capture, so the picture has to take up the
    // new angle by itself.
    const auto level = shoot("level.png");
    ASSERT_TRUE(level);
    // Row 10 is close to the upper edge, because the picture's rows count from the top.
    const glm::u8vec4 sky = level->GetPixel(level->width() / 2, 10);
    EXPECT_GT(sky.b, sky.r + 40);
}

}  // namespace
