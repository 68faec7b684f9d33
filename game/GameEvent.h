#pragma once

namespace game {

// The names of the game's messages on the framework's dispatcher. Messages without a note carry no
// arguments.
struct GameEvent {
    static constexpr const char* HideLosdUI = "HideLosdUI";
    static constexpr const char* REFRESH_ARROWTYPE = "REFRESH_ARROWTYPE";
    static constexpr const char* REFRESH_ONSELF = "REFRESH_ONSELF";
    static constexpr const char* REFRESH_ONENEMY = "REFRESH_ONENEMY";
    // One boolean, true, for a homing shot; none for a normal shot. The leading blank is part of the name.
    static constexpr const char* LAUNCH = " LAUNCH";
    // One boolean, false, for a planned miss; none for an aimed shot.
    static constexpr const char* _Enemy_LAUNCH = "_Enemy_LAUNCH";
    static constexpr const char* REFRESH_LEVEL_DATA = "REFRESH_LEVEL_DATA";
    static constexpr const char* FIND_ANDSPRINT = "FIND_ANDSPRINT";
    static constexpr const char* REFRESH_GOLD = "REFRESH_GOLD";
    // One text: the level to jump to.
    static constexpr const char* TEST_STARTGAME = "TEST_STARTGAME";
    static constexpr const char* ENEMY_DEAD = "ENEMY_DEAD";
    static constexpr const char* SELF_DEAD = "SELF_DEAD";
    static constexpr const char* SHOW_LAST_LINE = "SHOW_LAST_LINE";
    static constexpr const char* CHANGEWAIST_ROTATE = "CHANGEWAIST_ROTATE";
    static constexpr const char* CHANGEARM_FORCE = "CHANGEARM_FORCE";
    static constexpr const char* ENEMY_KILLDE = "ENEMY_KILLDE";
    static constexpr const char* SHOE_NEWHAND_SPINE = "SHOE_NEWHAND_SPINE";
    static constexpr const char* REFRESH_BOOMPROP_COUNT = "REFRESH_BOOMPROP_COUNT";
    static constexpr const char* SHOW_BOOMPROP_ICON = "SHOW_BOOMPROP_ICON";
    static constexpr const char* HIDE_BOOMPROP_ICON = "HIDE_BOOMPROP_ICON";
    static constexpr const char* ATKBOX_GETPROP = "ATKBOX_GETPROP";
    static constexpr const char* CLEAR_SELF_DEADBODY = "CLEAR_SELF_DEADBODY";
    static constexpr const char* CLEAR_ENEMY_DEADBODY = "CLEAR_ENEMY_DEADBODY";
    static constexpr const char* USE_SAVIOUR_PROP = "USE_SAVIOUR_PROP";
    // One text: the product's game key.
    static constexpr const char* BUY_PRODUCT_SUCCESS = "BUY_PRODUCT_SUCCESS";
    // One integer: the saviour number 1, 2 or 3.
    static constexpr const char* USE_SACIOUR_SKILL = "USE_SACIOUR_SKILL";
    static constexpr const char* REFRESH_SAVIOURIDFO = "REFRESH_SAVIOURIDFO";
    static constexpr const char* HERO_SHOP_REFRESH = "HERO_SHOP_REFRESH";
};

}  // namespace game
