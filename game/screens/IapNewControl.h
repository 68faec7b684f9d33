#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/IapNewProcedureBase.h"

namespace game {

// The game's purchase procedure: the remove-ads product switches adverts off (through the message the main
// screen answers) and every other product hands out the goods of its shop row, which are saved at once so
// that a crash after the payment loses nothing.
class IapNewControl : public sdk::IapNewProcedureBase {
public:
    // Its GameKey equals its store product id.
    static constexpr const char* kRemoveAdsKey = "orvandel.removeads";

    static IapNewControl& Instance();
    // Forgets the procedure, as in a fresh process (tests).
    static void Reset();

    // Loads the product table with the framework's loading overlay; while a load is running or the table is
    // loaded, asks for nothing more.
    void Init();
    // The table row of the key, or none.
    std::optional<sdk::ProductData> GetProductByGameKey(const std::string& gameKey) const;

    void ReceiveConsumableCommodity(sdk::CommdityChannel commdityChannel,
                                    const std::vector<std::string>& GameKey) override;
    using IapNewProcedureBase::ReshNonConsumableState;
    void ReshNonConsumableState(const std::string& GameKey) override;
    // The framework's overlay stands in for these.
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
    void ShowUnFinishOrderTips(std::function<void(int)> /*result*/) override {}

protected:
    void LoadProductConfig(const std::optional<std::string>& bytes) override;

private:
    // Every granted product, whatever the channel.
    void ReceiveProductHandle(const std::string& GameKey);
    static void GrantPack(const std::string& GameKey);

    bool loading_ = false;

    // Made on first use and kept until the process ends, without a destructor run at exit: the procedure's
    // destructor talks to the dispatcher and the purchase manager, which may be gone by then.
    static inline IapNewControl* instance = nullptr;
};

}  // namespace game
