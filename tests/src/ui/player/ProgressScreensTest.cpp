/*
 * Tests the item view, the level-up window and the card distribution window against a real
 * inventory. Item views are wired by hand, while the two windows come from the shipped templates
 * and are operated through their own buttons. The distribution tests obtain cats and vacant cards
 * first, then let the window work through the card batches in the order they were obtained.
 * Results are read both from the window's labels and from the inventory, so display and stored
 * counts are checked together.
 */
#include <gtest/gtest.h>

#include "ProgressScreensFixture.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Button.h"
#include "progress/catalog/ItemObtainSource.h"
#include "lobby/characters/CatsGalleryWrapGrid.h"
#include "progress/items/CatItem.h"
#include "ui/items/ItemView.h"
#include "ui/player/DistributeCardsWindow.h"
#include "ui/player/PlayerLevelUpWindow.h"

using namespace Quillory;

namespace {

class ProgressScreens : public ProgressScreensFixture {
  protected:
    // Wires a view from loose objects that are not parented to each other, so a check on one
    // object's active flag concerns that object alone. Nothing is displayed until SetItem is
    // called.
    ItemView* MakeView(bool single, bool nameIfSingle) {
        auto* go = tw.world().CreateGameObject("view");
        auto* v = go->AddComponent<ItemView>();
        v->_holder = tw.world().CreateGameObject("holder");
        v->_texture = tw.world().CreateGameObject("picture")->AddComponent<Gui::UITexture>();
        v->_icon = tw.world().CreateGameObject("icon")->AddComponent<Gui::UITexture>();
        v->_countContainer = tw.world().CreateGameObject("count");
        v->_itemCountLabels.emplace_back(tw.world().CreateGameObject("countLabel")->AddComponent<Gui::Label>());
        v->_nameLabels.emplace_back(tw.world().CreateGameObject("name")->AddComponent<Gui::Label>());
        v->showSingleItemCount = single;
        v->showNameIfSingleItemCount = nameIfSingle;
        return v;
    }
    std::string CountText(ItemView* v) { return v->_itemCountLabels[0]->text(); }
    bool CountShown(ItemView* v) { return v->_countContainer->activeSelf(); }
    std::shared_ptr<CatItem> Cat(int32_t id) { return Inv().GetById<CatItem>(id); }
};

}  // namespace

TEST_F(ProgressScreens, ItemViewCountRules) {
    // The count is shown when it is above 1 or when single is set. With nameIfSingle a count of
    // exactly 1 shows the item's name instead, and a count of 0 gets no such treatment. The label
    // is written even when its container is hidden, as the "1" and "0" rows show.
    const struct {
        bool single, nameIfSingle;
        int32_t count;
        const char* text;
        bool shown;
    } cases[] = {
        {false, false, 5, "5", true},  {false, false, 2, "2", true},   {false, false, 1, "1", false},
        {true, false, 1, "1", true},   {false, true, 1, "key_i_2001", true}, {false, true, 0, "0", false},
        {true, true, 0, "0", true},    {true, true, 3, "3", true},
    };
    for (const auto& c : cases) {
        // A new view per row, so text or flags left by an earlier row cannot satisfy a later one.
        ItemView* v = MakeView(c.single, c.nameIfSingle);
        v->SetItem(Ref(kGems, c.count));
        EXPECT_EQ(CountText(v), c.text) << c.count << c.single << c.nameIfSingle;
        EXPECT_EQ(CountShown(v), c.shown) << c.count << c.single << c.nameIfSingle;
    }
    // no reference: hidden, the labels kept
    ItemView* v = MakeView(false, false);
    v->SetItem(Ref(kGems, 7));
    // An empty reference hides the holder but does not clear the labels, so the old "7" is still
    // there.
    v->SetItem(ItemParamsPtr());
    EXPECT_FALSE(v->_holder->activeSelf());
    EXPECT_EQ(CountText(v), "7");
}

