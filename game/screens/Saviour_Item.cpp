/*
 * Draws one saviour's card from its record and the star and level rows that fit it, and changes
 * that record when the player acts. SetData keeps just the id; Set_Info looks the record up and
 * redraws the whole card, ending in SetStatic, which loads the costs and picks the button. OnGet,
 * OnLevelUp and OnPromote change the record, clear the button handlers and call Set_Info again, so
 * the next action is chosen from the new state. The cost members are what the last Set_Info
 * loaded, and the actions pay by them.
 */
#include "game/screens/Saviour_Item.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "ui/LangModule.h"
#include "ui/UIExtension.h"

namespace Quellmoor::UI::MainMenu {
namespace {

using game::GameControl;

void Show(const platform::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, since an empty one matches at every
    // position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void Saviour_Item::InitializeComponent() {
    Saviour_head_icon = Get<platform::Image>("Saviour_head_icon");
    item_bg = Get<platform::Image>("item_bg");
    Saviour_name = Get<platform::Text>("Saviour_name");
    Saviour_describe = Get<platform::Text>("Saviour_describe");
    Get_Btn = Get<platform::Button>("Get_Btn");
    Get_Btn_text = Get<platform::Text>("Get_Btn_text");
    Saviour_Fill = Get<platform::Image>("Saviour_Fill");
    Saviour_Fill_num = Get<platform::Text>("Saviour_Fill_num");
    Price = Get<platform::Text>("Price");
    Get_Btn_2 = Get<platform::Button>("Get_Btn_2");
    Get_Btn_onlytext = Get<platform::Text>("Get_Btn_onlytext");
    Saviour_head = Get<platform::Image>("Saviour_head");
    ADS_Get_Btn = Get<sdk::UIVideoBtn>("ADS_Get_Btn");
}

std::function<void()> Saviour_Item::Action(void (Saviour_Item::*action)()) {
    std::weak_ptr<UIObject> weak = weak_from_this();
    // Binds a member function to the card, so that one helper serves both the level-up and the
    // promotion button.
    return [weak, action] {
        if (const auto self = std::static_pointer_cast<Saviour_Item>(weak.lock())) ((*self).*action)();
    };
}

void Saviour_Item::Awake() {
    std::weak_ptr<UIObject> weak = weak_from_this();
    if (sceneObject)
        ui::UIExtension::AddClick(*sceneObject, ui::UIExtension::Action([weak] {
            const auto self = std::static_pointer_cast<Saviour_Item>(weak.lock());
            if (!self) return;
            if (!self->onClick) {
                framework::CLog::Warning("救世主卡片没有设置点击回调");
                return;
            }
            self->onClick(*self);
        }));
    // Attached once here and not in the redraw; RemoveButtonListeners leaves this button alone, so
    // the handler outlasts every Set_Info.
    if (ADS_Get_Btn)
        ADS_Get_Btn->AddVideoPlayCallBack([weak](bool watched) {
            if (const auto self = std::static_pointer_cast<Saviour_Item>(weak.lock())) self->OnGet(watched);
        });
}

void Saviour_Item::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

game::SaviourCfgConfig* Saviour_Item::Data() const {
    // Looked up on every call instead of keeping a pointer, so the card follows the record even if
    // the saviours' storage is rebuilt.
    return GameControl::I().Get_Saviour_for_ID(dataId_);
}

void Saviour_Item::SetData(const game::SaviourCfgConfig& data) {
    dataId_ = data.id;
    Set_Info();
}

void Saviour_Item::Set_Info() {
    // Without a record the card keeps what it showed before, and the steps below can rely on the
    // record being there.
    game::SaviourCfgConfig* rec = Data();
    if (!rec) {
        framework::CLog::Error("救世主卡片找不到存档中的救世主[" + std::to_string(dataId_) + "]");
        return;
    }
    SetStar(*rec);
    SetLevel(*rec);
    SetHeadIcon(*rec);
    SetNameAndDescribe(*rec);
    SetStatic(*rec);
}

void Saviour_Item::SetStar(const game::SaviourCfgConfig& rec) {
    // The star level is part of the sprite's name: level 2 uses "star_bg2".
    ui::UIExtension::SetSprite(Saviour_head.get(), "star_bg" + std::to_string(rec.Star_level), kAtlas, true);
}

void Saviour_Item::SetLevel(const game::SaviourCfgConfig& rec) {
    SetText(Saviour_name.get(), "Lv." + std::to_string(rec.Normal_level) + "  " + rec.Name);
}

void Saviour_Item::SetHeadIcon(const game::SaviourCfgConfig& rec) {
    ui::UIExtension::SetSprite(Saviour_head_icon.get(), rec.Name, kAtlas, true);
}

void Saviour_Item::SetNameAndDescribe(const game::SaviourCfgConfig& rec) {
    std::string text =
        framework::GameFrameEntry::GetModule<ui::LangModule>().Get("Summon_" + std::to_string(rec.id));
    // "XXX" in the text stands for the skill's number and "@" for a line break. With a parameter
    // of 15, "Deals XXX@per hit" reads "Deals 15" and "per hit" on two lines.
    text = ReplaceAll(text, "XXX", std::to_string(GameControl::I().GetSaviour_Skill_parameter(rec.id)));
    SetText(Saviour_describe.get(), ReplaceAll(text, "@", "\n"));
}

// A saviour whose star or level row is missing shows what the rows there are allow and offers no action
// that would need the missing one.
void Saviour_Item::SetStatic(const game::SaviourCfgConfig& rec) {
    auto& control = GameControl::I();
    const std::vector<int>* star = control.Get_Saviour_StarData(rec);
    const std::vector<int>* level = control.Get_Saviour_LevelData(rec);
    // A row counts only with exactly three values; any other length is treated like a missing row,
    // so the indexes 0 to 2 used below always exist in a row that is not empty.
    Get_Saviour_Star = star && star->size() == 3 ? *star : std::vector<int>{};
    Get_Saviour_Level = level && level->size() == 3 ? *level : std::vector<int>{};
    rowsFound_ = !Get_Saviour_Star.empty() && !Get_Saviour_Level.empty();
    if (!rowsFound_)
        framework::CLog::Error("救世主[" + std::to_string(rec.id) + "]缺少星级[" +
                               std::to_string(rec.Star_level) + "]或等级[" +
                               std::to_string(rec.Normal_level) + "]配置");
    // A missing row gives 0 for all its values. For a star row of {200, 30, 10} the card gets
    // Star_HP 200, Star_Attack 30 and a promotion cost of 10 fragments.
    const auto value = [](const std::vector<int>& row, std::size_t i) { return row.empty() ? 0 : row[i]; };
    Star_HP = value(Get_Saviour_Star, 0);
    Star_Attack = value(Get_Saviour_Star, 1);
    star_fragment_Count = value(Get_Saviour_Star, 2);
    level_HP = value(Get_Saviour_Level, 0);
    level_Attack = value(Get_Saviour_Level, 1);
    level_fragment_Count = value(Get_Saviour_Level, 2);
    SetFragmentBar(rec);
    // Hidden for every state first; SetLockedButtons shows it again for a saviour that can be had
    // now.
    Show(ADS_Get_Btn.get(), false);
    if (rec.Is_Own == 1) {
        SetOwnedButtons();
    } else {
        SetLockedButtons(rec);
    }
}

int Saviour_Item::FillPercent(int held, int needed) {
    // Widened before the multiplication, because held * 100 would overflow an int from about 21.5
    // million on. 7 of 30 gives 23, as the division drops the rest, and 45 of 30 gives 150, which
    // is cut to 100.
    const long long percent = static_cast<long long>(held) * 100 / needed;
    return static_cast<int>(std::clamp<long long>(percent, 0, 100));
}

void Saviour_Item::SetFragmentBar(const game::SaviourCfgConfig& rec) {
    // Also keeps FillPercent from dividing by zero.
    if (star_fragment_Count == 0) {
        SetText(Saviour_Fill_num.get(), "Max");
        if (Saviour_Fill) Saviour_Fill->SetFillAmount(1.0f);
        return;
    }
    SetText(Saviour_Fill_num.get(),
            std::to_string(rec.Saviour_fragment) + "/" + std::to_string(star_fragment_Count));
    if (Saviour_Fill)
        Saviour_Fill->SetFillAmount(
            static_cast<float>(FillPercent(rec.Saviour_fragment, star_fragment_Count)) / 100.0f);
}

void Saviour_Item::SetOwnedButtons() {
    // Not checked for null, since this runs inside Set_Info, which has already found the record.
    const game::SaviourCfgConfig* rec = Data();
    auto& lang = framework::GameFrameEntry::GetModule<ui::LangModule>();
    // Promotion comes before the level-up: with 12 fragments and a cost of 10 the card offers the
    // promotion, and the level-up returns once the fragments no longer cover the next star. The
    // test for 0 keeps the highest star, or a missing star row, from offering a free promotion.
    if (star_fragment_Count != 0 && rec->Saviour_fragment >= star_fragment_Count) {
        Show(Get_Btn.get(), false);
        Show(Get_Btn_2.get(), true);
        ui::UIExtension::SetSprite(
            Get_Btn_2 ? Get_Btn_2->gameObject().GetComponent<platform::Image>() : nullptr, "yxlb_btn_011",
            kAtlas, false);
        SetText(Get_Btn_onlytext.get(), lang.Get("Promote"));
        if (Get_Btn_2) ui::UIExtension::AddClick(*Get_Btn_2, Action(&Saviour_Item::OnPromote));
        return;
    }
    // Reached when no promotion is due. The button shows "MAX" and gets no handler, so a click on
    // it changes nothing.
    if (level_fragment_Count == 0) {
        Show(Get_Btn.get(), false);
        Show(Get_Btn_2.get(), true);
        SetText(Get_Btn_onlytext.get(), "MAX");
        return;
    }
    Show(Get_Btn.get(), true);
    Show(Get_Btn_2.get(), false);
    // The price is shown whether or not the player has enough stones; OnLevelUp makes that check.
    SetText(Price.get(), std::to_string(level_fragment_Count));
    SetText(Get_Btn_text.get(), lang.Get("Levelup"));
    if (Get_Btn) ui::UIExtension::AddClick(*Get_Btn, Action(&Saviour_Item::OnLevelUp));
}

void Saviour_Item::SetLockedButtons(const game::SaviourCfgConfig& rec) {
    Show(Get_Btn.get(), false);
    Show(Get_Btn_2.get(), true);
    platform::Image* face = Get_Btn_2 ? Get_Btn_2->gameObject().GetComponent<platform::Image>() : nullptr;
    // With an UnLock_Level of 5, a Show_Level of 4 shows "Lv.5" and no video button, while 5
    // already offers the saviour.
    if (GameControl::I().Show_Level() < rec.UnLock_Level) {
        ui::UIExtension::SetSprite(face, "yxlb_btn_013", kAtlas, false);
        SetText(Get_Btn_onlytext.get(), "Lv." + std::to_string(rec.UnLock_Level));
        return;
    }
    // Getting the saviour runs through this button's video callback from Awake; Get_Btn_2 only
    // changes its look and text here.
    Show(ADS_Get_Btn.get(), true);
    ui::UIExtension::SetSprite(face, "yxlb_btn_012", kAtlas, false);
    SetText(Get_Btn_onlytext.get(), framework::GameFrameEntry::GetModule<ui::LangModule>().Get("get"));
}

void Saviour_Item::OnGet(bool watched) {
    if (!watched) return;
    game::SaviourCfgConfig* rec = Data();
    if (!rec) return;
    // Ownership is set before the refresh and the redraw, so that both see the saviour as owned
    // and Set_Info takes the owned branch.
    rec->Is_Own = 1;
    GameControl::I().Refresh_Saviours_Info();
    RemoveButtonListeners();
    Set_Info();
}

void Saviour_Item::OnLevelUp() {
    game::SaviourCfgConfig* rec = Data();
    auto& control = GameControl::I();
    // Nothing is paid unless both rows were found, even where the button is shown because just the
    // star row is missing. With 120 stones and a cost of 50, 70 stones stay and the level rises by
    // one.
    if (!rec || !rowsFound_ || control.Stone() < level_fragment_Count) return;
    control.SetStone(control.Stone() - level_fragment_Count);
    rec->Normal_level += 1;
    Strengthen(*rec);
}

void Saviour_Item::OnPromote() {
    game::SaviourCfgConfig* rec = Data();
    if (!rec || !rowsFound_) return;
    // The cost is not compared again here, so a caller must make sure the fragments cover it, as
    // SetOwnedButtons does before it attaches this action. 12 fragments at a cost of 10 leave 2
    // towards the next star.
    rec->Saviour_fragment -= star_fragment_Count;
    rec->Star_level += 1;
    Strengthen(*rec);
}

void Saviour_Item::Strengthen(game::SaviourCfgConfig& rec) {
    rec.Attack = Star_Attack + level_Attack + kBaseStrength;
    rec.HP = Star_HP + level_HP + kBaseStrength;
    // Must come before Set_Info, which attaches the handler for the next action; clearing
    // afterwards would leave the new button dead, and not clearing would let the old action stay
    // on a button that now offers another.
    RemoveButtonListeners();
    Set_Info();
    // Sent last, when the record and the card already show the new state, so that listeners read
    // finished values.
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_SAVIOURIDFO);
}

void Saviour_Item::RemoveButtonListeners() {
    if (Get_Btn_2) Get_Btn_2->onClick().Clear();
    if (Get_Btn) Get_Btn->onClick().Clear();
}

}  // namespace Quellmoor::UI::MainMenu
