/*
 * Fills and empties the event objects the download manager hands to its listeners. Each Create
 * makes a local object, passes the shared fields through Fill and returns it by value; the failure
 * variant adds a message. Strings and user data are taken by value and moved along, so a caller
 * giving temporaries pays for no further copies.
 */
#include "resources/DownloadEventArgs.h"

#include <utility>

namespace resources {

void DownloadBaseEventArgs::Clear() {
    serialId_ = 0;
    downloadPath_.clear();
    downloadUri_.clear();
    currentLength_ = 0;
    // Destroys the stored value, so a cleared event no longer keeps alive what the user data
    // owned.
    userData_.reset();
}

// Overwrites all five shared fields, so nothing from an earlier use of the object remains.
void DownloadBaseEventArgs::Fill(int serialId, std::string path, std::string uri, std::int64_t currentLength,
                                 std::any userData) {
    serialId_ = serialId;
    downloadPath_ = std::move(path);
    downloadUri_ = std::move(uri);
    currentLength_ = currentLength;
    userData_ = std::move(userData);
}

DownloadStartEventArgs DownloadStartEventArgs::Create(int serialId, std::string path, std::string uri,
                                                      std::int64_t currentLength, std::any userData) {
    DownloadStartEventArgs args;
    args.Fill(serialId, std::move(path), std::move(uri), currentLength, std::move(userData));
    return args;
}

DownloadUpdateEventArgs DownloadUpdateEventArgs::Create(int serialId, std::string path, std::string uri,
                                                        std::int64_t currentLength, std::any userData) {
    DownloadUpdateEventArgs args;
    args.Fill(serialId, std::move(path), std::move(uri), currentLength, std::move(userData));
    return args;
}

DownloadSuccessEventArgs DownloadSuccessEventArgs::Create(int serialId, std::string path, std::string uri,
                                                          std::int64_t currentLength, std::any userData) {
    DownloadSuccessEventArgs args;
    args.Fill(serialId, std::move(path), std::move(uri), currentLength, std::move(userData));
    return args;
}

DownloadFailureEventArgs DownloadFailureEventArgs::Create(int serialId, std::string path, std::string uri,
                                                          std::string errorMessage, std::any userData) {
    DownloadFailureEventArgs args;
    // A failure reports no progress, hence the fixed length of 0.
    args.Fill(serialId, std::move(path), std::move(uri), 0, std::move(userData));
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void DownloadFailureEventArgs::Clear() {
    // This override replaces the base version, so the shared fields are only reset because it is
    // called explicitly; a new derived field needs the same pairing.
    DownloadBaseEventArgs::Clear();
    errorMessage_.clear();
}

}  // namespace resources
