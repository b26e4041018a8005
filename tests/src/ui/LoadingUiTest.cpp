/*
 * Checks how the loading screen turns a percent or a named loading stage into a bar value and a
 * label text, and what happens when its template cannot be loaded.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"
#include "ui/LoadingUi.h"

using Quillory::UI::LoadingStage;
using Quillory::UI::LoadingUi;

TEST(LoadingUi, PercentIsClampedAndStagesNeedAConfiguredPercent) {
    Testing::TestWorld tw;
    auto* go = Engine::GameObject::Create("LoadingUI");
    // The object stays inactive until its bar, label and stage table are assigned, so its start-up
    // finds them.
    go->SetActive(false);
    auto* ui = go->AddComponent<LoadingUi>();
    auto* bar = Engine::GameObject::Create("Bar", go->transform())->AddComponent<Gui::ProgressBar>();
    auto* label = Engine::GameObject::Create("Label", go->transform())->AddComponent<Gui::Label>();
    ui->_UIProgressBar = bar;
    ui->_percentageLabel = label;
    ui->_stagePercents = {{LoadingStage::OpenSocket, 20}, {LoadingStage::PullConfigs, 0}};
    go->SetActive(true);
    tw.Step();
    EXPECT_EQ(label->text(), "0%");
    // Values outside 0 to 100 are clamped before both outputs are written: 150 gives "100%" and a
    // bar at 1.0.
    ui->SetPercent(150);
    EXPECT_EQ(label->text(), "100%");
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    ui->SetPercent(-5);
    EXPECT_EQ(label->text(), "0%");
    ui->SetStage(LoadingStage::OpenSocket);
    EXPECT_EQ(ui->Percent(), 20);
    // A configured 0 is treated like a stage that is not in the table. Both leave the current 20
    // alone, so the bar does not fall back.
    ui->SetStage(LoadingStage::PullConfigs);  // configured as 0
    ui->SetStage(LoadingStage::CreateSlots);  // not configured
    EXPECT_EQ(ui->Percent(), 20);
    EXPECT_EQ(label->text(), "20%");
}

// Pointing the data root at a missing folder makes the load fail, and Create then reports the path
// in the log and does not throw.
TEST(LoadingUi, MissingTemplateIsLogged) {
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot("/nonexistent");
    LoadingUi::Create();
    EXPECT_TRUE(tw.HasLine("LoadingUi prefab is null at path UI/LoadingUI"));
}
