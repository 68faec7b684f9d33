/*
 * Declares the four event types of a download's life: start, update, success and failure. A common
 * base holds the task's identity, progress and user data, and the derived classes differ mainly in
 * type, so a listener is bound to one kind of event. Objects come from the static Create functions
 * and are read-only to handlers, which receive them by const reference.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/GameFrameworkEventArgs.h"

namespace resources {

// What the download manager's events carry; cleared by the manager after the handlers.
class DownloadBaseEventArgs : public framework::GameFrameworkEventArgs {
public:
    int SerialId() const { return serialId_; }
    // The string accessors return references into the event, so a handler that needs a value after
    // it returns has to copy it.
    const std::string& DownloadPath() const { return downloadPath_; }
    const std::string& DownloadUri() const { return downloadUri_; }
    std::int64_t CurrentLength() const { return currentLength_; }
    // Holds whatever was given to AddDownload; std::any_cast must name the exact stored type, and
    // an any without a value means no user data was passed.
    const std::any& UserData() const { return userData_; }

    // Virtual, so clearing through a base reference also resets fields added by a derived event.
    void Clear() override;

protected:
    // Protected, leaving the derived Create functions as the way to set the fields.
    void Fill(int serialId, std::string path, std::string uri, std::int64_t currentLength, std::any userData);

private:
    int serialId_ = 0;
    std::string downloadPath_;
    std::string downloadUri_;
    std::int64_t currentLength_ = 0;
    std::any userData_;
};

class DownloadStartEventArgs final : public DownloadBaseEventArgs {
public:
    static DownloadStartEventArgs Create(int serialId, std::string path, std::string uri,
                                         std::int64_t currentLength, std::any userData);
};

class DownloadUpdateEventArgs final : public DownloadBaseEventArgs {
public:
    static DownloadUpdateEventArgs Create(int serialId, std::string path, std::string uri,
                                          std::int64_t currentLength, std::any userData);
};

class DownloadSuccessEventArgs final : public DownloadBaseEventArgs {
public:
    static DownloadSuccessEventArgs Create(int serialId, std::string path, std::string uri,
                                           std::int64_t currentLength, std::any userData);
};

// The current length is 0.
class DownloadFailureEventArgs final : public DownloadBaseEventArgs {
public:
    static DownloadFailureEventArgs Create(int serialId, std::string path, std::string uri,
                                           std::string errorMessage, std::any userData);

    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    std::string errorMessage_;
};

}  // namespace resources
