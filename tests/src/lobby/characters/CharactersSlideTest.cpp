/*
 * Checks the lobby's character screens against real progress data: stat texts, the gallery list
 * and its cells, buying a level, the stats panel with its skin arrows, and the ability slots. The
 * tests put a cat into a known state with Own and Give, drive the view or purchase code directly,
 * and compare label texts, item counts and selections. Expected numbers come from the shipped
 * configuration, except for one ability slot that its test rewrites before the panel reads it.
 */
#include <gtest/gtest.h>

#include "CharactersFixture.h"
#include "abilities/AbilitiesManager.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatInfoAbilitiesUI.h"
#include "lobby/characters/CatLevelPurchase.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CatsGalleryWrapGridCell.h"
#include "lobby/characters/CharacterTexts.h"
#include "lobby/characters/CharactersSlideDotController.h"
#include "platform/ui/Label.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/player/MyPlayerInfo.h"

using namespace Quillory;
using namespace Quillory::Lobby;

namespace {

// Coins and experience are counted under owner 0, while cards, rank and level are counted under
// the id of the cat they belong to.
constexpr int32_t kCoins = 1001, kCards = 2004, kRank = 2003, kLevel = 6003, kExperience = 4003;

class CharactersSlide : public CharactersFixture {
  protected:
    // Owns the cat at the level with the cards, rank 1.
    std::shared_ptr<CatItem> Own(const std::string& name, int32_t level, int32_t cards) {
        // The cat goes in with a batch of its own, so the counts below already include whatever
        // obtaining it brought. Only the missing levels are added: with the count at 1, level 10
        // adds 9. A cat already above the level is not lowered, and cards are added to those it
        // has.
        const int32_t id = Id(ItemType::Cat, name);
        Give({Ref(id)});
        std::vector<ItemParamsPtr> more;
        if (int32_t d = level - Count(kLevel, id); d > 0) more.push_back(Ref(kLevel, d, id));
        if (Count(kRank, id) < 1) more.push_back(Ref(kRank, 1, id));
        if (cards > 0) more.push_back(Ref(kCards, cards, id));
        if (!more.empty()) Give(more);
        return Cat(name);
    }
    Gui::Label* AddLabel(Engine::GameObject* parent, const char* name) {
        auto* go = tw.world().CreateGameObject(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<Gui::Label>();
    }
};

TEST(CharacterTexts, StatTextsRoundHalvesToEvenAndShowTheNextLevelsGain) {
    const Gui::Color green{0, 1, 0, 1};
    const struct {
        // Both values are multiplied by the factor before they are shown, so 4.0 with factor 30
        // reads 120. Halves go to the even neighbour in the value as well: 20.5 at the top level
        // reads 20.
        double current, next, factor;
        bool atMax;
        const char* text;
    } cases[] = {
        {20, 22.5, 1, false, "20 [c][00FF00]+2[-][c]"},  // a gain of 2.5 rounds to 2
        {20, 23.5, 1, false, "20 [c][00FF00]+4[-][c]"},  // 3.5 rounds to 4
        {4.0, 4.01, 30, false, "120"},                   // 0.3 rounds to 0: no gain shown
        {100, 101, 1, false, "100 [c][00FF00]+1[-][c]"},
        {100, 100.5, 1, false, "100"},                   // 0.5 rounds to 0
        {20.5, 30, 1, true, "20"},                       // at the top level only the value
        {30, 20, 1, false, "30"},                        // a loss shows no gain
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterTexts::FormatStat(c.current, c.next, c.factor, c.atMax, green), c.text) << c.current << " " << c.next;
    }
    // The colour channels are scaled to 255 and written as hex: 0.5 gives 127.5, which has to come
    // out as 128, hex 80.
    EXPECT_EQ(CharacterTexts::FormatStat(20, 22, 1, false, {1, 0.5f, 0, 1}), "20 [c][FF8000]+2[-][c]");
    // Bars never divide by zero: a missing capacity (top rank, no level row) counts as full.
    EXPECT_FLOAT_EQ(CharacterTexts::Fraction(5, 0), 1.0f);
    // A negative capacity counts as full too. Other results are held between 0 and 1: 30 of 10
    // would be 3 and becomes 1, and -1 of 10 becomes 0.
    EXPECT_FLOAT_EQ(CharacterTexts::Fraction(5, -3), 1.0f);
    EXPECT_FLOAT_EQ(CharacterTexts::Fraction(30, 10), 1.0f);
    EXPECT_FLOAT_EQ(CharacterTexts::Fraction(-1, 10), 0.0f);
    EXPECT_FLOAT_EQ(CharacterTexts::Fraction(5, 20), 0.25f);
}

TEST_F(CharactersSlide, GalleryListsOwnedFirstInConfigurationOrderAndCellsShowTheirState) {
    Own("Rocat", 10, 0);   // the top level
    Own("Bomber", 1, 10);  // enough cards for level 2, no coins
    Player::MyPlayerInfo::SetSelectedCharacter("Bomber");
    const auto list = CatsGalleryUI::OrderedCats();
    // The first six names are copied by iterator below, so a shorter list has to stop the test
    // here.
    ASSERT_GE(list.size(), 6u);
    std::vector<std::string> names;
    for (const auto& c : list) names.push_back(c->Name());
    const std::vector<std::string> head(names.begin(), names.begin() + 6);
    // Rocat was obtained first but stands second, so the owned cats do not follow the order in
    // which they were obtained. The cats not owned come after them.
    EXPECT_EQ(head, (std::vector<std::string>{"Bomber", "Rocat", "Archer", "Damager", "Sam", "Necro"}));
    // The whole list is searched, because these two names must be absent beyond the first six as
    // well.
    for (const auto& n : names) {
        EXPECT_NE(n, "Gunner");
        EXPECT_NE(n, "Tank");
    }

    // Puts the cat into a newly instantiated cell and returns its description. A missing template
    // or component yields a text instead of a null access, so the comparison fails with a readable
    // message.
    auto describe = [&](const std::string& name) {
        Engine::GameObject* go = Instantiate("UI/Lobby/CatsGalleryCell");
        auto* cell = go ? go->GetComponent<CatsGalleryWrapGridCell>() : nullptr;
        if (!cell) return std::string("no cell");
        cell->UpdateContent(Cat(name));
        return cell->Describe();
    };
    // Ready depends on the cards here: Bomber holds the 10 it needs and the player has no coins.
    EXPECT_EQ(describe("Bomber"), "Bomber owned level 1 ready selected");
    EXPECT_EQ(describe("Rocat"), "Rocat owned level 10 max");
    EXPECT_EQ(describe("Archer"), "Archer locked");
    Give({Ref(kCards, 3, Id(ItemType::Cat, "Rocat"))});
    Own("Damager", 2, 5);
    EXPECT_EQ(describe("Damager"), "Damager owned level 2 cards 5/20");

    // The dot counts cards only: Bomber has too few coins but is counted.
    auto* dot = tw.world().CreateGameObject("dot")->AddComponent<CharactersSlideDotController>();
    EXPECT_EQ(Count(kCoins), 0);
    // Rocat has 3 cards but no level left to buy, and Damager has 5 of the 20 it needs, which
    // leaves one cat to count.
    EXPECT_EQ(dot->Upgradable(), 1);
}

TEST_F(CharactersSlide, BuyingALevelSpendsCardsAndCoinsAndGivesExperienceOnlyWhenItSucceeds) {
    auto bomber = Own("Bomber", 1, 10);
    const int32_t id = bomber->Id();
    // The result is dropped on purpose: the call moves the cursor past events queued by the setup.
    // The same is done after later gifts, so that the events read next belong to the purchase.
    NewAnalyticsEvents();
    // Short of one coin: nothing changes, no experience, no event.
    Give({Ref(kCoins, 49)});
    // Experience is compared with this starting count, so the test does not depend on what a new
    // player holds.
    const int32_t experience = Count(kExperience);
    NewAnalyticsEvents();
    EXPECT_FALSE(CatLevelPurchase::Buy(bomber, nullptr, nullptr).bought);
    EXPECT_EQ(Count(kLevel, id), 1);
    EXPECT_EQ(Count(kCards, id), 10);
    EXPECT_EQ(Count(kCoins), 49);
    EXPECT_EQ(Count(kExperience), experience);
    EXPECT_TRUE(NewAnalyticsEvents().empty());

    // This brings the coins to 50, the full price of level 2 along with the 10 cards. Both counts
    // must then fall to 0.
    Give({Ref(kCoins, 1)});
    NewAnalyticsEvents();
    const auto r = CatLevelPurchase::Buy(bomber, nullptr, nullptr);
    ASSERT_TRUE(r.bought);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(Count(kLevel, id), 2);
    EXPECT_EQ(Count(kCards, id), 0);
    EXPECT_EQ(Count(kCoins), 0);
    EXPECT_EQ(Count(kExperience), experience + 20);
    EXPECT_EQ(r.experience, 20);
    const auto events = NewAnalyticsEvents();
    // This 20 is an analytics event id, unrelated to the 20 experience above. Other events may be
    // queued beside it, so the list is searched and not compared as a whole.
    EXPECT_NE(std::find(events.begin(), events.end(), 20), events.end());

    // At the experience cap the level is still bought, without experience.
    Give({Ref(kCards, 20, id), Ref(kCoins, 200)});
    // The cap is read from the item itself, and the gift below fills exactly the remaining gap.
    // The check between them makes sure that this gap is positive.
    const int32_t cap = Ref(kExperience, 1)->Item()->MaxCount();
    ASSERT_GT(cap, Count(kExperience));
    Give({Ref(kExperience, cap - Count(kExperience))});
    const auto capped = CatLevelPurchase::Buy(bomber, nullptr, nullptr);
    EXPECT_TRUE(capped.bought);
    EXPECT_EQ(capped.experience, 0);
    EXPECT_EQ(Count(kLevel, id), 3);
    EXPECT_EQ(Count(kCoins), 0);
    EXPECT_EQ(Count(kExperience), cap);
}

TEST_F(CharactersSlide, PanelShowsStatsWithTheNextLevelsGainAndCyclesSkinsByAbsoluteIndex) {
    auto damager = Own("Damager", 1, 0);
    Give({Ref(Id(ItemType::CatSkin, "DamagerAltSkin01")), Ref(Id(ItemType::CatSkin, "DamagerAltSkin02")),
          Ref(Id(ItemType::CatSkin, "ArcherAltSkin01"))});
    auto* go = tw.world().CreateGameObject("panel");
    // The object stays inactive until the labels are assigned, so code that runs on activation
    // finds them in place.
    go->SetActive(false);
    auto* view = go->AddComponent<CatGalleryView>();
    view->damageLabel = AddLabel(go, "damage");
    view->healthLabel = AddLabel(go, "health");
    view->moveSpeedLabel = AddLabel(go, "speed");
    view->levelLabel = AddLabel(go, "level");
    go->SetActive(true);
    int selected = 0;
    CatGalleryView::AddCatSelectedHandler([&](const std::shared_ptr<CatItem>&) { ++selected; }).Detach();

    view->ShowCat(damager);
    // Damager: damage 24 then 25.2 (level 2), health 95 then 99.75, move speed 4.2 both (x30).
    EXPECT_EQ(view->damageLabel->text(), "24 [c][00FF00]+1[-][c]");
    // The gains are 25.2 - 24 = 1.2, shown as 1, and 99.75 - 95 = 4.75, shown as 5. Move speed is
    // 4.2 x 30 = 126 at both levels, so it has no gain text.
    EXPECT_EQ(view->healthLabel->text(), "95 [c][00FF00]+5[-][c]");
    EXPECT_EQ(view->moveSpeedLabel->text(), "126");
    ASSERT_EQ(view->Skins().size(), 2u);  // the Archer skin is not Damager's

    std::vector<std::string> right, left;
    for (int i = 0; i < 3; ++i) {
        view->RightArrowClick();
        right.push_back(Player::MyPlayerInfo::SelectedSkin());
    }
    // Showing the cat again starts the cycle over. Going left from where the right arrow ended
    // would reach the second skin first.
    view->ShowCat(damager);
    for (int i = 0; i < 3; ++i) {
        view->LeftArrowClick();
        left.push_back(Player::MyPlayerInfo::SelectedSkin());
    }
    // Both arrows give the same order. There are three looks, the default and two skins; steps 1,
    // 2, 3 to the right and -1, -2, -3 to the left, taken by absolute value modulo 3, both pick 1,
    // 2, 0. The empty name is the default look.
    const std::vector<std::string> expected{"DamagerAltSkin01", "DamagerAltSkin02", ""};
    EXPECT_EQ(right, expected);
    EXPECT_EQ(left, expected);

    view->LeftArrowClick();  // the first skin on show
    view->SelectButtonClick();
    EXPECT_EQ(Player::MyPlayerInfo::SelectedCharacter(), "Damager");
    EXPECT_EQ(Player::MyPlayerInfo::CurrentSkin(), "DamagerAltSkin01");
    EXPECT_EQ(selected, 1);
    view->SelectButtonClick();  // the same character and skin: nothing
    EXPECT_EQ(selected, 1);

    // At the top level every stat is the plain value.
    Give({Ref(kLevel, 9, damager->Id())});
    view->Refresh();
    EXPECT_EQ(view->levelLabel->text(), "10");
    EXPECT_EQ(view->damageLabel->text().find("[c]"), std::string::npos) << view->damageLabel->text();
}

TEST_F(CharactersSlide, SlotTableKeepsTheEquippedFirstAndEquipSwapsButtonsUntilClosed) {
    // Archer's first slot offers three abilities for this test.
    auto* table = const_cast<AbilitiesBelongingToCatsConfig*>(RemoteConfigs::AbilitiesConfig<AbilitiesBelongingToCatsConfig>());
    ASSERT_NE(table, nullptr);
    table->parameters["Archer"][1] = {"EmptyAbilities1", "ZirirDrone", "ZirirJump"};
    auto archer = Own("Archer", 1, 0);
    const int32_t e1 = Id(ItemType::Ability, "EmptyAbilities1"), drone = Id(ItemType::Ability, "ZirirDrone"),
                  jump = Id(ItemType::Ability, "ZirirJump");

    auto* go = tw.world().CreateGameObject("slots");
    auto* panel = go->AddComponent<CatInfoAbilitiesUI>();
    panel->containerGO = tw.world().CreateGameObject("container");
    panel->equipButtonGO = tw.world().CreateGameObject("equip");
    panel->abilityNameLabel = AddLabel(go, "name");
    // Each of the three slots gets a row of three buttons, enough for the three abilities offered
    // in the first slot.
    for (auto* row : {&panel->firstSlotButtons, &panel->secondSlotButtons, &panel->thirdSlotButtons}) {
        for (int i = 0; i < 3; ++i) row->emplace_back(tw.world().CreateGameObject("b")->AddComponent<CatInfoAbilityUIButton>());
    }
    // Turns a slot's list into ids with 0 for an empty place, so that order and gaps can be
    // compared together.
    auto ids = [](const CatInfoAbilitiesUI::SlotList& l) {
        std::vector<int32_t> out;
        for (const auto& a : l) out.push_back(a ? a->Id() : 0);
        return out;
    };

    panel->SetCat(archer->Id());  // an empty equipped set is repaired to the first of every slot
    ASSERT_EQ(panel->SlotTable().size(), 3u);
    EXPECT_EQ(ids(panel->SlotTable().at(1)), (std::vector<int32_t>{e1, drone, jump}));
    // The second slot's list still has a second place, but it is empty.
    EXPECT_EQ(ids(panel->SlotTable().at(2)).at(1), 0);

    panel->Open();
    EXPECT_FALSE(panel->equipButtonGO->activeSelf());  // the equipped one is selected: no equip
    panel->firstSlotButtons[2]->OnClick();
    EXPECT_EQ(panel->abilityNameLabel->text(), "ZirirJump");
    EXPECT_TRUE(panel->equipButtonGO->activeSelf());
    panel->EquipCurrentAbility();
    EXPECT_FALSE(panel->equipButtonGO->activeSelf());
    // Equipping exchanges the first and third buttons' abilities, and the selection follows the
    // equipped ability to the first button.
    EXPECT_EQ(panel->firstSlotButtons[0]->Ability()->Id(), jump);
    EXPECT_EQ(panel->firstSlotButtons[2]->Ability()->Id(), e1);
    EXPECT_EQ(panel->Selected(), panel->firstSlotButtons[0].Get());
    const auto equipped = AbilitiesManager::GetEquippedAbilities(archer->Id());
    EXPECT_TRUE(equipped.count(jump));
    EXPECT_FALSE(equipped.count(e1));

    panel->Close();  // rebuilt in configuration order, the equipped one first
    // While open, the row ran jump, drone, e1 after the swap. Closing puts e1 back before drone,
    // as configured.
    EXPECT_EQ(ids(panel->SlotTable().at(1)), (std::vector<int32_t>{jump, e1, drone}));
    EXPECT_FALSE(panel->containerGO->activeSelf());
}

}  // namespace
