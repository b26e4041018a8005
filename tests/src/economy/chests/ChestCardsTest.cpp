/*
 * Checks the card area of the chest reward window on an object tree built by hand. The fixture
 * wires one card for each reward kind into a shared area and gives the player a cat. A test then
 * calls StartCard with an item and a remaining count, and reads back the chosen card, its steps,
 * its labels and whether the area is still animating. The inventory or currency must already hold
 * the chest's content before StartCard where starting values matter, because those are worked out
 * backwards from what is owned now. Skip brings a running card to its end state at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../progress/InventoryFixture.h"
#include "economy/chests/ChestCatCardRewardElementUI.h"
#include "economy/chests/ChestCurrencyRewardElementUI.h"
#include "economy/chests/ChestNewCatRewardElementUI.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "progress/data/EnumText.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/ItemTypeRegistry.h"
#include "visuals/ColorsStorage.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepTextCounter.h"

using namespace Quillory;
using Engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// The object is switched off before the card is added, so a card starts hidden and becomes active
// only when StartCard picks it. Its step group sits on a child and starts empty, which lets a test
// count the steps a reward adds.
template <class T>
T* WithGroup(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    go->SetActive(false);
    T* card = go->AddComponent<T>();
    card->rewardGroup = Engine::Ref<UI::IndicationStepGroup>(Child(go, "Steps")->AddComponent<UI::IndicationStepGroup>());
    return card;
}

class ChestCardsTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        GameObject* root = Child(nullptr, "RewardWindow");
        area = root->AddComponent<ChestRewardElementUI>();
        area->itemsRemainingLabel = Engine::Ref<Gui::Label>(Child(root, "Remaining")->AddComponent<Gui::Label>());
        cat = WithGroup<ChestCatCardRewardElementUI>(root, "CatCard");
        GameObject* barObject = Child(cat->gameObject(), "Bar");
        cat->indicationProgressBar =
            Engine::Ref<UI::IndicationStepProgressBar>(barObject->AddComponent<UI::IndicationStepProgressBar>());
        cat->indicationProgressBar->delay = 0.0f;
        cat->upgradeAvailableContainer = Engine::Ref<GameObject>(Child(cat->gameObject(), "Upgrade"));
        // A step that completes as soon as it plays.
        cat->indicationInfoTweener =
            Engine::Ref<UI::IndicationStepAbstract>(Child(cat->gameObject(), "Info")->AddComponent<UI::IndicationStepGroup>());
        currency = WithGroup<ChestCurrencyRewardElementUI>(root, "CurrencyCard");
        GameObject* owned = Child(currency->gameObject(), "Owned");
        currency->indicationTextCurrency =
            Engine::Ref<UI::IndicationStepTextCounter>(owned->AddComponent<UI::IndicationStepTextCounter>());
        currency->indicationTextCurrency->countLabel = Engine::Ref<Gui::Label>(owned->AddComponent<Gui::Label>());
        newCat = WithGroup<ChestNewCatRewardElementUI>(root, "NewCatCard");
        plain = WithGroup<RewardElementUI>(root, "Card");
        // The area gets its cards as base-class references. Clearing one of them makes CardFor
        // fall back to rewardView, which the first test relies on.
        area->catCardView = Engine::Ref<RewardElementUI>(cat);
        area->currencyView = Engine::Ref<RewardElementUI>(currency);
        area->newCatView = Engine::Ref<RewardElementUI>(newCat);
        area->rewardView = Engine::Ref<RewardElementUI>(plain);
        ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
    }
    // The cat holds `held` cards, `count` of them from the chest.
    ItemParamsPtr CardsReward(int32_t held, int32_t count) {
        // The inventory receives the full held amount while the returned item carries only the
        // chest's share, so the count before the chest is held minus count. EXPECT is used because
        // a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Inv().Obtain(Ref(kCards, held, kCat), nullptr, ItemObtainSource::OpenChest));
        return Ref(kCards, count, kCat);
    }

    ChestRewardElementUI* area = nullptr;
    ChestCatCardRewardElementUI* cat = nullptr;
    ChestCurrencyRewardElementUI* currency = nullptr;
    ChestNewCatRewardElementUI* newCat = nullptr;
    RewardElementUI* plain = nullptr;
};

TEST_F(ChestCardsTest, EachRewardGetsTheCardOfItsKind) {
    struct Case {
        ItemParamsPtr item;
        RewardElementUI* card;
    };
    for (const Case& c : {Case{Ref(kCards, 3, kCat), cat}, Case{Ref(kCoins, 35), currency}, Case{Ref(kCat), newCat},
                          Case{Ref(kChest), plain}}) {
        area->StartCard(c.item, 1);
        EXPECT_EQ(area->CurrentCard(), c.card) << c.item->Id();
        EXPECT_TRUE(c.card->gameObject()->activeSelf());
        // The casts give the braced list a single element type; with mixed pointer types the loop
        // would not compile.
        for (RewardElementUI* other : {static_cast<RewardElementUI*>(cat), static_cast<RewardElementUI*>(currency),
                                       static_cast<RewardElementUI*>(newCat), plain}) {
            if (other != c.card) {
                EXPECT_FALSE(other->gameObject()->activeSelf()) << c.item->Id();
            }
        }
        // Ends this card before the next case, since a card with steps would still be animating
        // when the next StartCard comes.
        area->Skip();
        EXPECT_FALSE(area->IsAnimating());
    }
    // Without a card of the kind the plain card shows it.
    area->currencyView = Engine::Ref<RewardElementUI>();
    EXPECT_EQ(area->CardFor(Ref(kCoins, 1)), plain);
}

TEST_F(ChestCardsTest, TheUpgradeLookFollowsTheCardsBeforeAndAfterTheChest) {
    // Level 1 needs 10 cards.
    struct Case {
        int32_t held, count;
        bool lookAtStart, lookAtEnd;
        size_t steps;
    };
    // With 12 held and 2 from the chest there were 10 before, enough for the upgrade, so the look
    // is there from the start and the bar is the only step. With 10 held and 4 from the chest
    // there were 6 before, so the look arrives at the end through a second step. With 5 and 5 the
    // count goes from 0 to 5 and the look never shows.
    for (const Case c : {Case{12, 2, true, true, 1}, Case{10, 4, false, true, 2}, Case{5, 5, false, false, 1}}) {
        // Cards of an earlier case would otherwise add up: 12 and then 10 would make 22. Clearing
        // the slots also removes the cat, so it is obtained again.
        ProgressSlotRegistry::ClearAllSlots();
        ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
        area->StartCard(CardsReward(c.held, c.count), 0);
        EXPECT_EQ(cat->UpgradeLookShown(), c.lookAtStart) << c.held;
        EXPECT_EQ(cat->rewardGroup->indicationSteps.size(), c.steps) << c.held;
        EXPECT_TRUE(area->IsAnimating());  // the bar fills over frames
        area->Skip();
        EXPECT_FALSE(area->IsAnimating());
        EXPECT_EQ(cat->UpgradeLookShown(), c.lookAtEnd) << c.held;
        EXPECT_EQ(cat->upgradeAvailableContainer->activeSelf(), c.lookAtEnd) << c.held;
    }
}

TEST_F(ChestCardsTest, ACurrencyCountsUpFromWhatWasOwnedBeforeTheChest) {
    Currency().SetCurrency(kCoins, 135);  // the chest's 35 coins are already applied
    area->StartCard(Ref(kCoins, 35), 2);
    EXPECT_EQ(area->itemsRemainingLabel->text(), "2");
    EXPECT_EQ(currency->rewardGroup->indicationSteps.size(), 1u);
    // The label starts at 135 owned minus 35 from the chest, which is 100.
    EXPECT_EQ(currency->indicationTextCurrency->countLabel->text(), "100");
    // The counter runs over frames; a skip lands it on what is owned now.
    area->Skip();
    EXPECT_EQ(currency->indicationTextCurrency->countLabel->text(), "135");
    EXPECT_FALSE(area->IsAnimating());
}

TEST_F(ChestCardsTest, ACardWithoutStepsEndsAtOnceAndOneWithStepsEndsWhenTheyHave) {
    area->StartCard(Ref(kCat), 0);  // the new cat card has no steps here
    EXPECT_FALSE(area->IsAnimating());
    Currency().SetCurrency(kGems, 5);
    area->StartCard(Ref(kGems, 5), 0);
    EXPECT_TRUE(area->IsAnimating());
    // No Skip here: the counter has to run from 0 to 5 and end by itself within 120 steps.
    EXPECT_TRUE(tw.StepUntil([this] { return !area->IsAnimating(); }, 120));
    EXPECT_EQ(currency->indicationTextCurrency->countLabel->text(), "5");
}

}  // namespace

namespace {

TEST_F(ChestCardsTest, TheFaceDownCardTakesTheColourOfTheRewardsRarity) {
    auto storage = std::make_shared<ColorsStorage>();
    storage->Build(Engine::Json::parse(R"({"colorsList": [{"name": "Rarity", "colorEntries": [
        {"name": "Common", "color": [0.5, 0.5, 0.5, 1]}, {"name": "Rare", "color": [0, 0, 1, 1]},
        {"name": "Epic", "color": [1, 0, 1, 1]}, {"name": "Legendary", "color": [1, 1, 0, 1]}]}]})"));
    // The expected colours are read through the static GetColor, so the storage has to be in the
    // world's statics before the first lookup.
    Engine::World::Current().Statics<ColorsStorage>().instance = storage;
    GameObject* face = Child(area->gameObject(), "FaceDown");
    auto* widget = face->AddComponent<Gui::Widget>();
    area->unknownRewardObject = Engine::Ref<GameObject>(face);

    // Coins have no rarity: they show as common.
    area->StartCard(Ref(kCoins, 10), 1);
    EXPECT_EQ(widget->color(), ColorsStorage::GetColor("Rarity/Common"));
    area->Skip();
    // This local item hides the fixture's card of the same name for the rest of the test.
    auto cat = ItemTypeRegistry::CreateItem(*Ref(kCat));
    ASSERT_NE(cat, nullptr);
    area->StartCard(Ref(kCat), 0);
    // An item with rarity None is expected to look common, just like the coins above, so the check
    // holds whatever rarity the item data gives this cat.
    const ItemRarity rarity = cat->Rarity() == ItemRarity::None ? ItemRarity::Common : cat->Rarity();
    EXPECT_EQ(widget->color(), ColorsStorage::GetColor("Rarity/" + EnumText::Name(rarity))) << EnumText::Name(rarity);
    EXPECT_FALSE(face->activeSelf()) << "the card itself shows";
}

}  // namespace
