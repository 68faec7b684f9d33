/*
 * Builds the node trees of the player's archers, enemy archers, the boss and the saviours out of
 * simple shapes. Each public builder fills a Style and passes it to Figure, which makes the common
 * tree of leg, waist pivot and upper body. The builder then places the root at its scale and adds
 * tags, layers, physics, its own extra nodes and a game component. That component refers to nodes
 * by relative path, so node names and nesting are a contract between Figure and its callers. Sizes
 * are world units multiplied by the style's unit, which cancels the root's scale.
 */
#include "tools/scenegen/Figures.h"

#include "tools/scenegen/MeshJson.h"

namespace scenegen {

// How one figure is made: its height in world units, the local units per world unit inside it (one over
// the scale it stands at), the way it faces (-1 towards -x, +1 towards +x) and its colours and nodes.
struct Figures::Style {
    float height = 1.0f;
    // A figure standing at scale 0.5 has unit 2: a part 1 world unit tall is written as 2 and
    // shown as 1 again.
    float unit = 1.0f;
    float facing = -1.0f;
    glm::vec4 tunic{1.0f};
    glm::vec4 trim{1.0f};
    std::string partTag;        // the tag of the living figure's ragdoll bodies; none when it has none
    glm::vec3 showScale{1.0f};  // the nocked arrow node's own scale, as its owner sets it
    float nockedArrow = 1.2f;   // the nocked arrow's world scale
    // False leaves out Bow, Arm, Show_Attack, start_Point and lookat together, so a component of
    // such a figure must not name them.
    bool bow = true;
};

namespace {

constexpr float kChest = 0.58f;
constexpr glm::vec4 kGlow{1.0f, 0.92f, 0.4f, 0.45f};

// The waist turns about its own y axis; its pivot lays that axis along z, so that the aim angle raises the
// bow in the screen's plane: towards +z for a figure facing -x, towards -z for one facing +x.
glm::quat PivotRotation(float facing) {
    return Euler({facing < 0.0f ? 90.0f : -90.0f, 0.0f, 0.0f});
}

}  // namespace

// Returns the root without a transform, tag or component; the caller adds them. Part positions are
// fractions of the height measured from the feet: the leg spans 0 to 0.34, the body 0.33 to 0.67,
// the head 0.68 to 0.92 and the helmet 0.91 to 0.99. Facing only changes the sign of x.
Json Figures::Figure(const std::string& name, const Style& s) const {
    const float h = s.height;
    const float f = s.facing;
    const float u = s.unit;
    const glm::vec3 chest(0.0f, kChest * h, 0.0f);
    const glm::quat pivot = PivotRotation(f);
    // Undoes the pivot's turn for the parts below it. Without it the upper body would lie on its
    // side, as the pivot is rotated by 90 degrees.
    const glm::quat toPivot = glm::inverse(pivot);
    // A part of the upper body given in the figure's own upright frame, placed inside the waist.
    auto upper = [&](const std::string& part, const std::string& primitive, const glm::vec3& at,
                     const glm::vec3& size, const glm::vec4& colour) {
        // For a height of 2 the head's centre is at 1.6 and the chest at 1.16, so its offset is
        // 0.44 up. That is scaled by the unit and turned by toPivot; the pivot turns it back and
        // adds the chest, which gives 1.6 again in world units.
        return Shape(part, primitive, toPivot * ((at - chest) * u), size * u, colour, toPivot);
    };
    // The same placement for a node without a shape. The rotation is also given in the upright
    // frame, hence toPivot in front of it.
    auto empty = [&](const std::string& part, const glm::vec3& at,
                     const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                     const glm::vec3& scale = glm::vec3(1.0f)) {
        Json node = Object(part);
        Place(node, toPivot * ((at - chest) * u), toPivot * rotation, scale);
        return node;
    };

    Json waist = Object("Waist");
    Json body = upper("Body", "Cube", {0.0f, 0.5f * h, 0.0f}, glm::vec3(0.34f, 0.34f, 0.24f) * h, s.tunic);
    // Hangs from the root rather than the waist, so it stays still while the waist aims, and needs
    // the unit but not toPivot.
    Json leg = Box("Leg", glm::vec3(0.0f, 0.17f * h, 0.0f) * u, glm::vec3(0.28f, 0.34f, 0.2f) * h * u,
                   d_.Color("leg"));
    // Only the enemy archer and the boss set a tag. The player's archer has separate dead_Body
    // parts instead, and a saviour has neither.
    if (!s.partTag.empty()) {
        // The living figure's parts are its ragdoll: kinematic until it dies, passing through arrows.
        for (Json* part : {&leg, &waist, &body}) {
            SetTag(*part, s.partTag);
            SetLayer(*part, layers_("Ragdoll"));
        }
        AddBody(leg, true);
        AddBoxCollider(leg);
        // The waist carries the rigid body and its child Body the collider, so the upper body
        // moves as one piece with the waist.
        AddBody(waist, true);
        AddBoxCollider(body);
    }
    // The move empties the local variable, so tag, layer and collider have to be set before this
    // line. The same holds for waist and leg further down.
    AddChild(waist, std::move(body));
    AddChild(waist, upper("Head", "Cube", {0.0f, 0.8f * h, 0.0f}, glm::vec3(0.24f) * h, d_.Color("skin")));
    AddChild(waist,
             upper("Helmet", "Cube", {0.0f, 0.95f * h, 0.0f}, glm::vec3(0.28f, 0.08f, 0.28f) * h, s.trim));
    if (s.bow) {
        AddChild(waist, upper("Bow", "Cube", {f * 0.3f * h, 0.6f * h, 0.0f},
                              glm::vec3(0.05f, 0.62f, 0.06f) * h, d_.Color("wood")));
        AddChild(waist, upper("Arm", "Cube", {f * 0.2f * h, 0.6f * h, 0.0f}, glm::vec3(0.09f) * h,
                              d_.Color("skin")));
        // Show_Attack, start_Point and lookat share the height 0.62, so at rest they lie on one
        // horizontal line.
        Json nocked =
            empty("Show_Attack", {f * 0.1f * h, 0.62f * h, 0.0f}, Euler({0.0f, 90.0f, 0.0f}), s.showScale);
        // Dividing by the unit multiplies by the scale the figure stands at. With unit 0.5 and a
        // node scale of 1.5 this is 3, so the mesh gets 1.2 / 3 = 0.4 and shows at 1.2.
        const glm::vec3 inside = s.showScale * (1.0f / u);  // the world scale of the node before its mesh
        Json mesh = Object("Mesh");
        // The absolute value keeps a mirrored node mirrored: with a negative z in showScale, a
        // plain division would give the mesh a negative z too and the two signs would cancel.
        Place(mesh, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::abs(glm::vec3(s.nockedArrow) / inside));
        AddComponent(mesh, "Platform.MeshFilter", {{"mesh", NormalArrowMesh()}});
        AddComponent(mesh, "Platform.MeshRenderer", {{"material", Material(glm::vec4(1.0f))}});
        AddChild(nocked, std::move(mesh));
        AddChild(waist, std::move(nocked));
        // In front of the figure, while lookat is behind it: facing -x they stand at x = -0.5 and
        // +0.6 heights.
        AddChild(waist, empty("start_Point", {f * 0.5f * h, 0.62f * h, 0.0f}));
        AddChild(waist, empty("lookat", {-f * 0.6f * h, 0.62f * h, 0.0f}));
    }
    Json waistPivot = Object("Waist_Pivot");
    // The waist itself gets no placement, so it turns exactly about this point.
    Place(waistPivot, chest * u, pivot);
    AddChild(waistPivot, std::move(waist));
    Json root = Object(name);
    // The order of the two children matters: Boss finds the waist through index 1 of the root and
    // index 0 of the pivot.
    AddChild(root, std::move(leg));
    AddChild(root, std::move(waistPivot));
    return root;
}

Json Figures::PlayerArcher(const std::string& name, const glm::vec3& position) const {
    Style style;
    style.height = d_.archerHeight;
    style.unit = 1.0f / d_.modelScale;
    style.facing = -1.0f;
    style.tunic = d_.Color("selfTunic");
    style.trim = d_.Color("selfTrim");
    Json archer = Figure(name, style);
    // The height in local units, for everything added directly below the root. A height of 2 at
    // model scale 0.5 gives 4.
    const float h = style.height * style.unit;
    Place(archer, position, glm::quat(1, 0, 0, 0), glm::vec3(d_.modelScale));
    SetTag(archer, "self");
    SetLayer(archer, layers_("SelfUnit"));
    AddBody(archer, true);
    // The origin is at the feet, so the centre is raised by half the height to make the box cover
    // the figure from 0 to its full height.
    AddBoxCollider(archer, glm::vec3(0.45f, 1.0f, 0.4f) * h, {0.0f, 0.5f * h, 0.0f});

    // This reference points into the archer's list of children. Finish using it before adding the
    // next child, as a growing list can move its elements.
    Json& effect = AddChild(archer, Object("Level_Up_Effect"));
    SetActive(effect, false);
    Json glow = Box("Glow", glm::vec3(0.0f, 0.02f * h, 0.0f), glm::vec3(0.9f, 0.03f, 0.9f) * h, kGlow);
    // Replaces the material Box has made. The index relies on Box storing the component with the
    // material second.
    glow["components"][1]["fields"]["material"] = Material(kGlow, false);
    AddChild(effect, std::move(glow));

    // The dead body: the same figure's parts, each its own body, free to fall once the archer dies.
    Json& dead = AddChild(archer, Object("dead_Body"));
    SetActive(dead, false);
    AddComponent(dead, "game.Hero_deadBody");
    const glm::vec4 grey = d_.Color("selfStone");
    struct Part {
        const char* name;
        glm::vec3 at;
        glm::vec3 size;
        glm::vec4 colour;
    };
    // The same fractions and sizes as the living leg, body and head, so the dead body appears
    // exactly where the archer stood. The parts hang in an upright frame and need no toPivot.
    const Part parts[] = {{"Legs", {0.0f, 0.17f, 0.0f}, {0.28f, 0.34f, 0.2f}, d_.Color("leg")},
                          {"Torso", {0.0f, 0.5f, 0.0f}, {0.34f, 0.34f, 0.24f}, grey},
                          {"Head", {0.0f, 0.8f, 0.0f}, {0.24f, 0.24f, 0.24f}, d_.Color("skin")}};
    for (const Part& p : parts) {
        Json& part = AddChild(dead, Box(p.name, p.at * h, p.size * h, p.colour));
        SetTag(part, "self");
        SetLayer(part, layers_("Ragdoll"));
        AddBody(part, true);
        AddBoxCollider(part);
    }

    // Paths start at the archer's root. Renaming or moving a node in Figure or in the dead body
    // above means changing them here; several fields share one node, such as the torso.
    AddComponent(archer, "game.SimulateArrow",
                 {{"dead_Body", "dead_Body"},
                  {"dead_Body_PropertyBlock", "dead_Body/Torso"},
                  {"dead_Body__Mesh", "dead_Body/Torso"},
                  {"hero_DeadBody", "dead_Body"},
                  {"Leg", "Leg"},
                  {"Waist", "Waist_Pivot/Waist"},
                  {"Arm", "Waist_Pivot/Waist/Arm"},
                  {"lookat", "Waist_Pivot/Waist/lookat"},
                  {"_Bow", "Waist_Pivot/Waist/Bow"},
                  {"Level_Up_Effect", "Level_Up_Effect"},
                  {"_MeshBody", "Waist_Pivot/Waist/Body"},
                  {"Show_Attack", "Waist_Pivot/Waist/Show_Attack"},
                  {"start_Point", "Waist_Pivot/Waist/start_Point"}});
    return archer;
}

// As tall in the world as the player's archer, whatever kEnemyScale is, because the unit cancels
// it. It faces +x and its own parts serve as the ragdoll.
Json Figures::EnemyArcher(const std::string& name, const glm::vec3& position) const {
    Style style;
    style.height = d_.archerHeight;
    style.unit = 1.0f / kEnemyScale;
    style.facing = 1.0f;
    style.tunic = d_.Color("enemyTunic");
    style.trim = d_.Color("enemyBrick");
    style.partTag = "enemy";
    // The negative z mirrors the nocked arrow's node. Figure divides the size out again, so the
    // arrow still shows at its world scale of 1.2.
    style.showScale = {1.5f, 1.5f, -1.5f};
    Json archer = Figure(name, style);
    const float h = style.height * style.unit;
    Place(archer, position, glm::quat(1, 0, 0, 0), glm::vec3(kEnemyScale));
    SetTag(archer, "enemy");
    SetLayer(archer, layers_("EnemyUnit"));
    AddBody(archer, true);
    AddBoxCollider(archer, glm::vec3(0.45f, 1.0f, 0.4f) * h, {0.0f, 0.5f * h, 0.0f});
    AddComponent(archer, "game.Parabol",
                 {{"start_Point", "Waist_Pivot/Waist/start_Point"},
                  {"Show_Attack", "Waist_Pivot/Waist/Show_Attack"},
                  {"_Bow", "Waist_Pivot/Waist/Bow"},
                  {"_Mesh", "Waist_Pivot/Waist/Body"},
                  {"Waist", "Waist_Pivot/Waist"},
                  {"Arm", "Waist_Pivot/Waist/Arm"},
                  {"_MeshBody", "Waist_Pivot/Waist/Body"}});
    return archer;
}

Json Figures::Boss(const glm::vec3& position) const {
    Style style;
    // With archers 2 units tall the boss is 3.2.
    style.height = d_.archerHeight * 1.6f;
    style.unit = 1.0f / kBossScale;
    style.facing = 1.0f;
    style.tunic = d_.Color("bossTunic");
    style.trim = d_.Color("box");
    style.partTag = "boss";
    style.bow = false;
    Json boss = Figure("boss", style);
    const float h = style.height * style.unit;
    Place(boss, position, glm::quat(1, 0, 0, 0), glm::vec3(kBossScale));
    SetTag(boss, "boss");
    SetLayer(boss, layers_("EnemyUnit"));
    AddBody(boss, true);
    AddBoxCollider(boss, glm::vec3(0.5f, 1.0f, 0.45f) * h, {0.0f, 0.5f * h, 0.0f});

    // The throwing arm holds the spear over the head, its point towards the player.
    const glm::quat toPivot = glm::inverse(PivotRotation(style.facing));
    // Reaches Waist by position: child 1 of the root is Waist_Pivot, whose only child is Waist.
    // Reordering the children in Figure would hang the arm on the wrong node.
    Json& waist = boss["children"][1]["children"][0];
    Json& arm = AddChild(waist, Object("Lefttarm"));
    // The offset counts from the chest, so the arm sits at 0.58 + 0.3 = 0.88 of the height,
    // slightly behind the body. Its rotation makes the hand and spear below it upright again.
    Place(arm, toPivot * glm::vec3(-0.12f * h, 0.3f * h, 0.0f), toPivot);
    AddChild(arm, Box("Hand", glm::vec3(0.0f), glm::vec3(0.1f * h), d_.Color("skin")));
    Json& spear = AddChild(arm, Box("AttackThePike", {0.0f, 0.05f * h, 0.0f},
                                    {1.2f * h, 0.04f * h, 0.04f * h}, d_.Color("metal")));
    // The spear has its own tag, layer and body, so it is told apart from the boss that carries
    // it.
    SetTag(spear, "bossarrow");
    SetLayer(spear, layers_("EnemyArrow"));
    AddBody(spear, true, false);
    AddBoxCollider(spear);
    // Four steps up from the spear: Lefttarm, Waist, Waist_Pivot, then the boss's root.
    AddComponent(spear, "game.bossarrow", {{"collider", "."}, {"boss", "../../../.."}});

    const std::string pike = "Waist_Pivot/Waist/Lefttarm/AttackThePike";
    AddComponent(boss, "game.Boss",
                 {{"Lefttarm", "Waist_Pivot/Waist/Lefttarm"},
                  {"AttackThePike", pike},
                  {"Attack_Trans", pike},
                  {"Waist", "Waist_Pivot/Waist"},
                  {"_Mesh", "Waist_Pivot/Waist/Body"},
                  {"_MeshBody", "Waist_Pivot/Waist/Body"},
                  {"bossarow", pike}});
    return boss;
}

// Leaves the style's defaults for facing, so a saviour looks towards -x like the player's archers.
// The id selects the saviour's arrow by name and is also stored in its component.
Json Figures::Saviour(const SaviourDescription& saviour, int id) const {
    constexpr float kPlatform = 3.0f;
    Style style;
    style.height = d_.archerHeight * 1.25f;
    style.unit = 1.0f / kSaviourScale;
    style.tunic = d_.Color("saviourTunic");
    style.trim = d_.Color("selfTrim");
    Json figure = Figure(saviour.name, style);
    const float u = style.unit;
    const float h = style.height * u;
    // The described position is the foot of the platform, not of the figure: at y = 0 the saviour
    // stands at 3.
    Place(figure, saviour.position + glm::vec3(0.0f, kPlatform, 0.0f), glm::quat(1, 0, 0, 0),
          glm::vec3(kSaviourScale));
    SetActive(figure, false);
    SetTag(figure, "saviour");
    SetLayer(figure, layers_("SelfUnit"));
    AddBody(figure, true);
    AddBoxCollider(figure, glm::vec3(0.45f, 1.0f, 0.4f) * h, {0.0f, 0.5f * h, 0.0f});

    // Its centre is half its height below the feet, so it fills the 3 units down to the described
    // position. Being a child, it goes wherever the figure goes.
    Json& platform = AddChild(figure, Box("Platform", glm::vec3(0.0f, -kPlatform * 0.5f, 0.0f) * u,
                                          glm::vec3(6.0f, kPlatform, 6.0f) * u, d_.Color("selfStone")));
    SetTag(platform, "selfFort");
    SetLayer(platform, layers_("Self"));
    AddBody(platform, true);
    AddBoxCollider(platform);
    Json& effect = AddChild(figure, Object("Level_UP_Effect"));
    SetActive(effect, false);
    Json glow = Box("Glow", {0.0f, 0.02f * h, 0.0f}, glm::vec3(0.9f, 0.03f, 0.9f) * h, kGlow);
    glow["components"][1]["fields"]["material"] = Material(kGlow, false);
    AddChild(effect, std::move(glow));

    // One step up leads to the saviour's parent, so the holder of the shots must be a sibling of
    // the saviour. Kept out of the figure, the arrow is not affected by its scale.
    const std::string arrow = "../" + SaviourShots::kHolder + "/" + SaviourShots::Name(id);
    Json fields{{"CurSaviour_ID", id},
                {"start_Point", "Waist_Pivot/Waist/start_Point"},
                {"Attack_Trans", arrow},
                {"saviourarrow", arrow},
                {"Waist", "Waist_Pivot/Waist"},
                {"Arm", "Waist_Pivot/Waist/Arm"},
                {"_Mesh", "Waist_Pivot/Waist/Body"},
                {"_MeshBody", "Waist_Pivot/Waist/Body"},
                {"Level_UP_Effect", "Level_UP_Effect"},
                {"Selg_platform_List", Json::array({"Platform"})}};
    // Each flag adds its fields only when set, so a field never names a node that this saviour
    // lacks. The cannon and the magic attack are built here as children; the extra arrows live in
    // a holder beside the saviour.
    if (saviour.cannon) {
        AddChild(figure, Cannon(u));
        fields["Cannon_Trans"] = "Cannon";
    }
    if (saviour.extraArrows) {
        const std::string holder = "../" + SaviourShots::kSkillHolder;
        fields["Saviour2Skill_Trans"] = holder + "/" + SaviourShots::kSkillTemplate;
        fields["Saviour2Skill_Parent"] = holder;
    }
    if (saviour.magicAttack) {
        AddChild(figure, MagicAttack(u));
        fields["Magic_Attack"] = SaviourShots::kMagicAttack;
    }
    // Comes last because the fields are moved away and must include the optional ones.
    AddComponent(figure, "game.Saviour", std::move(fields));
    return figure;
}

// Saviour 1's cannon, shown while its skill is armed; its ball waits outside the saviour, at the world's
// scale.
Json Figures::Cannon(float u) const {
    // Takes the saviour's unit because the cannon is its child; the numbers below are world units
    // from the saviour's feet, which is the top of the platform.
    Json cannon = Object("Cannon");
    // The carriage covers x from -2.7 to -0.9 and z from 1.2 to 2.4, within the platform's 3 units
    // to each side.
    Place(cannon, glm::vec3(-1.8f, 0.0f, 1.8f) * u);
    SetActive(cannon, false);
    AddChild(cannon, Box("Carriage", glm::vec3(0.0f, 0.35f, 0.0f) * u, glm::vec3(1.8f, 0.7f, 1.2f) * u,
                         d_.Color("wood")));
    Json& barrelWaist = AddChild(cannon, Object("Cannon_Waist"));
    // Turning by 60 degrees about z tips the barrel from upright towards -x, leaving it 30 degrees
    // above the horizontal. The muzzle, 1.6 along it, ends about 1.4 in front of this joint and
    // 1.7 above the platform.
    Place(barrelWaist, glm::vec3(0.0f, 0.9f, 0.0f) * u, Euler({0.0f, 0.0f, 60.0f}));
    AddChild(barrelWaist, Shape("Barrel", "Cylinder", glm::vec3(0.0f, 0.5f, 0.0f) * u,
                                glm::vec3(0.7f, 0.9f, 0.7f) * u, d_.Color("metal")));
    Json& muzzle = AddChild(barrelWaist, Object("start_Point"));
    Place(muzzle, glm::vec3(0.0f, 1.6f, 0.0f) * u);
    // Two steps up, since the path starts at the cannon: first the saviour, then the parent that
    // also holds the ball's holder.
    const std::string ball = "../../" + SaviourShots::kBallHolder + "/" + SaviourShots::kBall;
    AddComponent(cannon, "game.Cannon_LAUNCH",
                 {{"cannonball", ball},
                  {"Attack_Trans", ball},
                  {"start_Point", "Cannon_Waist/start_Point"},
                  {"Cannon_Waist", "Cannon_Waist"}});
    return cannon;
}

// Saviour 3's magic attack: switched off until its skill drops it onto the enemy fortress. Its size grows
// with the saviour's star level, which the saviour gives it as its scale.
Json Figures::MagicAttack(float u) const {
    // Waits 8 world units above the saviour's feet with a diameter of 0.8, both multiplied by the
    // unit to cancel the figure's scale.
    Json magic = Shape(SaviourShots::kMagicAttack, "Sphere", glm::vec3(0.0f, 8.0f, 0.0f) * u,
                       glm::vec3(0.8f * u), d_.Color("glow"));
    SetActive(magic, false);
    SetTag(magic, "saviourarrow");
    SetLayer(magic, layers_("SelfArrow"));
    AddBody(magic, true, false);
    AddComponent(magic, "Platform.SphereCollider", {{"isTrigger", true}});
    // The explosion is found two steps up, beside the saviour, so it is not a child of the attack
    // and doesn't share its scale or its switch.
    AddComponent(magic, "game.saviour_02_Skill",
                 {{"Ex_Effect", "../../" + SaviourShots::kMagicExplosion}, {"collider", "."}});
    return magic;
}

}  // namespace scenegen
