#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Delegate.h"

namespace framework {

// The argument array of a message. An absent array (nullopt) and an empty one are different values.
using MsgArgs = std::optional<std::vector<std::any>>;

// The system's message bus: handlers registered under a name run synchronously, in registration order,
// before the send returns. A send walks the handlers as they were when it began.
class MsgDispatcher {
public:
    using EventHandler = platform::Delegate<void(const MsgArgs& args)>;

    static void AddEventListener(std::string_view name, EventHandler handler);
    // Removes the last registration of the handler under the name.
    static void RemoveEventListener(std::string_view name, const EventHandler& handler);
    static bool HasEventListener(std::string_view name);

    // Handlers receive an absent array.
    static void SendMessage(std::string_view name);
    // Handlers receive the caller's array itself.
    static void SendMessage(std::string_view name, const MsgArgs& args);
    // Handlers receive the values of args (absent counts as empty) followed by the name.
    static void SendMessageGetKey(std::string_view name, const MsgArgs& args);

    // A listener of a service that lives for the whole run: like AddEventListener, and registered again when
    // the dispatcher is cleared, so that a game's exit does not cut the service off.
    static void AddServiceListener(std::string_view name, EventHandler handler);
    static void RemoveServiceListener(std::string_view name, const EventHandler& handler);

    // Drops every registration at once by starting a new dispatcher, which holds only the service listeners.
    static void ClearEvent();

    // An argument array of the given values.
    template <class... A>
    static MsgArgs Args(A&&... values) {
        return std::vector<std::any>{std::any(std::forward<A>(values))...};
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using Event = platform::Event<void(const MsgArgs&)>;

    static std::shared_ptr<MsgDispatcher> Instance();
    void Dispatch(std::string_view name, const MsgArgs& args) const;

    std::unordered_map<std::string, Event, NameHash, std::equal_to<>> events_;

    static inline std::shared_ptr<MsgDispatcher> instance_;
    static inline std::vector<std::pair<std::string, EventHandler>> serviceListeners_;
};

}  // namespace framework
