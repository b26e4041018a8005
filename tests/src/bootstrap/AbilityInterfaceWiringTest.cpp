#include <gtest/gtest.h>

#include <filesystem>

#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "bootstrap/Bootstrap.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "support/TestWorld.h"

using Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI;

namespace {

// The ability buttons fade out when the mode controller ends the match, through the composition
// root's relay; once the interface is gone the relay touches nothing.
TEST(AbilityInterfaceWiringTest, TheMatchEndOfTheModeControllerHidesTheAbilityButtons) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");

    auto* go = tw.world().CreateGameObject("AbilitiesUI");
    auto* fade = go->AddComponent<Tweening::TweenAlpha>();
    fade->SetEnabled(false);
    auto* ui = go->AddComponent<OneAbillityBRInGameAbilitiesUI>();
    ui->disableTweener = fade;
    tw.Step();
    ASSERT_FALSE(fade->enabled());

    auto& finished = Quillory::Modes::BaseGameModeController::S(tw.world()).MatchFinished;
    finished.Raise(Quillory::Match::MatchResult::Victory);
    EXPECT_TRUE(fade->enabled());

    tw.world().Destroy(go);
    tw.Step();
    finished.Raise(Quillory::Match::MatchResult::Defeat);
}

}  // namespace
