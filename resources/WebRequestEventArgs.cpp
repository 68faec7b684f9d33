/*
 * Fills and empties the records passed to a request's result callback. Each Create builds its
 * record by value, puts in the common id, address and user data through Fill and then adds the
 * response or error text where the kind has one. Each Clear override empties the base part first
 * and then its own field.
 */
#include "resources/WebRequestEventArgs.h"

#include <utility>

namespace resources {

void WebRequestBaseEventArgs::Clear() {
    serialId_ = 0;
    webRequestUri_.clear();
    // Dropping the any also releases this record's hold on the caller's object.
    userData_.reset();
}

void WebRequestBaseEventArgs::Fill(int serialId, std::string uri, std::any userData) {
    serialId_ = serialId;
    webRequestUri_ = std::move(uri);
    userData_ = std::move(userData);
}

WebRequestStartEventArgs WebRequestStartEventArgs::Create(int serialId, std::string uri, std::any userData) {
    WebRequestStartEventArgs args;
    args.Fill(serialId, std::move(uri), std::move(userData));
    return args;
}

WebRequestSuccessEventArgs WebRequestSuccessEventArgs::Create(int serialId, std::string uri,
                                                              std::vector<std::uint8_t> responseBytes,
                                                              std::any userData) {
    WebRequestSuccessEventArgs args;
    args.Fill(serialId, std::move(uri), std::move(userData));
    args.responseBytes_ = std::move(responseBytes);
    return args;
}

void WebRequestSuccessEventArgs::Clear() {
    // The override replaces the base version, so without this call the id, address and user data
    // would stay set.
    WebRequestBaseEventArgs::Clear();
    responseBytes_.clear();
}

WebRequestFailureEventArgs WebRequestFailureEventArgs::Create(int serialId, std::string uri,
                                                              std::string errorMessage, std::any userData) {
    WebRequestFailureEventArgs args;
    args.Fill(serialId, std::move(uri), std::move(userData));
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void WebRequestFailureEventArgs::Clear() {
    WebRequestBaseEventArgs::Clear();
    errorMessage_.clear();
}

}  // namespace resources
