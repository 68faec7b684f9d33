#pragma once

#include "platform/Behaviour.h"
#include "platform/EngineEvent.h"
#include "platform/Record.h"

namespace ui {

// Turns a press on a 3D model into the event its template sets up, unless the press is over the UI.
class ModelClick : public platform::Behaviour {
public:
    platform::EngineEvent engineEvent;
    bool needCheck = true;

    QUELLMOOR_FIELDS(ModelClick, engineEvent, needCheck)

    // What the engine calls when the pointer is pressed on the object's collider.
    void OnMouseDown() { MouseDown(); }
    virtual void MouseDown();
    virtual bool NeedCheck() const { return needCheck; }
};

}  // namespace ui
