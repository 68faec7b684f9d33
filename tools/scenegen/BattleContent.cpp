/*
 * Builds the battle as JSON object trees: Scene gives the single GameContent root with camera,
 * sky, field, player side, shots and markers, while EnemyFortress gives one enemy fortress as a
 * tree of its own. Positions and colours come largely from the description d_, and layers from
 * layers_. An object gets its components and children before it is moved into its parent.
 * Components refer to other objects by relative path, so object names and nesting have to agree
 * with the path strings. PlacePositions serves both the player's archers and their arrows, which
 * keeps their indices paired.
 */
#include "tools/scenegen/BattleContent.h"

#include <algorithm>
#include <cmath>

#include "tools/scenegen/Figures.h"
#include "tools/scenegen/MeshJson.h"

namespace scenegen {
namespace {

// Edge length of a battlement cube; the gaps between cubes are just as wide.
constexpr float kCrenel = 1.2f;
// Lower orders are drawn first, so the sky lies behind the hills and clouds, and those behind the
// floor.
constexpr int kSkyOrder = -20;
constexpr int kBackdropOrder = -15;
constexpr int kFloorOrder = -10;
// Saviour 2's extra arrows leave this far above its feet.
constexpr float kSaviourArrowRise = 12.0f;

// Pads to two digits: 3 gives "03", 12 gives "12" and 100 stays "100".
std::string Numbered(const std::string& prefix, int n) {
    const std::string digits = std::to_string(n);
    return prefix + (digits.size() < 2 ? "0" : "") + digits;
}

// Changes only renderers the shape already has. Without one the call does nothing, so it must come
// after the renderer is added.
void SetSortingOrder(Json& shape, int order) {
    for (Json& component : shape["components"])
        if (component["type"] == "Platform.MeshRenderer") component["fields"]["sortingOrder"] = order;
}

// Replaces the whole material, so nothing of the shape's earlier one is kept.
void MakeUnlit(Json& shape, const glm::vec4& colour) {
    for (Json& component : shape["components"])
        if (component["type"] == "Platform.MeshRenderer")
            component["fields"]["material"] = Material(colour, false);
}

// Where each archer place of the player's fortress stands, relative to the fortress: stage by stage, rows
// from the front, left to right as the enemy sees them; every second row shifted by half a place.
std::vector<glm::vec3> PlacePositions(const BattleDescription& d) {
    // Rows are centred on stage.z, and each row on x = 0 before its shift. With two rows, rowDepth
    // 2 and spacing 3, row 0 lies at stage.z + 1 and row 1 at stage.z - 1; three archers stand at
    // x = -3, 0, 3 in row 0 and at -1.5, 1.5, 4.5 in row 1.
    std::vector<glm::vec3> places;
    for (const auto& stage : d.stages) {
        const int rows = static_cast<int>(stage.rows.size());
        for (int r = 0; r < rows; ++r) {
            const int count = stage.rows[static_cast<std::size_t>(r)];
            const float z = stage.z + ((rows - 1) * 0.5f - r) * d.rowDepth;
            const float shift = (r % 2) * d.archerSpacing * 0.5f;
            for (int k = 0; k < count; ++k)
                places.emplace_back((k - (count - 1) * 0.5f) * d.archerSpacing + shift, stage.height, z);
        }
    }
    return places;
}

// The size of a stage's block: its widest row with a margin, all its rows deep.
glm::vec3 StageSize(const BattleDescription& d, const StageDescription& stage) {
    int widest = 0;
    for (int count : stage.rows) widest = std::max(widest, count);
    // A second row is shifted by half a place, so the block needs more width. A widest row of 5,
    // two rows and spacing 2 give (5 + 0.5) * 2 + 2 = 13.
    const float shift = stage.rows.size() > 1 ? 0.5f : 0.0f;
    return {(widest + shift) * d.archerSpacing + 2.0f, stage.height,
            static_cast<float>(stage.rows.size()) * d.rowDepth + 1.0f};
}

// Columns of a tier spread evenly over the free ones.
std::vector<int> Spread(int count, const std::vector<int>& free) {
    std::vector<int> picked;
    for (int i = 0; i < count && !free.empty(); ++i) {
        // Takes the middle of each of count equal slices of free: 2 out of 5 gives floor(1.25) = 1
        // and floor(3.75) = 3. Picks differ as long as count is no more than free.size(); above
        // that, columns repeat. An empty free gives no picks, whatever the count.
        const auto slot = static_cast<std::size_t>(std::floor((i + 0.5f) * free.size() / count));
        picked.push_back(free[std::min(slot, free.size() - 1)]);
    }
    return picked;
}

}  // namespace

Json BattleContent::Scene() const {
    return Json{{"roots", Json::array({GameContentRoot()})}};
}

Json BattleContent::GameContentRoot() const {
    Json root = Object("GameContent");
    AddChild(root, CameraRig());
    AddChild(root, Sky());
    // The sun shines from behind the camera, so that the faces the camera sees are lit.
    Json light = Object("Directional Light");
    Place(light, glm::vec3(0.0f, 120.0f, 0.0f), Euler(d_.lightEuler));
    AddComponent(light, "Platform.Light");
    AddChild(root, std::move(light));
    AddChild(root, Field());
    AddChild(root, PlayerFortress());
    AddChild(root, PlayerArchers());
    AddChild(root, Arrows("Self_Attacks", "arrow_", d_.Places(), true));
    AddChild(root, Arrows("enemy_Attacks", "enemy_arrow_", d_.MostEnemyArchers(), false));
    // Straight across from the player's fortress: its x, with the enemy's height and depth. Both
    // sides' target markers start at this same point.
    const glm::vec3 aimLine(d_.fortressPosition.x, d_.enemyPosition.y, d_.enemyPosition.z);
    AddChild(root, Marker("Self_Target", aimLine));
    AddChild(root, Marker("Enemy_Target", aimLine));
    // The star point sits at the negative x edge of the first stage's block, 0.62 of an archer's
    // height above the stage's top.
    const auto& front = d_.stages.front();
    AddChild(root, Marker("ALL_Star_Point",
                          d_.fortressPosition + glm::vec3(-StageSize(d_, front).x * 0.5f,
                                                          front.height + 0.62f * d_.archerHeight, front.z)));
    AddChild(root, Marker("Enemy_Fortress", d_.enemyPosition));
    AddChild(root, Marker("Enemy_heros", d_.enemyPosition));
    const Figures figures(d_, layers_);
    for (std::size_t i = 0; i < d_.saviours.size(); ++i)
        AddChild(root, figures.Saviour(d_.saviours[i], static_cast<int>(i) + 1));
    for (Json& shots : SaviourShotHolders()) AddChild(root, std::move(shots));
    AddChild(root, Marker("sun", glm::vec3(0.0f)));
    // These holders are given a mesh but no renderer; game.GameContent reaches them by path
    // through its boom_bird and normal_arrow fields.
    Json meshes = Object("Arrow_Meshes");
    for (const auto& [name, mesh] :
         {std::pair{"boom_bird", BombArrowMesh()}, std::pair{"normal_arrow", NormalArrowMesh()}}) {
        Json holder = Object(name);
        AddComponent(holder, "Platform.MeshFilter", {{"mesh", mesh}});
        AddChild(meshes, std::move(holder));
    }
    AddChild(root, std::move(meshes));

    // Apart from texture2D, the values are paths from GameContent to objects added above, so
    // renaming or moving one of those means changing its entry here too.
    Json content{{"_Fortress", "Fortress"},
                 {"_Self_heros", "Self_heros"},
                 {"Self_Attacks", "Self_Attacks"},
                 {"_Enemy_Fortress", "Enemy_Fortress"},
                 {"_Enemy_heros", "Enemy_heros"},
                 {"enemy_Attacks", "enemy_Attacks"},
                 {"_MoveCamera", "Camere_Par/MoveCamera"},
                 {"Camere_Par", "Camere_Par"},
                 {"Self_Target", "Self_Target"},
                 {"Enemy_Target", "Enemy_Target"},
                 {"ALL_Star_Point", "ALL_Star_Point"},
                 {"sun", "sun"},
                 {"texture2D", kDeadBodyTexture},
                 {"boom_bird", "Arrow_Meshes/boom_bird"},
                 {"normal_arrow", "Arrow_Meshes/normal_arrow"}};
    const char* const saviourFields[] = {"saviour_1", "saviour_2", "saviour_3"};
    // There are fields for three saviours. A fourth would still be added to the scene but get no
    // field; with fewer, the remaining fields are left out.
    for (std::size_t i = 0; i < d_.saviours.size() && i < 3; ++i)
        content[saviourFields[i]] = d_.saviours[i].name;
    AddComponent(root, "game.GameContent", std::move(content));
    return root;
}

// The rig stands where the opening tween leaves it, so the camera's home is the same from the first frame.
// The camera sits the given distance in front of the rig, at its height, looking back at the field.
Json BattleContent::CameraRig() const {
    const glm::quat rig = Euler(d_.rigEuler);
    Json par = Object("Camere_Par");
    Place(par, d_.rigPosition, rig);
    Json camera = Object("MoveCamera");
    SetTag(camera, "MainCamera");
    // The inverse cancels the rig's rotation, so the camera starts at rigPosition + (0, 0,
    // cameraDistance) in the world whatever rigEuler is. The camera's own pitch and half turn are
    // not corrected this way and still combine with the rig's rotation.
    Place(camera, glm::inverse(rig) * glm::vec3(0.0f, 0.0f, d_.cameraDistance),
          Euler({d_.cameraPitch, 180.0f, 0.0f}));
    AddComponent(camera, "Platform.Camera",
                 {{"fieldOfView", d_.fieldOfView},
                  {"nearClipPlane", 1.0f},
                  {"farClipPlane", 2000.0f},
                  {"clearFlags", "SolidColor"},
                  {"backgroundColor", Rgba(d_.Color("grass"))}});
    AddComponent(camera, "game.Camera_Move");
    AddChild(par, std::move(camera));
    return par;
}

Json BattleContent::Field() const {
    // fieldX and fieldZ hold the low edge first, then the high one: -100 and 140 give centre 20
    // and size 240, hence a plane scale of 24.
    const glm::vec3 centre((d_.fieldX[0] + d_.fieldX[1]) * 0.5f, d_.floorTop,
                           (d_.fieldZ[0] + d_.fieldZ[1]) * 0.5f);
    const glm::vec3 size(d_.fieldX[1] - d_.fieldX[0], 1.0f, d_.fieldZ[1] - d_.fieldZ[0]);
    // The plane primitive is 10 units square; the collider is thick so that fast arrows cannot pass it.
    Json floor = Shape("Floor", "Plane", centre, {size.x / 10.0f, 1.0f, size.z / 10.0f}, d_.Color("grass"));
    SetSortingOrder(floor, kFloorOrder);
    SetTag(floor, "floor");
    SetLayer(floor, layers_("Ground"));
    // Given in the plane's own units, so the floor's scale stretches it over the whole field. It
    // is 20 high with its centre 10 below the plane, which puts its top exactly at floorTop.
    AddBoxCollider(floor, {10.0f, 20.0f, 10.0f}, {0.0f, -10.0f, 0.0f});
    return floor;
}

Json BattleContent::Sky() const {
    // The backdrop stands 40 units beyond the field's low z edge. The hills are placed 20 and the
    // clouds 30 units forward of it, so their centres stay outside the field.
    const float back = d_.fieldZ[0] - 40.0f;
    Json sky = Object("Sky");
    MeshJson gradient("SkyGradient");
    gradient.AddGradientQuad(3000.0f, 900.0f, d_.Color("sky"), d_.Color("skyTop"));
    Json backdrop = Object("Backdrop");
    Place(backdrop, {0.0f, d_.floorTop - 60.0f, back});
    AddComponent(backdrop, "Platform.MeshFilter", {{"mesh", gradient.ToJson()}});
    AddComponent(backdrop, "Platform.MeshRenderer",
                 {{"material", Material(glm::vec4(1.0f), false)}, {"sortingOrder", kSkyOrder}});
    AddChild(sky, std::move(backdrop));

    MeshJson hills("Hills");
    const glm::vec4 hill = d_.Color("hill");
    for (int i = 0; i < 9; ++i) {
        // Odd hills move 40 further along x, and heights and shades repeat every three, so the row
        // looks uneven: the first three stand at x = -700, -490, -360 with heights 24, 34, 44 and
        // shades 0.92, 0.96, 1.00.
        const float x = -700.0f + i * 170.0f + (i % 2) * 40.0f;
        const float height = 24.0f + (i % 3) * 10.0f;
        hills.AddSpike({x, 0.0f, 0.0f}, 110.0f, {x, height, 0.0f}, hill * (0.92f + 0.04f * (i % 3)));
    }
    Json range = Object("Hills");
    Place(range, {0.0f, d_.floorTop - 2.0f, back + 20.0f});
    AddComponent(range, "Platform.MeshFilter", {{"mesh", hills.ToJson()}});
    AddComponent(range, "Platform.MeshRenderer",
                 {{"material", Material(glm::vec4(1.0f))}, {"sortingOrder", kBackdropOrder}});
    AddChild(sky, std::move(range));

    const glm::vec3 clouds[] = {{-160, 150, 0}, {60, 185, 0}, {-320, 200, 0}, {200, 140, 0}};
    for (std::size_t i = 0; i < std::size(clouds); ++i) {
        Json cloud =
            Box(Numbered("Cloud_", static_cast<int>(i)), clouds[i] + glm::vec3(0.0f, 0.0f, back + 30.0f),
                {70.0f + 15.0f * i, 14.0f, 4.0f}, d_.Color("cloud"));
        MakeUnlit(cloud, d_.Color("cloud"));
        SetSortingOrder(cloud, kBackdropOrder);
        AddChild(sky, std::move(cloud));
    }
    return sky;
}

Json BattleContent::PlayerFortress() const {
    Json fortress = Object("Fortress");
    Place(fortress, d_.fortressPosition);
    const glm::vec4 stone = d_.Color("selfStone");
    const glm::vec4 trim = d_.Color("selfTrim");
    for (std::size_t i = 0; i < d_.stages.size(); ++i) {
        const auto& s = d_.stages[i];
        const glm::vec3 size = StageSize(d_, s);
        Json stage = Object(s.name);
        // Only z is set, and each block is centred at half its height, so every stage rises from
        // the fortress's ground level instead of resting on the one before.
        Place(stage, {0.0f, 0.0f, s.z});
        SetTag(stage, "selfFort");
        SetLayer(stage, layers_("Self"));
        // The walls are fixed: arrows stick in them, nothing knocks them down.
        Json block =
            Box("Block", {0.0f, s.height * 0.5f, 0.0f}, size, stone * (1.0f - 0.04f * static_cast<float>(i)));
        SetTag(block, "selfFort");
        SetLayer(block, layers_("Self"));
        AddBoxCollider(block);
        AddChild(stage, std::move(block));
        // The band ends 0.25 below the stage's top, where the archers stand, and sticks out 0.2 on
        // each side of the block.
        AddChild(stage,
                 Box("Trim", {0.0f, s.height - 0.6f, 0.0f}, {size.x + 0.4f, 0.7f, size.z + 0.4f}, trim));
        // A cube and its gap take 2.4, and the fraction is dropped: a block 13 wide gets 5
        // crenels, at x = -4.8, -2.4, 0, 2.4 and 4.8. Their front faces are flush with the
        // block's.
        const int crenels = static_cast<int>(size.x / (2.0f * kCrenel));
        for (int c = 0; c < crenels; ++c) {
            const float x = (c - (crenels - 1) * 0.5f) * 2.0f * kCrenel;
            AddChild(stage, Box(Numbered("Crenel_", c),
                                {x, s.height + kCrenel * 0.5f, size.z * 0.5f - kCrenel * 0.5f},
                                glm::vec3(kCrenel), stone));
        }
        // Only the last stage carries the flag. The pole's foot rests on the stage's top, and the
        // flag's edge at size.x / 2 - 1.1 just meets the pole.
        if (i + 1 == d_.stages.size()) {
            AddChild(stage, Box("Flagpole", {size.x * 0.5f - 1.0f, s.height + 5.0f, -size.z * 0.5f + 1.0f},
                                {0.3f, 10.0f, 0.3f}, d_.Color("wood")));
            AddChild(stage, Box("Flag", {size.x * 0.5f - 2.6f, s.height + 8.6f, -size.z * 0.5f + 1.0f},
                                {3.0f, 2.0f, 0.15f}, trim));
        }
        AddChild(fortress, std::move(stage));
    }
    return fortress;
}

Json BattleContent::PlayerArchers() const {
    // The parent stands at the fortress, so the relative places are used unchanged. The hero_
    // numbers follow the order of PlacePositions, the same order Arrows reads.
    Json heros = Object("Self_heros");
    Place(heros, d_.fortressPosition);
    const Figures figures(d_, layers_);
    const auto places = PlacePositions(d_);
    for (std::size_t i = 0; i < places.size(); ++i)
        AddChild(heros, figures.PlayerArcher(Numbered("hero_", static_cast<int>(i)), places[i]));
    return heros;
}

// Arrow i belongs to archer i. An idle arrow waits at scale zero, so it neither shows nor collides.
Json BattleContent::Arrows(const std::string& name, const std::string& prefix, int count, bool self) const {
    Json parent = Object(name);
    // When self is true, count must not exceed the number of places, since they are indexed
    // without a check. The enemy's arrows do not use them and all start at enemyPosition.
    const auto places = PlacePositions(d_);
    for (int i = 0; i < count; ++i) {
        // The arrows' parent is not moved to the fortress as Self_heros is, so the fortress
        // position is added here to bring each arrow to its archer.
        const glm::vec3 at =
            self ? d_.fortressPosition + places[static_cast<std::size_t>(i)] : d_.enemyPosition;
        Json arrow = Object(Numbered(prefix, i));
        Place(arrow, at, Euler({0.0f, 90.0f, 0.0f}), glm::vec3(0.0f));
        SetTag(arrow, self ? "selfarrow" : "enemyarrow");
        SetLayer(arrow, layers_(self ? "SelfArrow" : "EnemyArrow"));
        AddBody(arrow, false, false);
        // The arrow lies along its own z axis, reaching 1.2 to either side of its centre; the
        // trail is placed at one end of that length.
        AddBoxCollider(arrow, {0.3f, 0.3f, 2.4f});
        Json mesh = Object("Mesh");
        AddComponent(mesh, "Platform.MeshFilter", {{"mesh", NormalArrowMesh()}});
        AddComponent(mesh, "Platform.MeshRenderer", {{"material", Material(glm::vec4(1.0f))}});
        AddChild(arrow, std::move(mesh));
        Json blast = Blast("Effect_Boom", d_.Color("blast"), 1.0f);
        Place(blast, {0.0f, 0.0f, 0.8f});
        SetActive(blast, false);
        AddChild(arrow, std::move(blast));
        Json trail = Object("Trail");
        Place(trail, {0.0f, 0.0f, 1.2f});
        AddComponent(trail, "Platform.TrailRenderer",
                     {{"time", 0.25f},
                      {"startWidth", 0.4f},
                      {"endWidth", 0.0f},
                      {"startColor", Rgba({1.0f, 1.0f, 1.0f, 0.8f})},
                      {"endColor", Rgba({1.0f, 1.0f, 1.0f, 0.0f})}});
        AddChild(arrow, std::move(trail));
        AddComponent(
            arrow, "game.Bird",
            {{"trail", "Trail"}, {"collider", "."}, {"Effect_Boom", "Effect_Boom"}, {"ori_Parent", ".."}});
        AddChild(parent, std::move(arrow));
    }
    return parent;
}

// The saviours' arrows, saviour 2's extra arrow template, the cannon's ball and saviour 3's explosion, each
// under its own holder (their idle parent) at the world's scale.
std::vector<Json> BattleContent::SaviourShotHolders() const {
    Json arrows = Object(SaviourShots::kHolder);
    Json skill = Object(SaviourShots::kSkillHolder);
    Json balls = Object(SaviourShots::kBallHolder);
    for (std::size_t i = 0; i < d_.saviours.size(); ++i) {
        const SaviourDescription& saviour = d_.saviours[i];
        // A shot sits two levels below GameContent, holder then shot, so "../../" climbs to where
        // the saviours are. The holders must therefore be direct children of the root, and the
        // saviour's object must carry this name.
        const std::string owner = "../../" + saviour.name;
        Json arrow = Shot(SaviourShots::Name(static_cast<int>(i) + 1), saviour.position, false);
        Json fields{{"collider", "."}, {"ori_Parent", ".."}, {"saviour", owner}};
        if (saviour.cannon) {
            // Saviour 1's arrows explode.
            AddChild(arrow, Explosion("Effect_Boom", 1.0f));
            fields["Effect_Boom"] = "Effect_Boom";
        }
        AddComponent(arrow, "game.Saviourarrow", std::move(fields));
        AddChild(arrows, std::move(arrow));
        if (saviour.cannon) {
            Json ball = Shot(SaviourShots::kBall, saviour.position, true);
            AddChild(ball, Explosion("Effect_Boom", 1.5f));
            AddComponent(ball, "game.Cannonball",
                         {{"collider", "."},
                          {"Effect_Boom", "Effect_Boom"},
                          {"ori_Parent", ".."},
                          {"cannon_LAUNCH", owner + "/Cannon"}});
            AddChild(balls, std::move(ball));
        }
    }
    // The extra arrows start from the saviour that releases them.
    const auto archer = std::find_if(d_.saviours.begin(), d_.saviours.end(),
                                     [](const SaviourDescription& s) { return s.extraArrows; });
    // The first saviour with extraArrows counts. When there is none the template is still built,
    // starting above the origin.
    const glm::vec3 from = archer == d_.saviours.end() ? glm::vec3(0.0f) : archer->position;
    Json extra = Shot(SaviourShots::kSkillTemplate, from + glm::vec3(0.0f, kSaviourArrowRise, 0.0f), false);
    // Shot leaves its object at scale zero. The template gets a real size instead and is hidden by
    // being switched off.
    SetScale(extra, glm::vec3(1.5f));
    SetActive(extra, false);
    AddComponent(extra, "game.saviour_02_Skill", {{"collider", "."}});
    AddChild(skill, std::move(extra));
    // This explosion has no holder around it: it is returned beside the other three and becomes a
    // direct child of the root.
    Json magic = Explosion(SaviourShots::kMagicExplosion, 3.0f);
    SetActive(magic, false);
    std::vector<Json> holders;
    holders.push_back(std::move(arrows));
    holders.push_back(std::move(skill));
    holders.push_back(std::move(balls));
    holders.push_back(std::move(magic));
    return holders;
}

// A saviour-side shot, an arrow or a ball: idle at scale zero, with a body its owner flies.
Json BattleContent::Shot(const std::string& name, const glm::vec3& at, bool ball) const {
    constexpr float kBall = 0.4f;
    Json shot = Object(name);
    Place(shot, at, Euler({0.0f, 90.0f, 0.0f}), glm::vec3(0.0f));
    SetTag(shot, "saviourarrow");
    SetLayer(shot, layers_("SelfArrow"));
    AddBody(shot, false, false);
    // ball changes only the collider and the mesh; body, tag, layer and idle state are the same
    // for both kinds. The sphere's scale equals the edge of its cube collider.
    AddBoxCollider(shot, ball ? glm::vec3(kBall) : glm::vec3(0.3f, 0.3f, 2.4f));
    Json mesh =
        ball ? Shape("Mesh", "Sphere", glm::vec3(0.0f), glm::vec3(kBall), d_.Color("metal")) : Object("Mesh");
    if (!ball) {
        AddComponent(mesh, "Platform.MeshFilter", {{"mesh", NormalArrowMesh()}});
        AddComponent(mesh, "Platform.MeshRenderer", {{"material", Material(d_.Color("glow"))}});
    }
    AddChild(shot, std::move(mesh));
    return shot;
}

// A blast that hurts the enemy side where it goes off (switched off until then).
Json BattleContent::Explosion(const std::string& name, float size) const {
    Json blast = Blast(name, d_.Color("blast"), size);
    SetActive(blast, false);
    SetTag(blast, "boomarrow");
    SetLayer(blast, layers_("SelfArrow"));
    AddBody(blast, true, false);
    // The reach grows with size: 2 for an arrow's blast, 3 for the ball's at size 1.5 and 6 for
    // the magic explosion at size 3. As a trigger it detects overlaps without pushing bodies.
    AddComponent(blast, "Platform.SphereCollider", {{"radius", 2.0f * size}, {"isTrigger", true}});
    AddComponent(blast, "game.Boom", {{"IsSelf", true}});
    return blast;
}

Json BattleContent::Marker(const std::string& name, const glm::vec3& position) const {
    Json marker = Object(name);
    Place(marker, position);
    return marker;
}

// A burst of sparks that plays once when switched on.
Json BattleContent::Blast(const std::string& name, const glm::vec4& colour, float size) const {
    // size scales the sparks' speed, their size and the radius they start from, but not their
    // number or life: 40 leave at once and live 0.8 seconds, within the 1 second run. The fixed
    // seed repeats the same pattern on every play.
    Json blast = Object(name);
    const glm::vec4 fade(0.3f, 0.3f, 0.3f, 0.0f);
    AddComponent(
        blast, "Platform.ParticleSystem",
        {{"main",
          {{"duration", 1.0f},
           {"loop", false},
           {"startLifetime", 0.8f},
           {"startSpeed", 6.0f * size},
           {"startSize", 0.8f * size},
           {"startColor", Rgba(colour)},
           {"gravityModifier", 0.2f},
           {"maxParticles", 60}}},
         {"emission", {{"rateOverTime", 0}, {"bursts", Json::array({{{"time", 0}, {"count", 40}}})}}},
         {"shape", {{"shapeType", "Sphere"}, {"radius", 0.3f * size}}},
         {"colorOverLifetime",
          {{"enabled", true},
           {"color",
            {{"keys", Json::array({{{"time", 0}, {"color", Rgba(colour)}},
                                   {{"time", 1}, {"color", Rgba(fade)}}})}}}}},
         {"useAutoRandomSeed", false},
         {"randomSeed", 7}});
    AddComponent(blast, "Platform.ParticleSystemRenderer");
    return blast;
}

Json BattleContent::EnemyFortress(const EnemyFortressDescription& f) const {
    const float b = d_.block;
    const int tiers = static_cast<int>(f.tiers.size());
    // The tiers share one rear face, and each is one block shallower than the tier below, which
    // forms steps at the front. With 3 tiers and block size b the rear is at -1.5b and the fronts
    // are at 1.5b, 0.5b and -0.5b.
    const float back = -b * tiers * 0.5f;
    const Figures figures(d_, layers_);
    Json root = Object(f.name);
    Json blocks = Object("Blocks");
    Json bricks = Object("Bricks");
    Json heros = Object("enemy_heros");
    Json topBricks = Json::array();
    float base = 0.0f;
    int archer = 0;
    for (int t = 0; t < tiers; ++t) {
        const auto& tier = f.tiers[static_cast<std::size_t>(t)];
        const float depth = b * static_cast<float>(tiers - t);
        const float front = back + depth;
        // Centres the columns on x = 0: 5 columns run from -2b to 2b, 4 columns from -1.5b to
        // 1.5b.
        auto columnX = [&](int c) { return (c - (tier.columns - 1) * 0.5f) * b; };
        for (int r = 0; r < tier.rows; ++r)
            for (int c = 0; c < tier.columns; ++c) {
                // Neighbouring blocks differ in shade, which gives a chequered face. Each block
                // fills the whole depth of its tier, so there is no further layer behind it.
                const glm::vec4 shade = d_.Color("enemyStone") * ((r + c) % 2 ? 0.92f : 1.0f);
                Json block =
                    Box("block_" + std::to_string(t) + "_" + std::to_string(r) + "_" + std::to_string(c),
                        {columnX(c), base + (r + 0.5f) * b, back + depth * 0.5f}, {b, b, depth}, shade);
                SetTag(block, "enemyFort");
                SetLayer(block, layers_("Enemy"));
                AddBody(block, true);
                AddBoxCollider(block);
                AddChild(blocks, std::move(block));
            }
        // From here on base is the top of this tier, the height its figures and bricks stand at,
        // and the next tier starts from it. Added any later, the archers would stand inside the
        // blocks.
        base += tier.rows * b;
        // The middle of the step that the next tier leaves open, since that tier's front is a
        // whole block further back.
        const float standZ = front - b * 0.5f;
        std::vector<int> free;
        // The boss's column is kept free of archers and bricks; -1 matches no column. An even
        // count puts the boss off centre: column 2 of 4 lies at x = 0.5b.
        const int bossColumn = t == f.bossTier ? tier.columns / 2 : -1;
        for (int c = 0; c < tier.columns; ++c)
            if (c != bossColumn) free.push_back(c);
        const std::vector<int> stands = Spread(tier.archers, free);
        // archer runs on across the tiers, so the names stay unique within the fortress.
        for (int c : stands)
            AddChild(heros, figures.EnemyArcher("hero_enemy_" + std::to_string(archer++),
                                                {columnX(c), base, standZ}));
        if (bossColumn >= 0) AddChild(root, figures.Boss({columnX(bossColumn), base, standZ}));
        for (int c : free) {
            // A free column without an archer gets a half-size loose brick, resting on the tier's
            // top and flush with its front.
            if (std::find(stands.begin(), stands.end(), c) != stands.end()) continue;
            const std::string name = "brick_" + std::to_string(t) + "_" + std::to_string(c);
            Json brick = Box(name, {columnX(c), base + b * 0.25f, front - b * 0.25f}, glm::vec3(b * 0.5f),
                             d_.Color("enemyBrick"));
            SetTag(brick, "brick");
            SetLayer(brick, layers_("Enemy"));
            AddBody(brick, true);
            AddBoxCollider(brick);
            AddChild(bricks, std::move(brick));
            // The path is written as seen from a balloon, which is a sibling of Bricks under the
            // fortress root. Only bricks of the highest tier are listed.
            if (t + 1 == tiers) topBricks.push_back("../Bricks/" + name);
        }
    }
    AddChild(root, std::move(blocks));
    AddChild(root, std::move(bricks));
    AddChild(root, std::move(heros));
    for (const auto& balloon : d_.balloons) {
        // After the loop base is the fortress's full height, so a balloon's offset counts from the
        // top, while the treasure box's offset counts from the root itself.
        BalloonDescription raised = balloon;
        raised.offset.y += base;
        AddChild(root, Balloon(raised, topBricks));
    }
    AddChild(root, TreasureBox());
    return root;
}

Json BattleContent::Balloon(const BalloonDescription& balloon, const Json& looseBricks) const {
    const glm::vec4 colour = d_.Color(balloon.color);
    Json floating = Object(balloon.tag == "hotairR"   ? "HotAir_R"
                           : balloon.tag == "hotairB" ? "HotAir_B"
                                                      : balloon.tag);
    Place(floating, balloon.offset);
    SetTag(floating, balloon.tag);
    SetLayer(floating, layers_("Enemy"));
    AddBody(floating, true);
    Json envelope = Shape("hot_air_Q", "Sphere", glm::vec3(0.0f), {7.0f, 8.0f, 7.0f}, colour);
    SetTag(envelope, "hotairQ");
    SetLayer(envelope, layers_("Enemy"));
    AddComponent(envelope, "Platform.SphereCollider");
    AddChild(floating, std::move(envelope));
    Json basket = Box("hot_air_D", {0.0f, -7.0f, 0.0f}, {2.6f, 1.8f, 2.6f}, d_.Color("basket"));
    // The basket repeats the balloon's tag but has a body of its own; the envelope gets a separate
    // tag and no body here.
    SetTag(basket, balloon.tag);
    SetLayer(basket, layers_("Enemy"));
    AddBody(basket, true);
    AddBoxCollider(basket);
    AddChild(floating, std::move(basket));
    // The ropes run from y = -6.2 to -3, so they end just inside the basket, whose top is at -6.1,
    // and inside the envelope, whose lowest point is at -4.
    for (const float x : {-1.1f, 1.1f})
        AddChild(floating,
                 Box(x < 0 ? "Rope_L" : "Rope_R", {x, -4.6f, 0.0f}, {0.12f, 3.2f, 0.12f}, d_.Color("wood")));
    Json burst = Blast("Explosion_Effect", colour, 3.0f);
    SetActive(burst, false);
    AddChild(floating, std::move(burst));
    Json down = Blast("Down_Explosion_Effect", d_.Color("blast"), 3.0f);
    Place(down, {0.0f, -7.0f, 0.0f});
    SetActive(down, false);
    AddChild(floating, std::move(down));

    // The names are those of the children added above. hot_air_D and hot_air_D_Rigid both lead to
    // the basket, and every balloon of a fortress gets the same brick list.
    AddComponent(floating, "game.Floating",
                 {{"hot_air_Q", "hot_air_Q"},
                  {"hot_air_D", "hot_air_D"},
                  {"hot_air_D_Rigid", "hot_air_D"},
                  {"rigidbody", "."},
                  {"Explosion_Effect", "Explosion_Effect"},
                  {"Down_Explosion_Effect", "Down_Explosion_Effect"},
                  {"EnemyS", Json::array()},
                  {"bricks_RB_List", looseBricks},
                  {"IsBoom_HotAir", balloon.explodes}});
    return floating;
}

Json BattleContent::TreasureBox() const {
    Json box = Object("Treasure_Box");
    Place(box, d_.boxOffset);
    SetTag(box, "treasurebox");
    SetLayer(box, layers_("Enemy"));
    // The origin is at the chest's bottom: the collider covers y = 0 to 2, the chest (0 to 1.5)
    // and the lid (1.5 to 2) together.
    AddBoxCollider(box, {2.6f, 2.0f, 1.8f}, {0.0f, 1.0f, 0.0f});
    AddChild(box, Box("Chest", {0.0f, 0.75f, 0.0f}, {2.6f, 1.5f, 1.8f}, d_.Color("wood")));
    AddChild(box, Box("Lid", {0.0f, 1.75f, 0.0f}, {2.7f, 0.5f, 1.9f}, d_.Color("box")));
    AddChild(box, Box("Lock", {0.0f, 1.3f, 0.95f}, {0.4f, 0.5f, 0.1f}, d_.Color("metal")));
    AddComponent(box, "game.TreasureBox");

    return box;
}

}  // namespace scenegen
