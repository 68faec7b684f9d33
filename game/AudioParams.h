#pragma once

namespace game {

// The ids of the sounds the game plays: keys of the sound table.
struct AudioParams {
    static constexpr int AUDIO_BUTTON_fail = 2001;
    static constexpr int AUDIO_BUTTON_fly = 2002;
    static constexpr int AUDIO_hit = 2003;
    static constexpr int AUDIO_Scream = 2004;
    static constexpr int AUDIO_shoot = 2005;
    static constexpr int AUDIO_success = 2006;
    static constexpr int AUDIO_upgrade = 2007;
    static constexpr int AUDIO_boom = 2008;
    static constexpr int AUDIO_airboom = 2009;
    static constexpr int AUDIO_bossworing = 2010;
};

}  // namespace game
