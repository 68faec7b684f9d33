#pragma once

#include <functional>
#include <vector>

#include "game/SaviourCfgConfig.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/UIVideoBtn.h"
#include "ui/BaseItem.h"

namespace Quellmoor::UI::MainMenu {

// A saviour's card in the shop: level, star, skill text, fragment bar and the one action that fits, which is
// getting the saviour for a video, a level-up bought with stones or a promotion paid with fragments. The
// card changes the saviour's record in the save.
class Saviour_Item : public ui::BaseItem {
public:
    static constexpr const char* kAtlas = "SaviourUI";
    // The base of a saviour's attack and hit points over its star and level rows.
    static constexpr int kBaseStrength = 100;

    // Run when the card itself is clicked.
    std::function<void(Saviour_Item&)> onClick;
    int star_fragment_Count = 0;   // fragments the next promotion needs; 0 at the highest star
    int level_fragment_Count = 0;  // stones the next level costs; 0 at the highest level
    int level_Attack = 0;
    int level_HP = 0;
    int Star_Attack = 0;
    int Star_HP = 0;
    // [HP, ATTACK, fragments] of the current star and level rows; empty while the row is missing.
    std::vector<int> Get_Saviour_Star;
    std::vector<int> Get_Saviour_Level;

    // The saviour's record in the save, found by its id; none when the save has no such saviour.
    game::SaviourCfgConfig* Data() const;
    void SetData(const game::SaviourCfgConfig& data);
    void Set_Info();

    // The card's actions.
    void OnGet(bool watched);
    void OnLevelUp();
    void OnPromote();

    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

    // The integer percent a bar of held over needed shows, 0 to 100; needed must not be 0.
    static int FillPercent(int held, int needed);

    platform::Ref<platform::Image> Saviour_head_icon;
    platform::Ref<platform::Image> item_bg;
    platform::Ref<platform::Text> Saviour_name;
    platform::Ref<platform::Text> Saviour_describe;
    platform::Ref<platform::Button> Get_Btn;
    platform::Ref<platform::Text> Get_Btn_text;
    platform::Ref<platform::Image> Saviour_Fill;
    platform::Ref<platform::Text> Saviour_Fill_num;
    platform::Ref<platform::Text> Price;
    platform::Ref<platform::Button> Get_Btn_2;
    platform::Ref<platform::Text> Get_Btn_onlytext;
    platform::Ref<platform::Image> Saviour_head;
    platform::Ref<sdk::UIVideoBtn> ADS_Get_Btn;

private:
    void SetStar(const game::SaviourCfgConfig& rec);
    void SetLevel(const game::SaviourCfgConfig& rec);
    void SetHeadIcon(const game::SaviourCfgConfig& rec);
    void SetNameAndDescribe(const game::SaviourCfgConfig& rec);
    void SetStatic(const game::SaviourCfgConfig& rec);
    void SetFragmentBar(const game::SaviourCfgConfig& rec);
    void SetOwnedButtons();
    void SetLockedButtons(const game::SaviourCfgConfig& rec);
    // The strength from the rows shown, after the action changed the record; then the card again.
    void Strengthen(game::SaviourCfgConfig& rec);
    void RemoveButtonListeners();
    // The action, through a weak handle, so that a click after the card's end does nothing.
    std::function<void()> Action(void (Saviour_Item::*action)());

    int dataId_ = 0;
    bool rowsFound_ = false;
};

}  // namespace Quellmoor::UI::MainMenu
