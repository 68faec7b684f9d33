/*
 * Queues calls by object name from whichever thread sends them, then hands them out on the thread
 * that calls DeliverQueuedMessages. The object and its handlers are looked up at delivery, not at
 * sending, so a target may still be created in between. A message without an object or a handler
 * leaves a warning in the log and is dropped.
 */
#include "platform/Messages.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Message>& Queue() {
    static std::vector<Message> queue;
    return queue;
}

void Deliver(const Message& message) {
    SceneObject* target = SceneObject::Find(message.objectName);
    if (!target) {
        Log::Warning("SendMessage " + message.method + ": no active object named '" + message.objectName +
                     "'");
        return;
    }
    // A handler may destroy the components whose turn comes later; those are skipped.
    std::vector<std::pair<std::shared_ptr<ObjectHandle>, Component::MessageHandler>> handlers;
    for (const auto& c : target->components()) {
        if (c->IsDestroying()) continue;
        // The handler is copied beside the component's handle, so the list stays valid if a
        // handler changes the components while it is being worked through.
        if (const auto* h = c->FindMessageHandler(message.method)) handlers.emplace_back(c->Handle(), *h);
    }
    if (handlers.empty()) {
        Log::Warning("SendMessage " + message.method + " has no receiver on '" + message.objectName + "'");
        return;
    }
    for (const auto& [handle, handler] : handlers) {
        if (!handle->target || handle->target->IsDestroying()) continue;
        // A standard exception ends just this handler; the remaining handlers and messages still
        // get their turn.
        try {
            handler(message.argument);
        } catch (const std::exception& e) {
            Log::Exception(std::string(e.what()) + " (in SendMessage " + message.method + ")");
        }
    }
}

}  // namespace

void SendMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back({objectName, method, argument});
}

void ClearQueuedMessages() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

void DeliverQueuedMessages() {
    std::vector<Message> messages;
    {
        std::lock_guard lock(QueueMutex());
        // Swapped out so that the lock is free during delivery: a handler may call SendMessage,
        // and its message goes out with the next delivery.
        messages.swap(Queue());
    }
    for (const auto& m : messages) Deliver(m);
}

}  // namespace platform
