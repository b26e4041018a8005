/*
 * Runs the round-start screen on a one-client rig and checks its camera values, its presentation
 * and its two ways of ending. The mode is selected on the client before Join, since the screen is
 * read from the HUD straight afterwards. Map behaviour is injected through the screen type's
 * defaults, so a test decides when the map ends. A count of RoundStartFinished tells a
 * presentation that ran out from one that was skipped.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match/player/camera/CameraMover.h"
#include "match/player/camera/MatchPlayerCameraModule.h"
#include "match/player/camera/PlayerCameraController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "platform/render/Camera.h"
#include "platform/localisation/Localization.h"
#include "platform/render/RenderComponents.h"

using namespace Quillory::Hud;
using Quillory::Match::GameMode;

namespace {

void Select(GameMode m) {
    auto selection = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    selection->GameMode = m;
    selection->TitleKey = "key_0070";
    Quillory::Modes::GlobalGameModeInfo::SetCommonSelection(selection);
}

TEST(RoundStart, TheCameraValuesFollowTheMode) {
    struct Case {
        GameMode mode;
        float fov, fovSpeed, moveSpeed, moveTime;
    };
    // Each mode gets its own rig, so nothing carries over between cases. The move time is 2 in
    // both rows; the other three values are what tell the modes apart.
    for (const Case c : {Case{GameMode::BattleRoyaleTraining, 50, 2, 5, 2}, Case{GameMode::BattleRoyale, 30, 6, 2, 2}}) {
        Testing::HudRig r(1, c.mode);
        r.rig.On(0, [&] { Select(c.mode); });
        r.Join(0, 1, "me");
        auto* screen = r.huds[0]->roundStartUI.Get();
        // A null screen ends the whole test here, including the case still to come.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->cameraFov, c.fov);
        EXPECT_EQ(screen->changeFovSpeed, c.fovSpeed);
        EXPECT_EQ(screen->cameraMoveSpeed, c.moveSpeed);
        EXPECT_EQ(screen->cameraMoveTime, c.moveTime);
    }
}

// The presentation in order: name, rule line and map shown over a hidden counters strip; the camera
// set to size 30; the map's end starts the zoom, whose end finishes the screen and hands over.
TEST(RoundStart, ThePresentationRunsUntilTheCameraZoomEndsThenTheDisplayTakesOver) {
    Testing::HudRig r(1, GameMode::BattleRoyaleTraining);
    bool mapShown = false, mapDone = false;
    Quillory::Match::CameraMover* mover = nullptr;
    r.rig.On(0, [&] {
        Select(GameMode::BattleRoyaleTraining);
        auto& w = r.rig.hub.World(0).world();
        // The component types are registered before the template is instantiated, because
        // CameraMover is fetched from the new object at once.
        Render::RegisterRenderComponents(w.Registry());
        Quillory::Match::MatchPlayerCameraModule::RegisterTypes(w.Registry());
        auto& res = Engine::Resources::Current();
        mover = res.Instantiate(*res.LoadTemplate("PlayerCamera"), nullptr)->GetComponent<Quillory::Match::CameraMover>();
        auto& d = w.Statics<BattleRoyaleRoundStartUI>().defaults;
        // Stores whether a map object was passed and returns the same value, so a null map reports
        // that nothing was shown.
        d.showMap = [&](Engine::GameObject* map) { return mapShown = map != nullptr; };
        // Reads mapDone by reference: the map counts as running until the test flips the flag.
        d.mapFinished = [&](Engine::GameObject*) { return mapDone; };
    });
    r.Join(0, 1, "me");
    auto* hud = r.huds[0];
    auto* screen = hud->roundStartUI.Get();
    int finished = 0;
    screen->RoundStartFinished.Add([&] { ++finished; }).Detach();
    r.rig.On(0, [&] { screen->Show(); });
    EXPECT_TRUE(mapShown) << "the screen's map presents itself";
    EXPECT_FALSE(hud->commonInfoContainer->activeSelf());
    EXPECT_TRUE(screen->mapPresentationContainer->activeSelf());
    EXPECT_EQ(screen->gameModeRules->text(), "Да победит сильнейший!");
    r.rig.On(0, [&] { EXPECT_EQ(screen->gameModeNameLabel->text(), Localisation::Localization::Get("key_0070")); });
    auto* camera = Quillory::Match::PlayerCameraController::instance();
    ASSERT_NE(camera, nullptr);
    // The starting size is 30 even though cameraFov for this mode is 50; the two values are
    // separate.
    EXPECT_EQ(camera->camera->orthographicSize(), 30.0f);
    // Time alone must not finish the screen while neither the zoom nor the map has ended.
    r.Seconds(1);
    EXPECT_FALSE(screen->IsMapFinished());
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(hud->prepareToStartLabel->activeSelf());
    // The map begins the camera zoom before its own fade ends: the presentation stays until both end.
    r.rig.On(0, [&] { mover->StartZoom(); });
    r.Seconds(6);
    EXPECT_EQ(finished, 0) << "the map still fades";
    EXPECT_TRUE(screen->mapPresentationContainer->activeSelf()) << "hiding it would stop the map for good";
    mapDone = true;
    // Flipping mapDone raises no event, so the screen has to notice it by asking the hook again
    // during this tenth of a second.
    r.Seconds(0.1);
    EXPECT_TRUE(screen->IsMapFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(hud->commonInfoContainer->activeSelf());
    EXPECT_FALSE(screen->mapPresentationContainer->activeSelf());
    EXPECT_TRUE(hud->prepareToStartLabel->activeSelf());
    r.rig.On(0, [&] { mover->StartZoom(); });
    r.Seconds(6);
    EXPECT_EQ(finished, 1) << "the screen stops listening once finished";
}

TEST(RoundStart, WithoutAMapPresentationTheScreenFinishesAtOnceAndSkipRaisesNoEvent) {
    Testing::HudRig r(1, GameMode::BattleRoyaleTraining);
    r.rig.On(0, [&] { Select(GameMode::BattleRoyaleTraining); });
    r.Join(0, 1, "me");
    auto* hud = r.huds[0];
    auto* screen = hud->roundStartUI.Get();
    int finished = 0;
    screen->RoundStartFinished.Add([&] { ++finished; }).Detach();
    // No map hook is installed here and no Seconds call follows, so the screen has to finish
    // within Show rather than on a later timer.
    r.rig.On(0, [&] { screen->Show(); });
    EXPECT_TRUE(screen->IsMapFinished()) << "the training start must not wait for ever";
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(r.rig.hub.World(0).HasLineContaining("no map presentation"));
    EXPECT_TRUE(hud->prepareToStartLabel->activeSelf());
    r.rig.On(0, [&] {
        // Show has already switched the label on. Turning it off first makes the later check prove
        // that Skip itself restores it.
        hud->prepareToStartLabel->SetActive(false);
        screen->Skip();
    });
    EXPECT_EQ(finished, 1) << "Skip restores the display without the event";
    EXPECT_TRUE(hud->commonInfoContainer->activeSelf());
    EXPECT_FALSE(screen->mapPresentationContainer->activeSelf());
    EXPECT_TRUE(hud->prepareToStartLabel->activeSelf());
}

}  // namespace