TEST_F(ProgressScreens, ItemViewShowsACatsPreviewAndKeepsItsIcon) {
    // Replaces the preview source with one that builds a texture name from its arguments, which
    // lets the test see both the cat's name and the context the view passed on.
    ItemView::Preview() = [](const std::string& name, ItemPreviewContext context) {
        return "preview:" + name + ":" + std::to_string(static_cast<int>(context));
    };
    ItemView* v = MakeView(false, false);
    v->needShowIcon = true;
    v->SetItem(Ref(kCat), ItemPreviewContext::TrophyRoad);
    EXPECT_EQ(v->_texture->mainTexture()->name, "preview:Bomber:1");
    EXPECT_EQ(v->_icon->mainTexture()->name, v->Item()->Icon());
    EXPECT_TRUE(v->_icon->gameObject()->activeSelf());
    EXPECT_EQ(v->_nameLabels[0]->text(), "Bomber");
    v->needShow3DCat = false;
    v->needShowIcon = false;
    // The flags changed above are picked up by this Refresh. Without the 3D preview the picture
    // falls back to the offer icon, and the separate icon is switched off.
    v->Refresh();
    EXPECT_EQ(v->_texture->mainTexture()->name, v->Item()->OfferIcon());
    EXPECT_FALSE(v->_icon->gameObject()->activeSelf());
}

