#pragma once

namespace sdk {

// The kinds of product in the product table.
struct IapDefine {
    static constexpr const char* NoConsumable = "0";
    static constexpr const char* Consumable = "1";
    static constexpr const char* subscription = "2";
};

}  // namespace sdk
