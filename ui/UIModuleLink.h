#pragma once

namespace ui {

// What the language module needs of the UI module, in one place: the refresh of every localised text and
// image on screen after a change of language.
class UIModuleLink {
public:
    static void RefreshLang();
};

}  // namespace ui
