#include <gtest/gtest.h>

#include "lobby/RateMiniGameController.h"
#include "lobby/StarView.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "ui/BackSystem.h"
#include "support/TestWorld.h"

namespace {

using Hollwyke::RateMiniGameController;
using Quillory::Match::GameMode;

// A star tapped stores the stars under the mode's key and hides the panel; the mode's stored stars
// come back when the mode is chosen again; without its window the panel only logs.
TEST(RateMiniGameControllerTest, StarsStoredPerModeOnTheDevice) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("rate");
    auto* window = tw.world().CreateGameObject("window");
    std::vector<Hollwyke::StarView*> stars;
    for (int i = 0; i < 5; ++i) {
        auto* s = tw.world().CreateGameObject("star")->AddComponent<Hollwyke::StarView>();
        s->_foregroundObject = tw.world().CreateGameObject("lit");
        stars.push_back(s);
    }
    auto* rate = go->AddComponent<RateMiniGameController>();
    EXPECT_EQ(RateMiniGameController::KeyFor(GameMode::BattleRoyale), "MiniGameRating.BattleRoyale");
    rate->Show();
    EXPECT_TRUE(tw.HasLine("_rateGameWindow should not be null."));
    for (auto* s : stars) rate->_starViews.emplace_back(s);
    rate->_rateGameWindow = window;
    rate->Awake();
    rate->SetGameMode(GameMode::GemsGrab);
    rate->Show();
    EXPECT_TRUE(window->activeSelf());
    ASSERT_TRUE(stars[3]->InvokeClick("OnClick"));
    EXPECT_EQ(Engine::PlayerPrefs::Current().GetInt("MiniGameRating.GemsGrab", 0), 4);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(tw.HasLineContaining("on the device only"));
    rate->SetGameMode(GameMode::BattleRoyale);
    EXPECT_EQ(rate->_currentRatingInGui, 0);
    rate->SetGameMode(GameMode::GemsGrab);
    EXPECT_EQ(rate->_currentRatingInGui, 4);
    EXPECT_TRUE(stars[3]->_foregroundObject->activeSelf());
    EXPECT_FALSE(stars[4]->_foregroundObject->activeSelf());
    // A confirmed report limits the next one.
    rate->OnReportConfirmed(GameMode::GemsGrab);
    ASSERT_TRUE(stars[1]->InvokeClick("OnClick"));
    EXPECT_TRUE(tw.HasLineContaining("Skipping sending rating GemsGrab (3): 2; elapsed: "));
}

// The back button hides the shown panel once; hiding by other means takes the registration back.
TEST(RateMiniGameControllerTest, TheBackButtonHidesTheShownPanel) {
    Testing::TestWorld tw;
    auto* window = tw.world().CreateGameObject("window");
    auto* rate = tw.world().CreateGameObject("rate")->AddComponent<RateMiniGameController>();
    rate->_rateGameWindow = window;
    auto* back = Quillory::UI::BackSystem::Instance();
    const size_t before = back->Count();
    rate->Show();
    rate->Show();  // a second showing replaces its registration
    EXPECT_EQ(back->Count(), before + 1);
    Gui::Input::Of(tw.world()).QueueKeyTap(Gui::KeyCode::Escape);
    tw.Step();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(back->Count(), before);
    rate->Show();
    rate->Hide();
    EXPECT_EQ(back->Count(), before);
}

}  // namespace
