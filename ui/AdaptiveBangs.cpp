/*
 * Start compares the screen's shape with a fixed ratio, publishes the resulting inset through
 * AppSetting, and only then decides whether to move its own rectangle. The shared values are
 * therefore set even when this component adapts nothing.
 */
#include "ui/AdaptiveBangs.h"

#include "framework/AppSetting.h"
#include "framework/Utility.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

QUELLMOOR_COMPONENT("ui.AdaptiveBangs", ui::AdaptiveBangs, platform::Behaviour)

namespace ui {

using framework::AppSetting;

void AdaptiveBangs::Start() {
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    // Long side over short side when the orientation matches the setting: 2400 by 1080 gives 2.22
    // and an inset of 85, while 1920 by 1080 gives 1.78 and none. A ratio of exactly 2 gets none.
    const float ratio = AppSetting::IsPortrait ? height / width : width / height;
    platform::Log::Info("宽高比：" + framework::Utility::Text::Format("{0}", ratio));
    currScreenRote = ratio;
    const float inset = ratio > kNotchRatio ? kNotchInset : 0.0f;
    platform::Log::Info("刘海屏适配高度:" + framework::Utility::Text::Format("{0}", inset));
    AppSetting::BangsPixel = inset;
    AppSetting::IsBangs = inset != 0.0f;
    if (!IsNeedAdaptiveBangs) return;
    auto* rect = dynamic_cast<platform::RectTransform*>(&transform());
    if (!rect) return;
    glm::vec2 min = rect->offsetMin();
    glm::vec2 max = rect->offsetMax();
    if (AppSetting::IsPortrait) {
        max.y -= inset;
        if (IsDoubleEnded) min.y += inset;
    } else {
        min.x += inset;
        if (IsDoubleEnded) max.x -= inset;
    }
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}

}  // namespace ui
