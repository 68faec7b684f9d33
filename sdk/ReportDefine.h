#pragma once

namespace sdk {

// The keys of the keyed analytics events. Below, G is the running game's name and M the current mode's
// name; a key ending in "_" is followed by G.
struct ReportDefine {
    static constexpr const char* playtime = "playtime";                          // label G
    static constexpr const char* playtimeGameModel = "playtime_";                // label M
    static constexpr const char* starttimes = "starttimes";                      // label G
    static constexpr const char* starttimesGameModel = "starttimes_";            // label M
    static constexpr const char* overtimes = "overtimes";                        // label G
    static constexpr const char* overtimesGameModel = "overtimes_";              // label M
    static constexpr const char* levelstarttimes = "levelstarttimes_";           // label the level id
    static constexpr const char* levelovertimes = "levelovertimes_";             // label the level id
    static constexpr const char* levelFirsstarttimes = "levelFirststarttimes_";  // once only
    static constexpr const char* levelFirstovertimes = "levelFirstovertimes_";   // once only
    static constexpr const char* playpeople = "playpeople";                      // once only, label G
    static constexpr const char* playpeopleGameModel = "playpeople_";            // once only, label M
    static constexpr const char* Videoreward = "videoreward";
    static constexpr const char* VideorewardGameModel = "videoreward_";
    static constexpr const char* Videoalive = "videoalive";
    static constexpr const char* VideoaliveGameModel = "videoalive_";
    static constexpr const char* VideoUnlock = "videounlock";
    static constexpr const char* VideoUnlockGameModel = "videounlock_";
    // Label prefixes of the key "OpenTime".
    static constexpr const char* FirsStartGametimes = "firstOpentimes_";
    static constexpr const char* StartGametimes = "Opentimes_";
};

}  // namespace sdk
