#pragma once

#include <string>

namespace platform {

// Queues a call by object name with one text argument (how the native side calls back into the game). In the
// next frame it reaches every component of that object which registered a handler for the method.
void SendMessage(const std::string& objectName, const std::string& method, const std::string& argument);

// Delivers the queued messages; the world calls it once a frame on the main thread.
void DeliverQueuedMessages();

// Drops the queued messages (a fresh world).
void ClearQueuedMessages();

}  // namespace platform