TEST_F(ProgressScreens, LevelUpWindowShowsOnlyObtainedRewardsAndReusesItsViews) {
    std::vector<std::string> sounds;
    int closed = 0;
    PlayerLevelUpWindow::AddClosedHandler([&] { ++closed; });
    // reaching level 1 shows nothing, but makes the window
    PlayerLevelUpWindow::Show(1, {Ref(kGems, 1)});
    ASSERT_NE(PlayerLevelUpWindow::Instance(), nullptr);
    EXPECT_FALSE(PlayerLevelUpWindow::IsShown());

    PlayerLevelUpWindow::Show(3, {Ref(kGems, 2), Ref(1004, 0), Ref(kCoins, 5)});
    auto* w = PlayerLevelUpWindow::Instance();
    EXPECT_TRUE(PlayerLevelUpWindow::IsShown());
    // Views are made for the rewards that remain after filtering and keep their order: gems first,
    // then coins.
    ASSERT_EQ(w->RewardViews().size(), 2u);  // the card reward of 0 is not shown
    EXPECT_EQ(w->RewardViews()[0]->Reference()->Id(), kGems);
    EXPECT_EQ(w->RewardViews()[1]->Reference()->Id(), kCoins);
    ASSERT_EQ(w->RewardViews()[1]->_itemCountLabels.size(), 1u);
    ASSERT_NE(w->RewardViews()[1]->_itemCountLabels[0].Get(), nullptr);
    EXPECT_EQ(w->RewardViews()[1]->_itemCountLabels[0]->text(), "5");
    ASSERT_NE(w->rewardView.Get(), nullptr);
    // The view that serves as the pattern for the others stays hidden and is not among the reward
    // views.
    EXPECT_FALSE(w->rewardView->gameObject()->activeSelf());
    // the template's grid lays the reward views out
    ASSERT_NE(w->gridContent.Get(), nullptr);
    for (const auto& v : w->RewardViews()) EXPECT_EQ(v->transform()->parent(), w->gridContent->transform());
    Engine::Transform* close = w->transform()->Find("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->gameObject()->GetComponent<Gui::Button>(), nullptr);
    close->gameObject()->GetComponent<Gui::Button>()->Click();
    EXPECT_FALSE(PlayerLevelUpWindow::IsShown());
    EXPECT_EQ(closed, 1);
    // A click that reached no handler would leave this line in the log.
    EXPECT_FALSE(tw.HasLineContaining("nothing answers"));

    PlayerLevelUpWindow::Show(4, {Ref(kGems, 1)});
    EXPECT_EQ(PlayerLevelUpWindow::Instance(), w);
    // One reward this time, but both earlier views are kept: the first is used again and the
    // second only hidden. Code that walks RewardViews() must therefore look at the active flag.
    ASSERT_EQ(w->RewardViews().size(), 2u);
    EXPECT_TRUE(w->RewardViews()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w->RewardViews()[1]->gameObject()->activeSelf());
}

TEST_F(ProgressScreens, CardDistributionOverSeveralBatches) {
    EXPECT_FALSE(DistributeCardsWindow::TryShow());
    EXPECT_EQ(DistributeCardsWindow::Instance(), nullptr);  // nothing made without a batch

    constexpr int32_t kArcher = 9002;
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
    ASSERT_TRUE(Inv().Obtain(Ref(kArcher), nullptr, ItemObtainSource::OpenChest));
    // Bomber needs only 4 more cards to its top level.
    const int32_t need = Cat(kCat)->CardsToMaxLevel();
    ASSERT_GT(need, 4);
    // Gives all but 4 of the cards to the top level. The check above keeps the amount positive.
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, need - 4, kCat), nullptr, ItemObtainSource::OpenChest));
    ASSERT_EQ(Cat(kCat)->CardsToMaxLevel(), 4);
    // Three separate batches, 18 vacant cards in all. The window offers them one at a time: 5,
    // then 3, then 10.
    for (int32_t batch : {5, 3, 10}) ASSERT_TRUE(Inv().Obtain(Ref(1004, batch), nullptr, ItemObtainSource::LevelUp));
    Localisation::Localization::Set("English", "key_0322", "Give them to {0}?");

    int closed = 0;
    ASSERT_TRUE(DistributeCardsWindow::TryShow([&] { ++closed; }));
    auto* w = DistributeCardsWindow::Instance();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rectsToUpdateAnchors.size(), 2u);
    for (const auto& r : w->rectsToUpdateAnchors) EXPECT_NE(r.Get(), nullptr);
    EXPECT_EQ(w->cardsCountlabel->text(), "5");
    ASSERT_EQ(w->ListedCats().size(), 2u);

    // Everything goes through the template's own grid cells and buttons.
    auto press = [&](const std::string& path) {
        Engine::Transform* t = w->transform()->Find(path);
        Gui::Button* b = t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
        // A failed ASSERT leaves only this lambda, not the test, so the path is printed to show
        // which step went wrong.
        ASSERT_NE(b, nullptr) << path;
        b->Click();
        EXPECT_FALSE(tw.HasLineContaining("nothing answers")) << path;
    };
    auto gridCats = [&] {
        std::vector<int32_t> ids;
        auto* grid = dynamic_cast<Lobby::CatsGalleryWrapGrid*>(w->wrapGrid.Get());
        // A grid of another type gives an empty list, which fails the caller's comparison instead
        // of crashing.
        if (!grid) return ids;
        for (auto* cell : grid->Cells()) {
            EXPECT_TRUE(cell->inDistrubute);
            ids.push_back(cell->Cat()->Id());
        }
        return ids;
    };
    // Clicks the cell of the given cat, which opens the confirm dialog and hands out nothing yet.
    // If no cell shows that cat, the test is marked as failed.
    auto pick = [&](int32_t catId) {
        auto* grid = dynamic_cast<Lobby::CatsGalleryWrapGrid*>(w->wrapGrid.Get());
        ASSERT_NE(grid, nullptr);
        for (auto* cell : grid->Cells()) {
            if (cell->Cat()->Id() != catId) continue;
            cell->GetComponent<Gui::Button>()->Click();
            EXPECT_TRUE(w->confirmDialogObj->activeSelf());
            return;
        }
        ADD_FAILURE() << "no cell shows cat " << catId;
    };
    // Picks a cat and confirms, leaving the result panel open. The caller presses Result/Close to
    // move on to the next batch.
    auto give = [&](int32_t catId) {
        pick(catId);
        press("Confirm/Ok");
        EXPECT_TRUE(w->obtainCardsWindowObj->activeSelf());
    };
    EXPECT_EQ(gridCats(), (std::vector<int32_t>{kCat, kArcher}));
    const int32_t archerCards = Cat(kArcher)->Cards();
    // The whole first batch of 5 goes to Archer, leaving 18 - 5 = 13 vacant cards.
    give(kArcher);
    EXPECT_EQ(Cat(kArcher)->Cards(), archerCards + 5);
    EXPECT_EQ(w->cardsCount->text(), "x5");
    EXPECT_EQ(Count(1004), 13);
    press("Result/Close");  // the next batch
    EXPECT_TRUE(DistributeCardsWindow::IsOpen());
    EXPECT_EQ(w->cardsCountlabel->text(), "3");
    EXPECT_FALSE(w->obtainCardsWindowObj->activeSelf());

    pick(kArcher);
    // Cancelling uses up no cards: the batch of 3 is still there to be given right after.
    press("Confirm/Cancel");
    EXPECT_FALSE(w->confirmDialogObj->activeSelf());
    give(kArcher);
    press("Result/Close");
    EXPECT_EQ(w->cardsCountlabel->text(), "10");

    // Bomber can use 4 of the 10: the other 6 stay vacant, queued as a batch of their own.
    const int32_t bomberCards = Cat(kCat)->Cards();
    give(kCat);
    EXPECT_EQ(Cat(kCat)->Cards(), bomberCards + 4);
    EXPECT_EQ(w->cardsCount->text(), "x4");
    // 18 - 5 - 3 leaves 10, and Bomber takes 4 of them.
    EXPECT_EQ(Count(1004), 6);
    EXPECT_EQ(Items().CardBatches(), (std::vector<int32_t>{6}));
    press("Result/Close");
    EXPECT_EQ(w->cardsCountlabel->text(), "6");
    ASSERT_EQ(w->ListedCats().size(), 1u);  // Bomber has all the cards it can use
    EXPECT_EQ(w->ListedCats()[0]->Id(), kArcher);
    EXPECT_EQ(gridCats(), (std::vector<int32_t>{kArcher}));
    give(kArcher);
    press("Result/Close");
    EXPECT_FALSE(DistributeCardsWindow::IsOpen());
    // The closed handler runs once for the whole session, not once per batch.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count(1004), 0);
    EXPECT_TRUE(Items().CardBatches().empty());
}

