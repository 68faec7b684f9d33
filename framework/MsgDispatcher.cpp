/*
 * Delivers named messages to handlers through a single dispatcher that is created on first use.
 * Ordinary listeners live only in that dispatcher, while service listeners are also kept in a
 * static list. ClearEvent swaps in a new dispatcher and fills it from that list.
 */
#include "framework/MsgDispatcher.h"
#include "platform/ProcessState.h"

namespace framework {

std::shared_ptr<MsgDispatcher> MsgDispatcher::Instance() {
    if (!instance_) instance_ = std::make_shared<MsgDispatcher>();
    return instance_;
}

void MsgDispatcher::AddEventListener(std::string_view name, EventHandler handler) {
    auto self = Instance();
    auto it = self->events_.find(name);
    if (it == self->events_.end()) it = self->events_.emplace(std::string(name), Event()).first;
    it->second.Add(std::move(handler));
}

void MsgDispatcher::RemoveEventListener(std::string_view name, const EventHandler& handler) {
    auto self = Instance();
    auto it = self->events_.find(name);
    if (it == self->events_.end()) return;
    it->second.Remove(handler);
    // Dropping the emptied entry keeps HasEventListener correct, since it tests just whether the
    // name is present.
    if (it->second.Empty()) self->events_.erase(it);
}

bool MsgDispatcher::HasEventListener(std::string_view name) {
    auto self = Instance();
    return self->events_.find(name) != self->events_.end();
}

void MsgDispatcher::SendMessage(std::string_view name) {
    Instance()->Dispatch(name, std::nullopt);
}

void MsgDispatcher::SendMessage(std::string_view name, const MsgArgs& args) {
    Instance()->Dispatch(name, args);
}

void MsgDispatcher::SendMessageGetKey(std::string_view name, const MsgArgs& args) {
    std::vector<std::any> withKey;
    // Works on a copy, so the caller's array does not gain the extra name: ("a") is delivered as
    // ("a", name).
    if (args) withKey = *args;
    withKey.emplace_back(std::string(name));
    Instance()->Dispatch(name, MsgArgs(std::move(withKey)));
}

void MsgDispatcher::AddServiceListener(std::string_view name, EventHandler handler) {
    serviceListeners_.emplace_back(std::string(name), handler);
    AddEventListener(name, std::move(handler));
}

void MsgDispatcher::RemoveServiceListener(std::string_view name, const EventHandler& handler) {
    for (auto it = serviceListeners_.rbegin(); it != serviceListeners_.rend(); ++it) {
        if (it->first != name || !(it->second == handler)) continue;
        // A reverse iterator's base lies one element further on, hence the step before converting.
        // Erasing invalidates the iterator, so the loop must return at once.
        serviceListeners_.erase(std::next(it).base());
        RemoveEventListener(name, handler);
        return;
    }
}

QUELLMOOR_PROCESS_STATE(MsgDispatcher, [] { MsgDispatcher::ClearEvent(); });

void MsgDispatcher::ClearEvent() {
    // The new dispatcher must be in place first, because AddEventListener registers with the
    // current instance. A send already under way holds its own reference to the old one, so a
    // handler may call this.
    instance_ = std::make_shared<MsgDispatcher>();
    for (const auto& [name, handler] : serviceListeners_) AddEventListener(name, handler);
}

void MsgDispatcher::Dispatch(std::string_view name, const MsgArgs& args) const {
    auto it = events_.find(name);
    // A message without listeners is dropped silently.
    if (it == events_.end()) return;
    // A copy of the event shares the handler list as it is now; handlers may change the dispatcher freely.
    const Event snapshot = it->second;
    snapshot.Invoke(args);
}

}  // namespace framework
