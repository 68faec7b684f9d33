/*
 * Turns the JSON text of a battle description into a BattleDescription that has passed its
 * consistency checks. ReadDescription loads a file and hands its text to ParseDescription, which
 * fills the structure with FromJson, then checks the stages, the fortresses and the balloon
 * colours, in that order. The checks read the filled structure, so they can't run before the
 * parsing is complete. JSON errors and failed checks both leave ParseDescription as a
 * SceneGenError that starts with the source's name.
 */
#include "tools/scenegen/BattleDescription.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/scenegen/SceneGenError.h"
#include "tools/scenegen/StagePlaces.h"

namespace scenegen {
namespace {

using nlohmann::json;

// Throws the JSON library's own type error on a wrong length, so that ParseDescription handles it
// in the same catch as a value of the wrong type.
glm::vec3 Vec3(const json& value) {
    const auto v = value.get<std::vector<float>>();
    if (v.size() != 3) throw json::type_error::create(302, "expected [x, y, z]", &value);
    return {v[0], v[1], v[2]};
}

glm::vec4 Colour(const json& value) {
    const auto v = value.get<std::vector<float>>();
    if (v.size() != 3 && v.size() != 4)
        throw json::type_error::create(302, "expected [r, g, b(, a)]", &value);
    // Alpha is optional: [1, 0, 0] becomes (1, 0, 0, 1), fully opaque.
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

void Range(const json& value, float (&out)[2]) {
    const auto v = value.get<std::vector<float>>();
    // The ends must strictly ascend: [-5, 5] passes, while [5, 5] and [5, -5] are rejected.
    if (v.size() != 2 || v[0] >= v[1]) throw json::type_error::create(302, "expected [low, high]", &value);
    out[0] = v[0];
    out[1] = v[1];
}

std::vector<EnemyFortressDescription> Fortresses(const json& list, bool withBoss) {
    std::vector<EnemyFortressDescription> fortresses;
    for (const auto& entry : list) {
        EnemyFortressDescription fortress;
        fortress.name = entry.at("name").get<std::string>();
        for (const auto& tier : entry.at("tiers"))
            fortress.tiers.push_back(
                {tier.at("columns").get<int>(), tier.at("rows").get<int>(), tier.at("archers").get<int>()});
        // Read only for the boss list, where the key is required. In the plain list bossTier keeps
        // its -1, even if the entry holds such a key.
        if (withBoss) fortress.bossTier = entry.at("bossTier").get<int>();
        fortresses.push_back(std::move(fortress));
    }
    return fortresses;
}

// The problem text is built before the call, whether or not the check holds, so its expression
// must be valid in both cases.
void Check(bool holds, const std::string& problem) {
    if (!holds) throw SceneGenError(problem);
}

void CheckStages(const BattleDescription& d) {
    Check(!d.stages.empty(), "the player's fortress has no stages");
    for (const auto& stage : d.stages) {
        const auto places = StagePlaces(stage.name);
        // This check has to come first: the next one dereferences places, which is only allowed
        // once it is known to hold a value.
        Check(places.has_value(), "the stage '" + stage.name + "' is not named XL_, XXL_, XXXL_ or XXXXL_");
        // Rows of 4 and 3 make 7 places, so the stage passes only if StagePlaces reads 7 from its
        // name.
        Check(*places == stage.places(), "the stage '" + stage.name + "' holds " +
                                             std::to_string(stage.places()) + " places, its name asks for " +
                                             std::to_string(*places));
    }
}

void CheckFortresses(const BattleDescription& d) {
    // One set serves both lists, so a boss fortress can't take the name of a plain one either.
    std::set<std::string> names;
    auto check = [&](const EnemyFortressDescription& f) {
        Check(names.insert(f.name).second, "the fortress name '" + f.name + "' is used twice");
        Check(!f.tiers.empty(), "the fortress '" + f.name + "' has no tiers");
        // Archers stand in a single row on their tier: 4 columns take 0 to 4 of them. A tier may
        // be empty of archers as long as another tier of the fortress has one.
        for (const auto& tier : f.tiers)
            Check(
                tier.columns > 0 && tier.rows > 0 && tier.archers >= 0 && tier.archers <= tier.columns,
                "the fortress '" + f.name + "' has a tier without blocks or with more archers than columns");
        Check(f.archers() > 0, "the fortress '" + f.name + "' has no enemy archer");
    };
    for (const auto& f : d.enemyFortresses) check(f);
    for (const auto& f : d.bossFortresses) {
        check(f);
        // Tiers count from 0, so a fortress of three tiers accepts 0, 1 or 2.
        Check(f.bossTier >= 0 && f.bossTier < static_cast<int>(f.tiers.size()),
              "the boss of '" + f.name + "' stands on a tier it does not have");
    }
    // The boss list may be empty; the plain list may not.
    Check(!d.enemyFortresses.empty(), "no enemy fortress is described");
}

// Keys read with at() are required and throw when absent. Values are only converted here, apart
// from the length and order tests in Vec3, Colour and Range; rules that span several values are
// left to the checks.
BattleDescription FromJson(const json& tree) {
    BattleDescription d;
    d.layersFile = tree.at("layers").get<std::string>();
    for (const auto& [name, value] : tree.at("colors").items()) d.colors[name] = Colour(value);
    const json& field = tree.at("field");
    d.floorTop = field.at("floorTop").get<float>();
    Range(field.at("x"), d.fieldX);
    Range(field.at("z"), d.fieldZ);
    d.lightEuler = Vec3(tree.at("light").at("euler"));
    const json& camera = tree.at("camera");
    d.rigPosition = Vec3(camera.at("rig"));
    d.rigEuler = Vec3(camera.at("rigEuler"));
    d.cameraDistance = camera.at("distance").get<float>();
    d.cameraPitch = camera.at("pitch").get<float>();
    d.fieldOfView = camera.at("fieldOfView").get<float>();
    const json& archer = tree.at("archer");
    d.archerHeight = archer.at("height").get<float>();
    d.archerSpacing = archer.at("spacing").get<float>();
    d.rowDepth = archer.at("rowDepth").get<float>();
    d.modelScale = archer.at("modelScale").get<float>();
    const json& fortress = tree.at("playerFortress");
    d.fortressPosition = Vec3(fortress.at("position"));
    for (const auto& stage : fortress.at("stages"))
        d.stages.push_back({stage.at("name").get<std::string>(), stage.at("rows").get<std::vector<int>>(),
                            stage.at("height").get<float>(), stage.at("z").get<float>()});
    // The three skill flags are the only optional keys; an absent one means false.
    for (const auto& saviour : tree.at("saviours"))
        d.saviours.push_back({saviour.at("name").get<std::string>(), Vec3(saviour.at("position")),
                              saviour.value("cannon", false), saviour.value("extraArrows", false),
                              saviour.value("magicAttack", false)});
    const json& enemy = tree.at("enemyFortress");
    d.enemyPosition = Vec3(enemy.at("position"));
    d.block = enemy.at("block").get<float>();
    for (const auto& balloon : tree.at("balloons"))
        d.balloons.push_back({balloon.at("tag").get<std::string>(), Vec3(balloon.at("offset")),
                              balloon.at("color").get<std::string>(), balloon.at("explodes").get<bool>()});
    d.boxOffset = Vec3(tree.at("treasureBox").at("offset"));
    d.enemyFortresses = Fortresses(tree.at("enemyFortresses"), false);
    d.bossFortresses = Fortresses(tree.at("bossFortresses"), true);
    return d;
}

}  // namespace

int StageDescription::places() const {
    return std::accumulate(rows.begin(), rows.end(), 0);
}

int EnemyFortressDescription::archers() const {
    return std::accumulate(tiers.begin(), tiers.end(), 0,
                           [](int sum, const TierDescription& tier) { return sum + tier.archers; });
}

glm::vec4 BattleDescription::Color(const std::string& name) const {
    // Uses find because operator[] would insert a colour for an unknown name, and is not available
    // in a const method.
    const auto it = colors.find(name);
    if (it == colors.end()) throw SceneGenError("the colour '" + name + "' is not described");
    return it->second;
}

int BattleDescription::Places() const {
    return std::accumulate(stages.begin(), stages.end(), 0,
                           [](int sum, const StageDescription& stage) { return sum + stage.places(); });
}

// Takes the maximum over single fortresses, not the sum: fortresses with 5, 3 and 7 archers give
// 7. Without fortresses the result is 0.
int BattleDescription::MostEnemyArchers() const {
    int most = 0;
    for (const auto* list : {&enemyFortresses, &bossFortresses})
        for (const auto& fortress : *list) most = std::max(most, fortress.archers());
    return most;
}

BattleDescription ParseDescription(const std::string& text, const std::string& source) {
    try {
        BattleDescription description = FromJson(json::parse(text));
        CheckStages(description);
        CheckFortresses(description);
        // Called only for its exception, so that a balloon with an unknown colour fails while
        // reading. Colours used elsewhere are looked up when the content is built.
        for (const auto& balloon : description.balloons) description.Color(balloon.color);
        return description;
    } catch (const json::exception& e) {
        throw SceneGenError(source + ": " + e.what());
    } catch (const SceneGenError& e) {
        throw SceneGenError(source + ": " + e.what());
    }
}

BattleDescription ReadDescription(const std::string& file) {
    // Binary mode keeps the bytes as they are, so positions in parse errors match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneGenError("cannot read " + file);
    std::ostringstream text;
    // An empty file gives an empty string, which the JSON parser then rejects under the file's
    // name.
    text << in.rdbuf();
    return ParseDescription(text.str(), file);
}

}  // namespace scenegen
