#pragma once

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseUI.h"

namespace Quellmoor::UI::MainMenu {

// A saviour window that binds its layout and has no behaviour; the shop's saviour tab took its place and no
// screen opens it.
class SaviourUI : public ui::BaseUI {
public:
    SaviourUI();

    void InitializeComponent() override;

    platform::Ref<platform::SceneObject> Mask;
    platform::Ref<platform::RectTransform> Saviour_Bg;
    platform::Ref<platform::Button> Close_Btn;
    platform::Ref<platform::RectTransform> ScrollView;
    platform::Ref<platform::RectTransform> Content;
};

}  // namespace Quellmoor::UI::MainMenu
