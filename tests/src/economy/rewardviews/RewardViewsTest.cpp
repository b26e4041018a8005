/*
 * Checks the views that present rewards: the claimable grid, the large card shown for a single
 * reward, and the small summary row. The widgets are assembled in code instead of being loaded
 * from prefabs. For the grid, entries go in through SetRewards, clicks on cells go through the
 * view to the giver, and claimed keys come back through a handler. For the card, the inventory
 * already holds the reward when Show is called, so the progress before it has to be worked back
 * from the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../progress/InventoryFixture.h"
#include "economy/rewardviews/ChestSmallRewardElementUI.h"
#include "economy/rewardviews/RewardCell.h"
#include "economy/rewardviews/RewardElementUI.h"
#include "economy/rewardviews/RewardsView.h"
#include "economy/rewardviews/RewardsWrapGrid.h"
#include "economy/rewardviews/RewardsWrapGridRow.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"
#include "progress/inventory/RewardGiver.h"
#include "ui/widgets/ProgressBarContainer.h"

using namespace Quillory;
using Engine::GameObject;

namespace {

// A null parent makes a root object.
GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

class RewardViewsTest : public InventoryFixture {
protected:
    // A rewards view over a vertical grid whose rows hold three cells each.
    RewardsView* MakeView() {
        GameObject* root = Child(nullptr, "Rewards");
        // The root stays inactive while its components are added and wired, and is switched on
        // only once their references are set.
        root->SetActive(false);
        auto* panel = root->AddComponent<Gui::Panel>();
        panel->SetClipping(Gui::Clipping::SoftClip);
        panel->SetBaseClipRegion(glm::vec4(0, 0, 300, 500));
        auto* scroll = root->AddComponent<Gui::ScrollView>();
        scroll->movement = Gui::ScrollView::Movement::Vertical;
        GameObject* gridObject = Child(root, "Grid");
        gridObject->AddComponent<Gui::WrapContent>()->itemSize = 100;
        auto* grid = gridObject->AddComponent<RewardsWrapGrid>();
        grid->scrollView = Engine::Ref<Gui::ScrollView>(scroll);
        // The grid has four row views, more than the two rows that five entries fill, so some rows
        // stay without content.
        grid->itemsCount = 4;
        grid->viewFactory = [](Engine::Transform* parent) {
            GameObject* row = GameObject::Create("Row", parent);
            // A row is as wide as the clip region, 300, and as high as the grid's itemSize, 100.
            row->AddComponent<Gui::Widget>()->SetDimensions(300, 100);
            auto* r = row->AddComponent<RewardsWrapGridRow>();
            r->firstCell = Engine::Ref<RewardCell>(MakeCell(row));
            // The factory ignores its argument and adds the new cell to the row it captured. The
            // first cell exists already, so the factory supplies the further ones.
            r->cellFactory = [row](GameObject*) { return MakeCell(row)->gameObject(); };
            return row;
        };
        GameObject* baseRowObject = Child(root, "BaseRow");
        auto* baseRow = baseRowObject->AddComponent<RewardsWrapGridRow>();
        baseRowObject->SetActive(false);
        auto* view = root->AddComponent<RewardsView>();
        view->wrapGrid = Engine::Ref<RewardsWrapGrid>(grid);
        view->wrapGridBaseRow = Engine::Ref<RewardsWrapGridRow>(baseRow);
        view->_itemObtainSource = ItemObtainSource::TrophyRoad;
        root->SetActive(true);
        // Records keys in the order they are claimed, which lets a test see both what was claimed
        // and how often.
        view->AddRewardClaimedHandler([this](const RewardViewEntryPtr& e) { claimed.push_back(e->Key); });
        grid_ = grid;
        return view;
    }
    static RewardCell* MakeCell(GameObject* row) {
        GameObject* cell = Child(row, "Cell");
        auto* c = cell->AddComponent<RewardCell>();
        c->_holder = Engine::Ref<GameObject>(Child(cell, "Holder"));
        c->_lockContainer = Engine::Ref<GameObject>(Child(cell, "Lock"));
        c->_issuedContainer = Engine::Ref<GameObject>(Child(cell, "Issued"));
        return c;
    }
    // The shown cells of the grid's rows, in content order.
    std::vector<RewardCell*> ShownCells() {
        std::vector<RewardCell*> out;
        // Inactive rows and cells are skipped because the grid keeps views it has no content for.
        // The cast holds because the viewFactory in MakeView puts a RewardsWrapGridRow on every
        // row. MakeView has to run first, since it sets grid_.
        for (auto* item : grid_->Views()) {
            if (!item->gameObject()->activeSelf()) continue;
            for (const auto& c : static_cast<RewardsWrapGridRow*>(item)->cells) {
                if (c && c->gameObject()->activeSelf()) out.push_back(c.Get());
            }
        }
        return out;
    }
    // Finds a cell by the key of the entry it shows now, and returns null when no shown cell has
    // that key. Tests call it anew for each access instead of keeping the pointer.
    RewardCell* CellOf(int32_t key) {
        for (auto* c : ShownCells()) {
            if (c->Entry() && c->Entry()->Key == key) return c;
        }
        return nullptr;
    }

    RewardsWrapGrid* grid_ = nullptr;
    std::vector<int32_t> claimed;
};

TEST_F(RewardViewsTest, OnlyAClaimableEntryIsGivenMarkedIssuedAndReported) {
    RewardsView* view = MakeView();
    int notices = 0;
    // Stands in for the confirmation window and counts how often the giver asks for it.
    RewardGiver::GetHooks().showConfirmation = [&notices](const std::string&, const std::string&, const std::string&) {
        ++notices;
    };
    // Cards of no cat can never be added: the giver refuses them.
    std::vector<RewardViewEntryPtr> entries{
        std::make_shared<RewardViewEntry>(1, Ref(kCoins, 35)),
        std::make_shared<RewardViewEntry>(2, Ref(kCoins, 10), true, false, false),
        std::make_shared<RewardViewEntry>(3, Ref(kCoins, 20), false, true, false),
        std::make_shared<RewardViewEntry>(4, Ref(kCoins, 40), false, false, true),
        std::make_shared<RewardViewEntry>(5, Ref(kCards, 5, 0)),
    };
    // Entries 2, 3 and 4 set one flag each, and each flag alone is enough to stop the claim.
    // Entries 1 and 5 set none, so both reach the giver, but 5 is refused there because its cards
    // have owner 0.
    view->SetRewards(entries, false);
    ASSERT_EQ(ShownCells().size(), 5u);  // two rows: three cells and two
    for (int32_t key = 1; key <= 5; ++key) {
        ASSERT_NE(CellOf(key), nullptr) << key;
        CellOf(key)->U_Click();
        CellOf(key)->U_Click();  // a second tap of the same entry gives nothing more
    }
    EXPECT_EQ(claimed, std::vector<int32_t>{1});
    // Only entry 1 has paid, and only once: 35, not 70 from the two taps, and nothing from the 10,
    // 20 and 40 of the flagged entries.
    EXPECT_EQ(Count(kCoins), 35);
    EXPECT_TRUE(entries[0]->issued);
    EXPECT_TRUE(CellOf(1)->_issuedContainer->activeSelf());
    // A refused entry must stay unissued. It can then be tried again, which is why its two taps
    // give two notices.
    EXPECT_FALSE(entries[4]->issued);
    EXPECT_EQ(notices, 2);  // each tap on the refused entry shows the notice again
    // The lock shows only on a locked entry not yet issued.
    EXPECT_TRUE(CellOf(3)->_lockContainer->activeSelf());
    EXPECT_FALSE(CellOf(2)->_lockContainer->activeSelf());
    // A null entry is a valid argument and counts as not claimable.
    EXPECT_FALSE(RewardsView::IsClaimable(nullptr));
}

TEST_F(RewardViewsTest, AReadOnlyGridClaimsNothing) {
    RewardsView* view = MakeView();
    std::vector<RewardViewEntryPtr> entries{std::make_shared<RewardViewEntry>(1, Ref(kCoins, 35)),
                                            std::make_shared<RewardViewEntry>(2, Ref(kGems, 5))};
    view->SetRewards(entries, true);
    EXPECT_TRUE(grid_->readOnly);
    for (auto* cell : ShownCells()) cell->U_Click();
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(Count(kCoins), 0);
    // SetRewards copies its read-only argument to the grid and to the entries themselves.
    // IsClaimable does not take that mark into account, so the refusal of the click has to come
    // from a separate check.
    EXPECT_TRUE(entries[0]->readOnly && entries[1]->readOnly);
    EXPECT_TRUE(RewardsView::IsClaimable(entries[0]));  // claimable, but the grid is read-only
}

TEST_F(RewardViewsTest, ARowObjectWithoutARowIsReported) {
    GameObject* root = Child(nullptr, "Grid");
    root->SetActive(false);
    root->AddComponent<Gui::WrapContent>()->itemSize = 100;
    auto* grid = root->AddComponent<RewardsWrapGrid>();
    grid->itemsCount = 1;
    grid->viewFactory = [](Engine::Transform* parent) { return GameObject::Create("NotARow", parent); };
    root->SetActive(true);
    // The content is empty, so the message comes from building the single row view, not from
    // filling its cells.
    grid->SetContent(std::vector<std::vector<RewardViewEntryPtr>>{});
    EXPECT_TRUE(tw.HasLineContaining("ItemsWrapGridRow == null"));
}

class RewardElementTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        GameObject* root = Child(nullptr, "Card");
        element = root->AddComponent<RewardElementUI>();
        group = Child(root, "Group")->AddComponent<UI::IndicationStepGroup>();
        element->rewardGroup = Engine::Ref<UI::IndicationStepGroup>(group);
        GameObject* barObject = Child(root, "Bar");
        auto* container = barObject->AddComponent<UI::ProgressBarContainer>();
        bar = barObject->AddComponent<UI::IndicationStepProgressBar>();
        bar->progressBar = Engine::Ref<UI::ProgressBarContainer>(container);
        // Without a delay the bar's step does not hold back the group's completion, so the test
        // needs no world steps.
        bar->delay = 0.0f;
        element->indicationProgressBar = Engine::Ref<UI::IndicationStepProgressBar>(bar);
        element->itemCount = Engine::Ref<Gui::Label>(Child(root, "Count")->AddComponent<Gui::Label>());
        element->itemName = Engine::Ref<Gui::Label>(Child(root, "Name")->AddComponent<Gui::Label>());
        element->itemTexture = Engine::Ref<Gui::UITexture>(Child(root, "Texture")->AddComponent<Gui::UITexture>());
        element->upgradeAvailable = Engine::Ref<GameObject>(Child(root, "Upgrade"));
        element->upgradeCurrentlyAvailable = Engine::Ref<GameObject>(Child(root, "UpgradeNow"));
        element->newCatAvailable = Engine::Ref<GameObject>(Child(root, "NewCat"));
        // Counts completions over the life of the fixture; a test that shows several rewards
        // either resets the counter or expects the running total.
        group->Completed.Add([this] { ++completed; }).Detach();
    }
    // The cat owns `held` cards after a reward of `count` of them.
    ItemParamsPtr Cards(int32_t held, int32_t count) {
        // The cat is granted before its cards, because cards belong to an owner. Both grants
        // happen before Show, so the inventory is in its state after the reward, and `count` only
        // tells how much of it is new.
        EXPECT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
        EXPECT_TRUE(Inv().Obtain(Ref(kCards, held, kCat), nullptr, ItemObtainSource::OpenChest));
        return Ref(kCards, count, kCat);
    }

    RewardElementUI* element = nullptr;
    UI::IndicationStepGroup* group = nullptr;
    UI::IndicationStepProgressBar* bar = nullptr;
    int completed = 0;
};

TEST_F(RewardElementTest, CardProgressFromBeforeToAfterTheReward) {
    // Level 1 needs 10 cards.
    struct Case {
        int32_t held, count;
        bool upgradeShown, crossed;
    };
    // The count before the reward is held minus count. Holding 10 after gaining 5 means going from
    // 5 to 10, which crosses the threshold. Holding 12 after gaining 2 means there were 10
    // already, so the upgrade mark shows from the start and nothing is crossed. Going from 0 to 4
    // does neither.
    for (const Case c : {Case{10, 5, false, true}, Case{12, 2, true, false}, Case{4, 4, false, false}}) {
        // Empties the inventory slots, so that `held` is the whole card count of this pass and not
        // an addition to the last one.
        ProgressSlotRegistry::ClearAllSlots();
        completed = 0;
        element->Show(Cards(c.held, c.count));
        EXPECT_EQ(element->upgradeAvailable->activeSelf(), c.upgradeShown) << c.held;
        EXPECT_EQ(bar->thresholdCrossed, c.crossed) << c.held;
        EXPECT_TRUE(bar->gameObject()->activeSelf());
        // The same card is reused for the three passes, so Show has to clear the steps of the
        // previous reward before it adds the bar.
        ASSERT_EQ(group->indicationSteps.size(), 1u);  // the bar alone, never stacked from earlier cards
        EXPECT_EQ(element->itemCount->text(), "X" + std::to_string(c.count));
        EXPECT_EQ(element->PlayedState(), RewardElementUI::kShowCommonReward);
        // No clip to wait for: the steps run and complete the group.
        group->Complete();
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(RewardElementTest, ACatIsTheBigRewardWithoutACountAndOtherItemsHaveNoBar) {
    element->Show(Ref(kCat));
    EXPECT_EQ(element->PlayedState(), RewardElementUI::kShowBigReward);
    EXPECT_FALSE(element->itemCount->gameObject()->activeSelf());
    EXPECT_TRUE(element->newCatAvailable->activeSelf());
    // With an empty group nothing else would signal the end, and a caller waiting for Completed
    // would be stuck.
    EXPECT_EQ(completed, 1);  // no steps: the completion is raised at once

    // Shown on the card that just displayed a cat, so Show must bring the count label back and
    // hide the new-cat mark.
    element->Show(Ref(kCoins, 35));
    EXPECT_EQ(element->PlayedState(), RewardElementUI::kShowCommonReward);
    EXPECT_TRUE(element->itemCount->gameObject()->activeSelf());
    EXPECT_EQ(element->itemCount->text(), "X35");
    EXPECT_FALSE(element->newCatAvailable->activeSelf());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(element->upgradeAvailable->activeSelf());
    EXPECT_TRUE(group->indicationSteps.empty());
    // The total after two rewards, one completion for each Show.
    EXPECT_EQ(completed, 2);
}

TEST_F(RewardElementTest, SummaryRowsShowCurrenciesApartAndANewCatAsNew) {
    GameObject* row = Child(nullptr, "Row");
    auto* small = row->AddComponent<ChestSmallRewardElementUI>();
    small->currencyContainer = Engine::Ref<GameObject>(Child(row, "Currency"));
    small->rewardTexture = Engine::Ref<Gui::UITexture>(Child(row, "Reward")->AddComponent<Gui::UITexture>());
    small->rewardCountLabel = Engine::Ref<Gui::Label>(Child(row, "Count")->AddComponent<Gui::Label>());
    // Sets the text for the current language, so the label check does not depend on translation
    // files.
    Localisation::Localization::Set(Localisation::Localization::Language(), ChestSmallRewardElementUI::kNewCatKey, "New!");
    small->Setup(Ref(kCoins, 35));
    EXPECT_TRUE(small->currencyContainer->activeSelf());
    EXPECT_FALSE(small->rewardTexture->gameObject()->activeSelf());
    EXPECT_EQ(small->rewardCountLabel->text(), "X35");
    // The same row is set up again, so the currency icon of the coins has to be switched off and
    // the texture switched on. A cat shows the translated text in place of "X1".
    small->Setup(Ref(kCat));
    EXPECT_FALSE(small->currencyContainer->activeSelf());
    EXPECT_TRUE(small->rewardTexture->gameObject()->activeSelf());
    EXPECT_EQ(small->rewardCountLabel->text(), "New!");
}

}  // namespace
