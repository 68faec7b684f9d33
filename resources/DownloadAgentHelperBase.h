#pragma once

#include "platform/Behaviour.h"
#include "resources/IDownloadAgentHelper.h"

namespace resources {

// The scene component behind a download agent; its object survives scene changes.
class DownloadAgentHelperBase : public platform::Behaviour, public IDownloadAgentHelper {
public:
    // "Range Not Satisfiable": the partial file cannot be continued.
    static constexpr long RangeNotSatisfiableErrorCode = 416;

    void Awake() override;
};

}  // namespace resources
