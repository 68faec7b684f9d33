/*
 * Fills three pack slots from shop rows and carries out their actions. SetData stores the packs it
 * is given and runs FillSlot for each slot, which picks the video or the buy button by the pack's
 * Type and attaches a handler that knows the slot's index. A buy click goes through OnBuy to
 * IapModel, while a watched video goes through OnFreeVideo, which counts it in GameModel, grants
 * the goods and saves. InitializeComponent must run first, since the filling works on the outlets
 * it finds.
 */
#include "game/screens/Prop_BgItem.h"

#include <memory>
#include <string>

#include "framework/CLog.h"
#include "framework/DataManagerPool.h"
#include "framework/GameFrameEntry.h"
#include "game/GameControl.h"
#include "game/GameModel.h"
#include "game/screens/IapModel.h"
#include "ui/LangModule.h"
#include "ui/UIExtension.h"

namespace Quellmoor::UI::MainMenu {
namespace {

void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const platform::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

game::GameModel* Model() {
    return framework::DataManagerPool::Instance().GetModel<game::GameModel>();
}

}  // namespace

void Prop_BgItem::InitializeComponent() {
    for (int i = 0; i < kSlots; ++i) {
        // Outlet names count from 1 and the array from 0, so slots[0] holds "Prop_Item_1" and
        // slots[2] holds "Prop_Item_3".
        const std::string n = std::to_string(i + 1);
        Slot& slot = slots[static_cast<std::size_t>(i)];
        slot.Prop_Item = Get<platform::RectTransform>("Prop_Item_" + n);
        slot.Buy_Prop_Btn = Get<platform::Button>("Buy_Prop_Btn_" + n);
        slot.Saviour_head_icon = Get<platform::Image>("Saviour_head_icon_" + n);
        slot.Prop_name = Get<platform::Text>("Prop_name_" + n);
        slot.Prop_price = Get<platform::Text>("Prop_price_" + n);
        slot.Prop_num = Get<platform::Text>("Prop_num_" + n);
        slot.ADS_Btn = Get<sdk::UIVideoBtn>("ADS_Btn_" + n);
        slot.Mask = Get("Mask_" + n);
    }
}

void Prop_BgItem::Awake() {
    if (!sceneObject) return;
    // The click handler holds the row weakly: a strong handle would keep the row alive through its
    // own scene object, and a click after its end finds nothing to call.
    std::weak_ptr<UIObject> weak = weak_from_this();
    ui::UIExtension::AddClick(*sceneObject, ui::UIExtension::Action([weak] {
        const auto self = std::static_pointer_cast<Prop_BgItem>(weak.lock());
        if (!self) return;
        if (!self->onClick) {
            framework::CLog::Warning("礼包行没有设置点击回调");
            return;
        }
        self->onClick(*self);
    }));
}

void Prop_BgItem::Dispose() {
    // Dropped first, which also releases whatever the callback captured.
    onClick = nullptr;
    BaseItem::Dispose();
}

std::optional<game::ShopMessageConfig>& Prop_BgItem::DataOf(int slot) {
    // A reference to the member, so that the handlers, which carry an index and no pack, act on
    // the pack the slot holds at the time of the click.
    return slot == 0 ? Data1 : slot == 1 ? Data2 : Data3;
}

void Prop_BgItem::SetData(const game::ShopMessageConfig* data1, const game::ShopMessageConfig* data2,
                          const game::ShopMessageConfig* data3) {
    if (data1) Data1 = *data1;
    if (data2) Data2 = *data2;
    if (data3) Data3 = *data3;
    for (int slot = 0; slot < kSlots; ++slot) FillSlot(slot);
}

std::string Prop_BgItem::BoughtName(const std::string& boxName) {
    const auto split = boxName.find('_');
    if (split == std::string::npos) {
        framework::CLog::Error("礼包名[" + boxName + "]缺少\"_\"，显示原名");
        return boxName;
    }
    // For "Gem_50_1" the key is "Gem" and the rest "50_1", which gives the text of "Gem" followed
    // by "*50". Without a second "_" the whole rest is the amount.
    const std::string key = boxName.substr(0, split);
    const std::string rest = boxName.substr(split + 1);
    return framework::GameFrameEntry::GetModule<ui::LangModule>().Get(key) + "*" +
           rest.substr(0, rest.find('_'));
}

int Prop_BgItem::Shop_ADS_Count() {
    game::GameModel* model = Model();
    // Without a GameModel the count reads as 0, so the slot is drawn as if no video had been used;
    // OnFreeVideo then grants nothing.
    return model ? model->Shop_ADS_Count() : 0;
}

// A slot without a pack is a blank card; a pack shows its icon and the one button of its kind. Each fill
// replaces the slot's handlers, so that a slot filled again still buys or grants once per action.
void Prop_BgItem::FillSlot(int index) {
    const auto& pack = DataOf(index);
    if (!pack) return;
    Slot& slot = slots[static_cast<std::size_t>(index)];
    Show(slot.Saviour_head_icon.get(), true);
    ui::UIExtension::SetSprite(slot.Saviour_head_icon.get(), pack->IconName, kAtlas, true);
    // Both known kinds write their own name further down, so BoxName stays visible just for a pack
    // of another Type. Slot 0 keeps its earlier text in that case.
    if (index > 0) SetText(slot.Prop_name.get(), pack->BoxName);
    // Cleared on both buttons before the kind is known, because a slot can change from a free pack
    // to a bought one between two fills.
    if (slot.Buy_Prop_Btn) slot.Buy_Prop_Btn->onClick().Clear();
    if (slot.ADS_Btn) slot.ADS_Btn->RemoveVideoBtnListeners();
    std::weak_ptr<UIObject> weak = weak_from_this();
    if (pack->Type == kFreePack) {
        SetText(slot.Prop_name.get(), framework::GameFrameEntry::GetModule<ui::LangModule>().Get("Free"));
        Show(slot.Buy_Prop_Btn.get(), false);
        Show(slot.ADS_Btn.get(), true);
        if (slot.ADS_Btn)
            slot.ADS_Btn->AddVideoPlayCallBack([weak, index](bool watched) {
                if (const auto self = std::static_pointer_cast<Prop_BgItem>(weak.lock()))
                    self->OnFreeVideo(index, watched);
            });
        Show(slot.Prop_num.get(), false);
        Show(slot.Prop_price.get(), false);
        if (Shop_ADS_Count() >= kFreeVideosADay) Show(slot.Mask.get(), true);
    } else if (pack->Type == kBoughtPack) {
        SetText(slot.Prop_name.get(), BoughtName(pack->BoxName));
        Show(slot.ADS_Btn.get(), false);
        Show(slot.Buy_Prop_Btn.get(), true);
        SetText(slot.Prop_price.get(), "$" + pack->Money);
        if (slot.Buy_Prop_Btn)
            ui::UIExtension::AddClick(*slot.Buy_Prop_Btn, [weak, index] {
                if (const auto self = std::static_pointer_cast<Prop_BgItem>(weak.lock())) self->OnBuy(index);
            });
    }
    // The amount is the second value of the first debris entry, so at least two values are needed:
    // datas of {7, 50} shows "*50". For a free pack this only writes the text, as the label was
    // hidden above and is not shown again.
    if (pack->debris.empty() || pack->debris.front().datas.size() < 2) {
        Show(slot.Prop_num.get(), false);
    } else {
        SetText(slot.Prop_num.get(), "*" + std::to_string(pack->debris.front().datas[1]));
    }
}

void Prop_BgItem::OnBuy(int slot) {
    const auto& pack = DataOf(slot);
    if (!pack) return;
    auto* iap = framework::DataManagerPool::Instance().GetModel<game::IapModel>();
    if (!iap) return;
    iap->RequestBuyProduct(pack->productID, "", true, false);
}

// The day's limit holds also for a video that ends after the limit was reached by another slot.
void Prop_BgItem::OnFreeVideo(int slot, bool watched) {
    const auto& pack = DataOf(slot);
    game::GameModel* model = Model();
    if (!watched || !pack || !model) return;
    // The count is read again here, since the button may have been shown while videos were still
    // left and the three slots share one count.
    if (model->Shop_ADS_Count() >= kFreeVideosADay) {
        framework::CLog::Warning("今日免费礼包次数已用完:" + pack->productID);
        return;
    }
    // Counted before the grant, so that the single save below holds both the used video and the
    // goods. With 2 videos used the count becomes 3, which reaches the limit and shows this slot's
    // mask.
    model->SetShop_ADS_Count(model->Shop_ADS_Count() + 1);
    // Copied out of the pack, so that the key stays the same if the row is filled again while the
    // goods are handed out.
    const std::string productID = pack->productID;
    game::GameControl::I().GetProp_WithGameKey(productID);
    model->OnSave();
    if (model->Shop_ADS_Count() >= kFreeVideosADay)
        Show(slots[static_cast<std::size_t>(slot)].Mask.get(), true);
}

}  // namespace Quellmoor::UI::MainMenu
