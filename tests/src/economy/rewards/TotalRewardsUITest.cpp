/*
 * Checks how the total rewards screen sorts items into its two grids and in which order it reveals
 * them. The fixture builds the screen by hand, with an element prefab written to a temporary
 * folder, and the test reads back the grids and the list of indication steps. Showing a second set
 * on the same screen then checks that elements are reused without leaving old steps behind.
 */
#include <vector>

#include "RewardsFixture.h"
#include "bootstrap/Bootstrap.h"
#include "economy/rewards/TotalRewardsUI.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "support/TempDir.h"
#include "ui/indication/IndicationStepEnable.h"
#include "ui/items/ItemView.h"

using namespace Quillory;

namespace {

class TotalRewards : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Bootstrap::RegisterAllComponents(tw.world().Registry());
        dir.Write("UI/Element.json", R"({"name": "Element", "components": [
            {"type": "UIWidget"}, {"type": "ItemView"}, {"type": "IndicationStepEnable", "go": ".", "setToEnabled": true}]})");
        // Replaces the data root set by the base fixture, so "UI/Element" is loaded from the
        // temporary folder. The prefab file is written before the screen asks for it.
        tw.world().resources().SetDataRoot(dir.path());
        auto* root = tw.world().CreateGameObject("TotalRewards");
        ui = root->AddComponent<TotalRewardsUI>();
        ui->rewardElementUI = "UI/Element";
        ui->smallRewardsGrid = Child(root, "Small")->AddComponent<Gui::Grid>();
        ui->bonusRewardsGrid = Child(root, "Bonus")->AddComponent<Gui::Grid>();
        ui->indicationGroup = Child(root, "Steps")->AddComponent<UI::IndicationStepGroup>();
        // Each of the three steps switches on its own object, which lets a test watch a label or
        // the button through activeSelf.
        for (auto* step : {&rewardsLabel, &bonusLabel, &button}) {
            auto* go = Child(root, "Label");
            *step = go->AddComponent<UI::IndicationStepEnable>();
            (*step)->go = go;
            (*step)->setToEnabled = true;
        }
        ui->rewardsLabelIndication = rewardsLabel;
        ui->bonusLabelIndication = bonusLabel;
        ui->buttonIndication = button;
    }
    Engine::GameObject* Child(Engine::GameObject* parent, const char* name) {
        auto* go = tw.world().CreateGameObject(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    std::shared_ptr<InventoryItem> Item(int32_t id, int32_t count, int32_t owner = 0) {
        auto item = Inv().CreateItem(*Ref(id, count, owner));
        return item;
    }
    // Unwraps the references into raw pointers, so that the whole reveal order can be compared
    // with one expected list.
    std::vector<UI::IndicationStepAbstract*> Steps() {
        std::vector<UI::IndicationStepAbstract*> steps;
        for (const auto& s : ui->indicationGroup->indicationSteps) steps.push_back(s.Get());
        return steps;
    }
    // Elements are addressed by their position in Elements(), which follows the order of the items
    // passed to Show.
    UI::IndicationStepAbstract* StepOf(size_t element) {
        return ui->Elements()[element]->GetComponent<UI::IndicationStepAbstract>();
    }
    Engine::Transform* GridOf(size_t element) { return ui->Elements()[element]->transform()->parent(); }

    Testing::TempDir dir{"quil-total-rewards"};
    TotalRewardsUI* ui = nullptr;
    UI::IndicationStepEnable *rewardsLabel = nullptr, *bonusLabel = nullptr, *button = nullptr;
};

// Coins, cards and gems: the gems go to the bonus grid behind the bonus label, revealed once.
TEST_F(TotalRewards, BonusItemsGoToTheirGridBehindOneBonusLabel) {
    ui->Show({Item(1001, 35), Item(2004, 4, kCat), Item(2001, 5), Item(5001, 1)});
    ASSERT_EQ(ui->Elements().size(), 4u);
    // The first two items are small rewards and the last two are bonus ones, so the bonus label
    // stands between them, once, and the button closes the list.
    const std::vector<UI::IndicationStepAbstract*> expected = {rewardsLabel, StepOf(0), StepOf(1), bonusLabel,
                                                               StepOf(2),    StepOf(3), button};
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(GridOf(0), ui->smallRewardsGrid->transform());
    EXPECT_EQ(GridOf(1), ui->smallRewardsGrid->transform());
    EXPECT_EQ(GridOf(2), ui->bonusRewardsGrid->transform());
    EXPECT_EQ(GridOf(3), ui->bonusRewardsGrid->transform());
    EXPECT_TRUE(tw.StepUntil([&] { return button->go->activeSelf(); }, 60));

    // A second chest reuses the elements, hides those it does not need and moves the rest.
    ui->Show({Item(2001, 10)});
    // The element count stays at 4 although one item is shown: spare elements are hidden, not
    // removed.
    ASSERT_EQ(ui->Elements().size(), 4u);
    EXPECT_EQ(GridOf(0), ui->bonusRewardsGrid->transform());
    EXPECT_FALSE(ui->Elements()[1]->activeSelf());
    // Hidden elements add no step, and with no small items the bonus label follows the rewards
    // label directly. Element 0 was in the small grid before, so it must have been moved.
    EXPECT_EQ(Steps(), (std::vector<UI::IndicationStepAbstract*>{rewardsLabel, bonusLabel, StepOf(0), button}));
}

}  // namespace
