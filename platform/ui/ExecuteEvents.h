#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/ComponentCast.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace platform {

// Delivers an event to the handler components of an object: every enabled component of the object that
// implements the handler interface, in component order. A handler that throws is logged and the others
// still run.
class ExecuteEvents {
public:
    template <class Handler, class Arg, class Data>
    static bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Arg&)) {
        if (!target || target->IsDestroying() || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (Handles<Handler>(*c)) handlers.push_back(Ref<Component>(c.get()));
        for (const auto& ref : handlers) {
            auto* handler = ComponentCast<Handler>(ref.get());
            if (!handler || !Handles<Handler>(*ref.get())) continue;
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                Log::Exception(std::string(e.what()) + " (in an event handler of '" + target->name() + "')");
            }
        }
        return !handlers.empty();
    }

    // The event goes to the nearest object, from the root up, that handles it; that object is answered.
    template <class Handler, class Arg, class Data>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*method)(Arg&)) {
        SceneObject* target = GetEventHandler<Handler>(root);
        return target && Execute(target, data, method) ? target : nullptr;
    }

    // The nearest object from the root up with an enabled handler of the kind.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o;
             o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
            if (CanHandleEvent<Handler>(o)) return o;
        return nullptr;
    }

    template <class Handler>
    static bool CanHandleEvent(const SceneObject* object) {
        if (!object || object->IsDestroying() || !object->activeInHierarchy()) return false;
        for (const auto& c : object->components())
            if (Handles<Handler>(*c)) return true;
        return false;
    }

private:
    template <class Handler>
    static bool Handles(const Component& c) {
        if (c.IsDestroying() || !ComponentCast<Handler>(&c)) return false;
        const auto* b = ComponentCast<Behaviour>(&c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace platform
