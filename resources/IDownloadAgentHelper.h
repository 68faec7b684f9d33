/*
 * Defines the contract between a download agent and the code that carries out a transfer. Results
 * come back through events and not through return values: handlers are attached, one of the
 * Download overloads starts the transfer, and each event passes the helper as sender so that a
 * shared handler can tell its sources apart.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/Delegate.h"
#include "resources/DownloadAgentHelperEventArgs.h"

namespace resources {

// Streams one download at a time for a download agent and reports the bytes, the received length and the
// end through four events.
class IDownloadAgentHelper {
public:
    using UpdateBytesHandler = platform::Delegate<void(IDownloadAgentHelper& sender,
                                                       const DownloadAgentHelperUpdateBytesEventArgs& e)>;
    using UpdateLengthHandler = platform::Delegate<void(IDownloadAgentHelper& sender,
                                                        const DownloadAgentHelperUpdateLengthEventArgs& e)>;
    using CompleteHandler =
        platform::Delegate<void(IDownloadAgentHelper& sender, const DownloadAgentHelperCompleteEventArgs& e)>;
    using ErrorHandler =
        platform::Delegate<void(IDownloadAgentHelper& sender, const DownloadAgentHelperErrorEventArgs& e)>;

    virtual ~IDownloadAgentHelper() = default;

    virtual void AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) = 0;
    // Removal takes a handler to match, so a subscriber that means to detach must be able to
    // present its delegate again.
    virtual void RemoveDownloadAgentHelperUpdateBytes(const UpdateBytesHandler& handler) = 0;
    virtual void AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperUpdateLength(const UpdateLengthHandler& handler) = 0;
    virtual void AddDownloadAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperComplete(const CompleteHandler& handler) = 0;
    virtual void AddDownloadAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperError(const ErrorHandler& handler) = 0;

    // The overloads are told apart by argument count, and std::any accepts a plain number.
    // Download(uri, 100) therefore passes 100 as userData and not as a start position.
    virtual void Download(const std::string& uri, const std::any& userData) = 0;
    // From a byte position to the end, or to a last byte position.
    virtual void Download(const std::string& uri, std::int64_t fromPosition, const std::any& userData) = 0;
    // The last position is included: 0 to 99 asks for 100 bytes.
    virtual void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                          const std::any& userData) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

}  // namespace resources
