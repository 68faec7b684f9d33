/*
 * Exercises the shop window through its own buttons and callbacks: packs in rows of three, free
 * videos, purchases, and the saviour cards with their level-up, promote and get actions. A test
 * fills the tables, opens the shop, presses a button or answers a video, and then compares the
 * shown texts and active objects with the model and, where goods are granted, with the save. Cards
 * and rows are rebuilt when a tab is opened, so tests that change the state afterwards open the
 * tab again before they look.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameEvent.h"
#include "game/screens/IapEvent.h"
#include "platform/ui/EventData.h"
#include "tests/game/screens/ShopFixture.h"
#include "ui/EventListener.h"

namespace {

using Quellmoor::UI::MainMenu::Prop_BgItem;
using Quellmoor::UI::MainMenu::Saviour_Item;
using Strings = std::vector<std::string>;

// A missing component counts as hidden, so an expected true also proves that the outlet exists.
bool Active(const platform::Component* component) {
    return component && component->gameObject().activeSelf();
}
bool Active(const platform::SceneObject* object) {
    return object && object->activeSelf();
}
std::string TextOf(const platform::Text* text) {
    return text ? text->text() : "<none>";
}

class ShopUITest : public game_tests::ShopTest {
protected:
    // The packs of each row, by id (0 for a slot without a pack).
    static std::vector<std::vector<int>> Rows(const Shop& shop) {
        std::vector<std::vector<int>> rows;
        for (const auto& row : shop.propBglist)
            rows.push_back({row->Data1 ? row->Data1->id : 0, row->Data2 ? row->Data2->id : 0,
                            row->Data3 ? row->Data3->id : 0});
        return rows;
    }
    // Answers the video directly, without playing one: true means watched to the end, false means
    // broken off. The callback must be set, so the shop has to be open.
    static void Watch(sdk::UIVideoBtn* button, bool watched) {
        ASSERT_TRUE(button && button->VideoPlayCallBack);
        button->VideoPlayCallBack->Invoke(watched);
    }
};

TEST_F(ShopUITest, PacksAppearInAscendingIdThreeToARowUpToTheRowCount) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<std::vector<int>> rows;
    };
    // Ids above the number of packs do not appear. With 1, 2, 5 and 9 there are four packs, so 5
    // and 9 are left out and one row with 1 and 2 remains. In the case from 0, the leading 0 is a
    // real pack id and not an empty slot.
    const std::vector<Case> cases = {
        {"ids 1 to 7", {1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3}, {4, 5, 6}, {7, 0, 0}}},
        {"gaps", {1, 2, 5, 9}, {{1, 2, 0}}},
        {"from 0", {0, 1, 2}, {{0, 1, 2}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<game::ShopMessageConfig> packs;
        for (int id : c.ids)
            packs.push_back(Pack(id, 1, "p" + std::to_string(id), "GoldPack_" + std::to_string(id)));
        Packs(packs);
        auto shop = Open({Saviour(1, 1, 0)});
        ASSERT_TRUE(shop);
        EXPECT_EQ(Rows(*shop), c.rows);
        if (c.name == std::string("ids 1 to 7")) {
            // The seventh pack stands alone in the third row. Its name GoldPack_7 becomes the text
            // for GoldPack, then a star and the 7; the two slots after it must offer no button.
            const auto& last = shop->propBglist.back()->slots;
            EXPECT_EQ(TextOf(last[0].Prop_name.get()), "Gold pack*7");
            EXPECT_EQ(TextOf(last[1].Prop_name.get()), "") << "an empty slot keeps the template's look";
            EXPECT_FALSE(Active(last[1].Buy_Prop_Btn.get()));
            EXPECT_FALSE(Active(last[1].ADS_Btn.get()));
        }
        NextCase();
    }
}

TEST_F(ShopUITest, APacksSlotShowsItsNamePriceAndCount) {
    auto withDebris = Pack(1, 1, "quellmoor.saviourpack", "GoldPack_20");
    // Twenty fragments of saviour 1, which the slot shows as *20. The 20 in the pack's name is a
    // separate value.
    withDebris.debris.push_back({{1, 20}});
    Packs({withDebris, Pack(2, 1, "raw", "NoUnderscore"), Pack(3, 2, "free_gold", "Free")});
    auto shop = Open({Saviour(1, 1, 0)});
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->propBglist.size(), 1u);
    const auto& slots = shop->propBglist[0]->slots;
    EXPECT_EQ(TextOf(slots[0].Prop_name.get()), "Gold pack*20");
    EXPECT_EQ(TextOf(slots[0].Prop_price.get()), "$0.99");
    EXPECT_EQ(TextOf(slots[0].Prop_num.get()), "*20");
    EXPECT_TRUE(Active(slots[0].Prop_num.get()));
    EXPECT_TRUE(Active(slots[0].Buy_Prop_Btn.get()));
    EXPECT_FALSE(Active(slots[0].ADS_Btn.get()));
    EXPECT_EQ(TextOf(slots[1].Prop_name.get()), "NoUnderscore") << "the raw name, not a crash";
    EXPECT_TRUE(Logged("礼包名[NoUnderscore]缺少\"_\"，显示原名"));
    EXPECT_FALSE(Active(slots[1].Prop_num.get())) << "no fragments";
    EXPECT_EQ(TextOf(slots[2].Prop_name.get()), "Free");
    EXPECT_FALSE(Active(slots[2].Prop_price.get()));
    EXPECT_FALSE(Active(slots[2].Buy_Prop_Btn.get()));
    // No free video has been used yet, so the slot is not covered.
    EXPECT_FALSE(Active(slots[2].Mask.get()));
}

TEST_F(ShopUITest, ThreeFreeVideosADayAndNotOneMore) {
    Packs({Pack(1, 2, "free_a", "Free"), Pack(2, 2, "free_b", "Free"),
           Pack(3, 1, "quellmoor.goldpack", "GoldPack_1")});
    auto shop = Open({Saviour(1, 1, 0)});
    ASSERT_TRUE(shop);
    // Starts one video short of the daily limit. The unfinished video leaves the count at 2, and
    // the finished one takes it to 3 and pays the pack's 100 gold.
    Model().SetShop_ADS_Count(2);
    const int gold = Model().Gold();
    auto& row = *shop->propBglist[0];
    Watch(row.slots[0].ADS_Btn.get(), false);
    EXPECT_EQ(Model().Shop_ADS_Count(), 2) << "a video not watched to the end grants nothing";
    Watch(row.slots[0].ADS_Btn.get(), true);
    EXPECT_EQ(Model().Shop_ADS_Count(), 3);
    EXPECT_EQ(Model().Gold(), gold + 100);
    EXPECT_TRUE(Active(row.slots[0].Mask.get())) << "the slot that used the last video, at once";
    EXPECT_FALSE(Active(row.slots[1].Mask.get())) << "the others at the next build";
    const auto saved = nlohmann::json::parse(Model().ReadLocalData());
    EXPECT_EQ(saved["Shop_LookADS_Count"], 3);
    EXPECT_EQ(saved["gold"], gold + 100);

    // This slot has no mask yet, so its callback can still run; the limit therefore has to be
    // checked when the video ends and not only when the slot is drawn.
    Watch(row.slots[1].ADS_Btn.get(), true);
    EXPECT_EQ(Model().Shop_ADS_Count(), 3) << "a video ended after the limit grants nothing";
    EXPECT_EQ(Model().Gold(), gold + 100);

    shop->OnPropTab();
    // The rows are fetched from the shop again, because opening the tab has rebuilt them.
    for (int slot : {0, 1}) EXPECT_TRUE(Active(shop->propBglist[0]->slots[slot].Mask.get())) << slot;
    EXPECT_FALSE(Active(shop->propBglist[0]->slots[2].Mask.get())) << "a bought pack has no daily limit";
    EXPECT_TRUE(Active(shop->Scroll_Prop.get()));
    EXPECT_FALSE(Active(shop->Scroll_Saviour.get()));
}

TEST_F(ShopUITest, ABoughtPackIsPaidInTheStoreAndItsGoodsSaved) {
    Packs({Pack(1, 1, "quellmoor.goldpack", "GoldPack_100")});
    auto shop = Open({Saviour(1, 1, 0)});
    ASSERT_TRUE(shop);
    // The purchase looks its product up in the table, which is loaded some time after the start,
    // so the button must wait for it.
    ASSERT_TRUE(RunUntil([] { return game::IapNewControl::Instance().isInitialized; }, 600));
    const int gold = Model().Gold();
    shop->OnPropTab();
    shop->propBglist[0]->slots[0].Buy_Prop_Btn->Press();
    RunSeconds(2.5);
    EXPECT_EQ(platform::android::Device::Get().CallsTo("newOrderInfoByGameStatic").size(), 1u);
    // The amount comes from the pack's row, where Pack sets 100 coins.
    EXPECT_EQ(Model().Gold(), gold + 100);
    EXPECT_EQ(nlohmann::json::parse(Model().ReadLocalData())["gold"], gold + 100);
}

TEST_F(ShopUITest, EachSaviourGetsACardWithItsOneAction) {
    struct Case {
        const char* name;
        game::SaviourCfgConfig saviour;
        int showLevel;
        Strings shown;  // of "level", "other", "video"
        std::string button;
        std::string bar;
    };
    // Ten fragments are exactly what star 1 asks for, so promoting is offered, ahead of levelling
    // up.
    auto promotable = Saviour(1, 1, 0);
    promotable.Saviour_fragment = 10;
    // Star 3 and level 5 are the last of their tables, so nothing is left to do.
    auto topStar = Saviour(1, 1, 0);
    topStar.Star_level = 3;
    topStar.Normal_level = 5;
    // Level 4 still has a next level, so the last star alone does not end the card's actions.
    auto topStarLevels = topStar;
    topStarLevels.Normal_level = 4;
    // The last two cases share a saviour that unlocks at level 5: at 4 the card names the level it
    // waits for, and at 5 itself the video is offered.
    const std::vector<Case> cases = {
        {"promote", promotable, 0, {"other"}, "Promote", "10/10"},
        {"level up", Saviour(1, 1, 0), 0, {"level"}, "Level up", "0/10"},
        {"highest", topStar, 0, {"other"}, "MAX", "Max"},
        {"highest star", topStarLevels, 0, {"level"}, "Level up", "Max"},
        {"locked", Saviour(1, 0, 5), 4, {"other"}, "Lv.5", "0/10"},
        {"unlocked", Saviour(1, 0, 5), 5, {"other", "video"}, "Get", "0/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shop = Open({c.saviour});
        ASSERT_TRUE(shop);
        // The level is set after the shop has opened, so the tab is opened again to rebuild the
        // card with it.
        Control().SetShow_Level(c.showLevel);
        shop->OnSaviourTab();
        ASSERT_EQ(shop->saviourlist.size(), 1u);
        const Saviour_Item& card = *shop->saviourlist[0];
        Strings shown;
        if (Active(card.Get_Btn.get())) shown.push_back("level");
        if (Active(card.Get_Btn_2.get())) shown.push_back("other");
        if (Active(card.ADS_Get_Btn.get())) shown.push_back("video");
        EXPECT_EQ(shown, c.shown);
        // The caption sits in a different text depending on which button is active.
        EXPECT_EQ(Active(card.Get_Btn.get()) ? TextOf(card.Get_Btn_text.get())
                                             : TextOf(card.Get_Btn_onlytext.get()),
                  c.button);
        EXPECT_EQ(TextOf(card.Saviour_Fill_num.get()), c.bar);
        EXPECT_TRUE(Active(shop->Scroll_Saviour.get()));
        NextCase();
    }
}

TEST_F(ShopUITest, TheCardShowsNameSkillAndAFragmentBarOfWholePercents) {
    auto saviour = Saviour(1, 1, 0);
    saviour.Saviour_fragment = 1;
    // With 3 fragments needed, one fragment is a third. It is cut to 33 whole percent, so the bar
    // is filled to 0.33.
    StarRows({{1, 3, 0, 0}});
    auto shop = Open({saviour});
    ASSERT_TRUE(shop);
    const Saviour_Item& card = *shop->saviourlist[0];
    EXPECT_EQ(TextOf(card.Saviour_name.get()), "Lv.1  Aldric");
    // The number takes the place of XXX, and the @ in the text becomes a line break.
    EXPECT_EQ(TextOf(card.Saviour_describe.get()), "Deals 0 damage\nto all") << "no skill row: parameter 0";
    EXPECT_FLOAT_EQ(card.Saviour_Fill->fillAmount(), 0.33f);
    // Two of three is 66 and not 67, because the fraction is dropped and not rounded. Results are
    // held between 0 and 100.
    EXPECT_EQ(Saviour_Item::FillPercent(2, 3), 66);
    EXPECT_EQ(Saviour_Item::FillPercent(25, 10), 100);
    EXPECT_EQ(Saviour_Item::FillPercent(-1, 10), 0);
}

TEST_F(ShopUITest, LevellingUpPaysStonesAndRecomputesStrengthFromTheShownRows) {
    auto saviour = Saviour(1, 1, 0);
    saviour.Normal_level = 4;
    saviour.Star_level = 2;
    LevelRow(4, 120, 200, 80);
    auto shop = Open({saviour});
    ASSERT_TRUE(shop);
    int refreshes = 0;
    // The listener refers to a local of this test, so it must not outlive it; TearDown clears the
    // events.
    framework::MsgDispatcher::AddEventListener(game::GameEvent::REFRESH_SAVIOURIDFO,
                                               [&](const framework::MsgArgs&) { ++refreshes; });
    // One stone short of the price of 120 for leaving level 4.
    Control().SetStone(119);
    shop->saviourlist[0]->Get_Btn->Press();
    EXPECT_EQ(Control().Get_Saviour_for_ID(1)->Normal_level, 4) << "not enough stones: nothing happens";
    EXPECT_EQ(refreshes, 0);

    Control().SetStone(130);
    shop->saviourlist[0]->Get_Btn->Press();
    const game::SaviourCfgConfig& rec = *Control().Get_Saviour_for_ID(1);
    EXPECT_EQ(rec.Normal_level, 5);
    // The sums use the rows shown before the step, star 2 and level 4, and not the new level 5.
    // Attack is 20 + 80 + 100 = 200 and HP is 50 + 200 + 100 = 350. Of the 130 stones, 10 remain.
    EXPECT_EQ(rec.Attack, 200);
    EXPECT_EQ(rec.HP, 350);
    EXPECT_EQ(Control().Stone(), 10);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(TextOf(shop->saviourlist[0]->Get_Btn_onlytext.get()), "MAX") << "level 5 is the last";
    // The press goes to the same button that levelled up before; had its handler stayed, a second
    // refresh would be counted.
    shop->saviourlist[0]->Get_Btn->Press();
    EXPECT_EQ(refreshes, 1) << "the old level-up handler is gone";
    // The step changes the model's own record only, so a new game still begins from the table's
    // values.
    EXPECT_EQ(Config().dicSaviourCfg.at(1).Normal_level, 4) << "the table's row is not the save's";
}

TEST_F(ShopUITest, PromotingPaysFragmentsAndGettingTakesAWatchedVideo) {
    auto owned = Saviour(1, 1, 0);
    // Two more than star 1 needs, to show that the surplus is kept: 12 - 10 = 2, set against the
    // 20 that star 2 asks for.
    owned.Saviour_fragment = 12;
    auto free = Saviour(2, 0, 0);
    auto shop = Open({owned, free});
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->saviourlist.size(), 2u);
    shop->saviourlist[0]->Get_Btn_2->Press();
    const game::SaviourCfgConfig& rec = *Control().Get_Saviour_for_ID(1);
    EXPECT_EQ(rec.Star_level, 2);
    EXPECT_EQ(rec.Saviour_fragment, 2);
    // The terms are star 1, level 1 and the added 100, again from the rows before the step: the
    // new star 2 does not count yet.
    EXPECT_EQ(rec.Attack, 0 + 20 + 100);
    EXPECT_EQ(rec.HP, 0 + 50 + 100);
    EXPECT_EQ(TextOf(shop->saviourlist[0]->Saviour_Fill_num.get()), "2/20");

    // Saviour 2 unlocks at level 0, so its video is on offer at once. One broken off must leave it
    // unowned.
    Watch(shop->saviourlist[1]->ADS_Get_Btn.get(), false);
    EXPECT_EQ(Control().Get_Saviour_for_ID(2)->Is_Own, 0);
    Watch(shop->saviourlist[1]->ADS_Get_Btn.get(), true);
    EXPECT_EQ(Control().Get_Saviour_for_ID(2)->Is_Own, 1);
    // Once owned, the card is redrawn at once with the action of an owned saviour.
    EXPECT_EQ(TextOf(shop->saviourlist[1]->Get_Btn_text.get()), "Level up");
}

TEST_F(ShopUITest, ASaviourWithoutItsRowsShowsWhatItCanAndOffersNoAction) {
    auto saviour = Saviour(1, 1, 0);
    // The star table ends at 3, so star 9 has no row, while level 1 does have one.
    saviour.Star_level = 9;
    auto shop = Open({saviour});
    ASSERT_TRUE(shop);
    const Saviour_Item& card = *shop->saviourlist[0];
    EXPECT_TRUE(Logged("救世主[1]缺少星级[9]或等级[1]配置"));
    EXPECT_EQ(TextOf(card.Saviour_Fill_num.get()), "Max");
    // Level 1 costs 30 stones, so a shortage cannot be what stops the press; the missing star row
    // has to.
    Control().SetStone(1000);
    card.Get_Btn->Press();
    EXPECT_EQ(Control().Get_Saviour_for_ID(1)->Normal_level, 1);
    EXPECT_EQ(Control().Stone(), 1000);
}

// The packed atlas holds what the cards and packs ask for, by the names the tables give.
TEST_F(ShopUITest, CardsAndPacksTakeTheirSpritesFromTheSaviourAtlas) {
    auto owned = Saviour(1, 1, 0);
    owned.Star_level = 2;
    Packs({Pack(1, 2, "free_gold", "Free")});
    auto shop = Open({owned, Saviour(2, 0, 0)});
    ASSERT_TRUE(shop);
    shop->OnPropTab();
    ASSERT_EQ(shop->saviourlist.size(), 2u);
    // An image without a sprite gives an empty name, which the wait below uses to tell that the
    // sprite has not arrived.
    const auto name = [](const platform::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    };
    const auto face = [](const platform::Button* button) {
        return button ? button->gameObject().GetComponent<platform::Image>() : nullptr;
    };
    const Saviour_Item& first = *shop->saviourlist[0];
    const Saviour_Item& second = *shop->saviourlist[1];
    const auto& slot = shop->propBglist[0]->slots[0];
    // Sprites are set some time after the card is built, so comparing the names straight away
    // could find them empty.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !name(second.Saviour_head_icon.get()).empty() &&
                   !name(slot.Saviour_head_icon.get()).empty() && !name(face(second.Get_Btn_2.get())).empty();
        },
        600));
    RunFrames(2);
    // The background carries the star number: star 2 takes star_bg2.
    EXPECT_EQ(name(first.Saviour_head.get()), "star_bg2");
    EXPECT_EQ(name(first.Saviour_head_icon.get()), "Aldric");
    EXPECT_EQ(name(second.Saviour_head_icon.get()), "Brenna");
    EXPECT_EQ(name(face(second.Get_Btn_2.get())), "yxlb_btn_012");
    EXPECT_EQ(name(slot.Saviour_head_icon.get()), "shop_icon_gold");
    EXPECT_EQ(slot.Saviour_head_icon->rectTransform()->sizeDelta(), glm::vec2(120.0f)) << "its own size";
}

// The shop sets no click callback on its cards and rows; a click on one is logged, and one that is set runs.
TEST_F(ShopUITest, AClickOnACardOrRowWithoutItsCallbackIsLogged) {
    Packs({Pack(1, 1, "quellmoor.goldpack", "GoldPack_1")});
    auto shop = Open({Saviour(1, 1, 0)});
    ASSERT_TRUE(shop);
    platform::PointerEventData click(nullptr);
    // The click is handed straight to the listener of the card's root object, so no screen
    // position is involved.
    ui::EventListener::Get(*shop->saviourlist[0]->sceneObject).OnPointerClick(click);
    ui::EventListener::Get(*shop->propBglist[0]->sceneObject).OnPointerClick(click);
    EXPECT_TRUE(Logged("救世主卡片没有设置点击回调"));
    EXPECT_TRUE(Logged("礼包行没有设置点击回调"));
    int clicked = 0;
    // With a callback set, the same click must reach it, and only once.
    shop->saviourlist[0]->onClick = [&](Saviour_Item&) { ++clicked; };
    ui::EventListener::Get(*shop->saviourlist[0]->sceneObject).OnPointerClick(click);
    EXPECT_EQ(clicked, 1);
}

TEST_F(ShopUITest, ClosingResetsTheVideoOffersAnnouncesAndReturnsToTheMainScreen) {
    auto shop = Open({Saviour(1, 1, 0)});
    ASSERT_TRUE(shop);
    int refreshes = 0;
    framework::MsgDispatcher::AddEventListener(game::GameEvent::HERO_SHOP_REFRESH,
                                               [&](const framework::MsgArgs&) { ++refreshes; });
    // All three counters start above 0, so the sum of 0 below shows that each was reset.
    Control().Look_ARMY_ADS_Count = 2;
    Control().Look_GEAR_ADS_Count = 1;
    Control().Look_CASTLE_ADS_Count = 3;
    shop->Close_Btn->Press();
    EXPECT_EQ(Control().Look_ARMY_ADS_Count + Control().Look_GEAR_ADS_Count + Control().Look_CASTLE_ADS_Count,
              0);
    EXPECT_EQ(refreshes, 1);
    // The window is no longer registered, but the test's own pointer keeps the object alive, so
    // its card list can still be read below.
    EXPECT_FALSE(UI().GetUI<Shop>());
    EXPECT_TRUE(UI().GetUI("GameMainUI"));
    RunFrames(3);
    EXPECT_TRUE(shop->saviourlist.empty()) << "the cards go with the window";
}

}  // namespace
