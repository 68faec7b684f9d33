#pragma once

#include <optional>
#include <string>

#include "framework/DataManagerBase.h"
#include "game/screens/IapData.h"

namespace game {

// The game's purchase data manager: the screens buy and restore through it, and it keeps the saved list of
// bought product ids. Its start-up also brings the game's purchase procedure up, so that the product table
// is loaded before any screen can ask for a purchase.
class IapModel : public framework::DataManagerBase {
public:
    std::optional<IapData> data;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    void RequestBuyProduct(const std::string& gameKey, const std::string& ext, bool testIsSucceed,
                           bool hasUnFinishOrder);
    void RequestRestore();
    // False without a list.
    bool HasBuyProduct(const std::string& productID) const;

private:
    // The saved record, or none when there is no save or it cannot be read (then kept aside).
    std::optional<IapData> ReadSave();
};

}  // namespace game
