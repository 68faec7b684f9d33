#pragma once

namespace Quellmoor {

// Texts of the tester commands that the game registers.
struct GloabalDesc {
    // The level jump's button label: the tester types the level number.
    static constexpr const char* 跳关 = "跳关 格式:xxx(关卡等级)";
};

}  // namespace Quellmoor