TEST_F(ProgressScreens, CardDistributionRefusesABatchThatIsNotHeld) {
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
    ASSERT_TRUE(Inv().Obtain(Ref(1004, 5), nullptr, ItemObtainSource::LevelUp));
    int closed = 0;
    ASSERT_TRUE(DistributeCardsWindow::TryShow([&] { ++closed; }));
    auto* w = DistributeCardsWindow::Instance();
    // Takes the cards out of the inventory while the window still shows its batch, so the
    // confirmation below has nothing to hand out.
    ASSERT_TRUE(Inv().Spend(Ref(1004, 5), ItemSpendReason::None));  // spent elsewhere meanwhile
    const int32_t cards = Cat(kCat)->Cards();
    // Calls the window's methods directly, since this test is about the refusal and not about the
    // buttons.
    w->SelectCat(Cat(kCat));
    w->ConfirmOkClick();
    // The text has to match the logged message letter for letter.
    EXPECT_TRUE(tw.HasLineContaining("вакантные карточки которых нет"));
    EXPECT_EQ(Cat(kCat)->Cards(), cards);
    EXPECT_FALSE(DistributeCardsWindow::IsOpen());
    // A refusal closes the window and still runs the closed handler, so a caller waiting for it is
    // not left hanging.
    EXPECT_EQ(closed, 1);
}
