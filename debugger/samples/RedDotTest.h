#pragma once

#include <vector>

#include "debugger/samples/GFCode/RedDotItem.h"
#include "platform/Behaviour.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace debugger {

// The red-dot demo's controls: a click on the object's collider resets the first counter and checks the
// item again; the UI button resets the second counter and notifies every item of the second kind.
class RedDotTest : public platform::Behaviour {
public:
    GFCode::RedDotItem* mydoItem() const { return item_.get(*this); }
    void SetMydoItem(GFCode::RedDotItem* item) { item_.Set(item); }

    // What the engine calls when the pointer is pressed on the object's collider.
    void OnMouseDown();
    void ClickUI();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::TreeRef<GFCode::RedDotItem> item_;
};

}  // namespace debugger
