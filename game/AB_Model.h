#pragma once

#include <cstdint>

#include "framework/DataManagerBase.h"

namespace game {

// The application's channels. The SDK may report any other number, such as -1 for no channel.
enum class ABChannelType : std::int32_t { ChannelA = 0, ChannelB = 1, ChannelC = 2 };

// Learns the application's channel from the native SDK when the data managers are created; keeps nothing.
class AB_Model : public framework::DataManagerBase {
public:
    // A build that is not an install version has no channel: the SDK's channel id becomes -1 first.
    void OnInit() override;
    void OnSave() override {}
    void OnRelease() override {}

    ABChannelType ChannelType() const { return _channelType; }

private:
    ABChannelType _channelType = ABChannelType::ChannelA;
};

}  // namespace game
