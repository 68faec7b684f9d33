/*
 * Registers the component and logs one LibraryContains test of localLibrary per Update as "True"
 * or "False".
 */
#include "ui/LocalLangLibrary.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

QUELLMOOR_COMPONENT("Quellmoor.LocalLangLibrary", ui::LocalLangLibrary, platform::Behaviour)

namespace ui {

void LocalLangLibrary::Update() {
    platform::Log::Info(LibraryContains(localLibrary, ELangType::EN) ? "True" : "False");
}

}  // namespace ui
