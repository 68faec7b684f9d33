/*
 * Carries out the persistent calls in order, finding each target from the raising component's
 * transform and running the matching handlers there, then the listeners added by code. A missing
 * target or handler costs a warning, not the rest.
 */
#include "platform/EngineEvent.h"

#include <exception>

#include "platform/Log.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"

namespace platform {

void EngineEvent::Invoke(const Component& owner) const {
    for (const Call& call : calls) {
        Transform* target = ObjectPath::Resolve(owner.transform(), call.target.empty() ? "." : call.target);
        if (!target) {
            Log::Warning("An event of '" + owner.gameObject().name() + "' finds no object at '" +
                         call.target + "'");
            continue;
        }
        // Receivers are gathered before any handler runs, because a handler may change the
        // object's components; each one is checked again just before its turn.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target->gameObject().components())
            if (component->FindMessageHandler(call.method)) receivers.emplace_back(component.get());
        if (receivers.empty())
            Log::Warning("An event of '" + owner.gameObject().name() + "' finds no handler of '" +
                         call.method + "' on '" + target->gameObject().name() + "'");
        for (const auto& receiver : receivers) {
            if (!receiver) continue;
            const Component::MessageHandler* found = receiver->FindMessageHandler(call.method);
            if (!found) continue;
            const Component::MessageHandler handler = *found;  // the handler may replace itself
            // A handler's std::exception is logged here, so the remaining receivers, calls and
            // listeners still run.
            try {
                handler(call.argument);
            } catch (const std::exception& e) {
                Log::Exception(std::string(e.what()) + " (in '" + call.method + "' of '" +
                               target->gameObject().name() + "')");
            }
        }
    }
    listeners_.Invoke();
}

}  // namespace platform
