#include "sdk/IDFAState.h"

namespace sdk {

std::string_view EnumName(IDFAState state) {
    switch (state) {
        case IDFAState::NoIDFA:
            return "NoIDFA";
        case IDFAState::NoOpenIDFA:
            return "NoOpenIDFA";
        case IDFAState::NoReceiveAward:
            return "NoReceiveAward";
        case IDFAState::ReceiveAward:
            return "ReceiveAward";
    }
    return "";
}

}  // namespace sdk
