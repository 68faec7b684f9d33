#pragma once

#include "platform/Behaviour.h"
#include "resources/IWebRequestAgentHelper.h"

namespace resources {

// The scene component behind a web request agent; its object survives scene changes.
class WebRequestAgentHelperBase : public platform::Behaviour, public IWebRequestAgentHelper {
public:
    void Awake() override;
};

}  // namespace resources
