#pragma once

namespace GanmeName {

// Sound ids of the sample game's sound table; nothing plays them.
struct AudioDefine {
    static constexpr int bgm1 = 1;
    static constexpr int crowd = 2;
    static constexpr int flyDown = 3;
    static constexpr int flyUp = 4;
    static constexpr int park = 5;
    static constexpr int pier = 6;
    static constexpr int addMoney = 7;
    static constexpr int click = 1001;
    static constexpr int diamonds = 1002;
    static constexpr int get = 1003;
    static constexpr int on = 1005;
    static constexpr int off = 1006;
    static constexpr int page = 1007;
};

}  // namespace GanmeName
