/*
 * Maps each channel to its enumerator's name; a value outside the four, such as a cast 7, falls
 * past the switch and gives an empty text.
 */
#include "sdk/CommdityChannel.h"

namespace sdk {

std::string_view EnumName(CommdityChannel channel) {
    switch (channel) {
        case CommdityChannel::Buy:
            return "Buy";
        case CommdityChannel::FixOrders:
            return "FixOrders";
        case CommdityChannel::FailedOrders:
            return "FailedOrders";
        case CommdityChannel::RestoreOrders:
            return "RestoreOrders";
    }
    return "";
}

}  // namespace sdk
