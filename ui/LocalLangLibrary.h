#pragma once

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "ui/ELangType.h"

namespace ui {

// A library of languages set on a scene object; every frame it writes to the engine's log whether the
// library holds English. Nothing else reads it.
class LocalLangLibrary : public platform::Behaviour {
public:
    LocalELangLibrary localLibrary = LocalELangLibrary::ZH_CN;
    QUELLMOOR_FIELDS(LocalLangLibrary, localLibrary)

    void Update() override;
};

}  // namespace ui
