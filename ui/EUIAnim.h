#pragma once

namespace ui {

// Window animations; Customize is the window's own routine, never run by the module.
enum class EUIAnim { None = 0, FadeIn = 1, FadeOut = 2, ScaleIn = 3, ScaleOut = 4, Customize = 5 };

}  // namespace ui
