#pragma once

namespace game {

// The game's purchase message on the framework's dispatcher.
struct IapEvent {
    // One text: the remove-ads product's game key. Sent each time the product is granted or refreshed.
    static constexpr const char* ADS_BUY_SUCESS = "IAP_BUY_SUCESS";
};

}  // namespace game
