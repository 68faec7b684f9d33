/*
 * Loads the product table once and turns a product key reported by the store layer into goods or a
 * message. The consumable and the non-consumable path both end in ReceiveProductHandle, which
 * sends one message for the remove-ads key, and for other keys sends a message and then grants and
 * saves the pack. Init and LoadProductConfig share loading_, which keeps a second load from
 * starting while one runs.
 */
#include "game/screens/IapNewControl.h"

#include "framework/DataManagerPool.h"
#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/screens/IapEvent.h"

namespace game {

IapNewControl& IapNewControl::Instance() {
    if (!instance) instance = new IapNewControl();
    return *instance;
}

void IapNewControl::Reset() {
    delete instance;
    instance = nullptr;
}

void IapNewControl::Init() {
    if (loading_ || isInitialized) return;
    // Set before the call, because a load that ends inside InitIap clears the flag again through
    // LoadProductConfig.
    loading_ = true;
    InitIap(true, true);
}

void IapNewControl::LoadProductConfig(const std::optional<std::string>& bytes) {
    // Cleared also when bytes is none, so that a later Init can try again while isInitialized is
    // still false.
    loading_ = false;
    IapNewProcedureBase::LoadProductConfig(bytes);
}

std::optional<sdk::ProductData> IapNewControl::GetProductByGameKey(const std::string& gameKey) const {
    const sdk::ProductData* row = FindProductByGameKey(gameKey);
    if (!row) return std::nullopt;
    return *row;
}

void IapNewControl::ReceiveConsumableCommodity(sdk::CommdityChannel /*commdityChannel*/,
                                               const std::vector<std::string>& GameKey) {
    // A key that stands twice in the list is granted twice; an empty one is skipped by the
    // handler.
    for (const auto& key : GameKey) ReceiveProductHandle(key);
}

void IapNewControl::ReshNonConsumableState(const std::string& GameKey) {
    ReceiveProductHandle(GameKey);
}

void IapNewControl::ReceiveProductHandle(const std::string& GameKey) {
    if (GameKey.empty()) return;
    if (GameKey == kRemoveAdsKey) {
        framework::MsgDispatcher::SendMessage(IapEvent::ADS_BUY_SUCESS,
                                              framework::MsgDispatcher::Args(GameKey));
        return;
    }
    framework::MsgDispatcher::SendMessage(GameEvent::BUY_PRODUCT_SUCCESS,
                                          framework::MsgDispatcher::Args(GameKey));
    GrantPack(GameKey);
}

void IapNewControl::GrantPack(const std::string& GameKey) {
    GameControl::I().GetProp_WithGameKey(GameKey);
    if (auto* model = framework::DataManagerPool::Instance().GetModel<GameModel>()) model->OnSave();
}

}  // namespace game
