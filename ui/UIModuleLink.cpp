#include "ui/UIModuleLink.h"

namespace ui {

// The UI module answers here once it is part of the system; until then no screen exists to refresh.
void UIModuleLink::RefreshLang() {}

}  // namespace ui
