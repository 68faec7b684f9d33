#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A shop pack.
struct ShopMessageConfig : framework::BaseConfig {
    // Each holds a saviour id and an amount.
    using Pairs = std::vector<framework::BaseConfig::ListArrayInt>;

    std::int32_t id = 0;
    std::string productID;  // the store product id, or the key of a free pack
    std::int32_t Type = 0;  // 1 bought in the store, 2 free for a watched video
    std::string Money;      // price text
    std::int32_t coinCount = 0;
    std::int32_t storCount = 0;
    Pairs debris;
    Pairs skill;
    std::string BoxName;  // for a bought pack: a language key and an amount joined by "_"
    std::string property;
    std::string IconName;  // icon sprite name
    QUELLMOOR_FIELDS(ShopMessageConfig, id, productID, Type, Money, coinCount, storCount, debris, skill,
                     BoxName, property, IconName)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
