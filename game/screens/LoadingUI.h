#pragma once

#include "platform/Ref.h"
#include "ui/BaseUI.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Quellmoor::UI::MainMenu {

// A loading-screen shell with a mark and an animated picture; the game opens another loading screen.
class LoadingUI : public ui::BaseUI {
public:
    platform::Ref<platform::Image> Mark;
    platform::Ref<platform::SceneObject> Image;

    void InitializeComponent() override;
};

}  // namespace Quellmoor::UI::MainMenu
