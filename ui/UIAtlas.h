#pragma once

namespace ui {

// The shared sprite atlases the UI extension methods know by name.
struct UIAtlas {
    static constexpr const char* PublickIcon = "PublickIcon";
    static constexpr const char* PublickBg = "PublickBK";
    static constexpr const char* ItemIcon = "ItemIcon";
};

}  // namespace ui
