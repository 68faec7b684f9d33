#pragma once

#include <string>

namespace sdk {

// One row of the product table: the game's own key of a product, the store's id of it, its kind (IapDefine)
// and, in a game collection, the game that owns it.
struct ProductData {
    std::string GameKey;
    std::string productID;
    std::string productType;
    std::string GameName;

    bool operator==(const ProductData&) const = default;
};

}  // namespace sdk
