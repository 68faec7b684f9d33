/*
 * Gives each tag one shared spelling as a compile-time constant.
 */
#pragma once

namespace game {

// The tags of the battle's objects; contacts are routed by the tag of the other body.
struct GameTags {
    // The tags are C strings, so == between two such pointers compares addresses; compare the text
    // instead, for example through std::string. Compare it whole, too: "self" is also the
    // beginning of "selfarrow" and "selfFort", so a prefix test would mix them up.
    static constexpr const char* selfarrow = "selfarrow";
    static constexpr const char* enemyarrow = "enemyarrow";
    static constexpr const char* bossarrow = "bossarrow";
    static constexpr const char* saviourarrow = "saviourarrow";
    static constexpr const char* boomarrow = "boomarrow";
    static constexpr const char* self = "self";
    static constexpr const char* selfFort = "selfFort";
    static constexpr const char* enemy = "enemy";
    static constexpr const char* enemyFort = "enemyFort";
    static constexpr const char* brick = "brick";
    static constexpr const char* boss = "boss";
    static constexpr const char* floor = "floor";
    static constexpr const char* hotairQ = "hotairQ";
    static constexpr const char* hotairR = "hotairR";
    static constexpr const char* hotairB = "hotairB";
    static constexpr const char* treasurebox = "treasurebox";
    static constexpr const char* saviour = "saviour";
};

}  // namespace game
