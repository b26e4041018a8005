/*
 * Checks what the composition root registers and how the boot sequence then runs. Some tests only
 * set the world up and look at the registered steps, hooks and links; one loads the first scene
 * and records the frame on which each boot step, the warm-up and the managers run. Every test
 * builds its own world, so the probes added in one do not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "bootstrap/Bootstrap.h"
#include "core/scene/Loader.h"
#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/room/BadConnectionControllerUI.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "platform/engine/Services.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/sync/ProgressOperations.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The fixed order of the boot steps and of the manager initialisation. What the composition root
// registers must keep this order; the rest is reported as still missing (its subsystem not yet built).
const std::vector<std::string> kBootOrder = {
    "VSyncAndFrameRate", "LoadingUi",          "Storager",          "NewCharacterMarkers",
    "SuggestedFriends",  "Localization",       "AdvertisingProbe",  "WindowsManager",
    "Matchmaking",       "DisableEngineLog",   "VersionListCheck",  "BackSystem",
    "SocialAccountBinding", "RealtimeAppId",   "TrackingPermission", "LoadAuthorizationScene",
    "LobbyPopups"};
// Compared by exact name and relative position. A newly registered manager has to be entered here
// at its place, or the order test fails; a name listed here but not registered is only reported.
const std::vector<std::string> kManagerOrder = {
    "Analytics",  "ConfigSystem", "RemoteConfigs", "Tutorial",         "Tokens",          "Abilities",
    "TrophyRoad", "Leaderboards", "BattlePass",    "PlayerStatistics", "OnlineStatus",    "TaskEventsRelay",
    "DailyGifts", "Tasks",      "ShopOffers",   "MyPlayerInfo",  "Tweening",         "LocalNotifications", "ChatCallbacks", "Clans",
    "RemotePush", "GameModeSlots", "Rewards",      "InhouseAnalytics"};

// The names of `order` that are not registered, after checking that the registered ones all
// belong to it, once each, in its order.
std::vector<std::string> Missing(const std::vector<std::string>& order, const std::vector<std::string>& registered) {
    // Index just past the last match, where the next search starts. With the order A, B, C,
    // registering A, C moves it to 1 and then 3, and B is reported missing. Registering C, A fails
    // on A, since nothing is left to search after C; a repeated name fails the same way.
    size_t at = 0;
    for (const auto& name : registered) {
        auto it = std::find(order.begin() + static_cast<std::ptrdiff_t>(at), order.end(), name);
        EXPECT_NE(it, order.end()) << name << " is not in the fixed order, or out of it";
        // After a misfit the position stays where it was, so one wrong name does not make the
        // correct ones after it fail too.
        if (it != order.end()) at = static_cast<size_t>(it - order.begin()) + 1;
    }
    std::vector<std::string> missing;
    for (const auto& name : order) {
        // Searches the whole registered list, so a name registered out of order fails above but is
        // not also reported as missing.
        if (std::find(registered.begin(), registered.end(), name) == registered.end()) missing.push_back(name);
    }
    return missing;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

TEST(Startup, EveryBuiltStepIsRegisteredInTheFixedOrder) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    std::vector<std::string> steps, managers;
    // The boot steps are grouped by step number. Flattening the groups in turn gives the order in
    // which they are compared with the fixed list.
    for (const auto& step : Core::Loader::Registered().steps) {
        for (const auto& e : step) steps.push_back(e.name);
    }
    for (const auto& e : Core::Loader::Registered().managers) managers.push_back(e.name);
    // The sign-in walk needs at least its storage, the binding and the sign-in scene.
    for (const char* needed : {"Storager", "SocialAccountBinding", "LoadAuthorizationScene"}) {
        EXPECT_NE(std::find(steps.begin(), steps.end(), needed), steps.end()) << needed;
    }
    // Still missing, by name (their subsystems are not built yet).
    const std::string missing = Joined(Missing(kBootOrder, steps)) + "; " + Joined(Missing(kManagerOrder, managers));
    // Kept as a test property, which gtest writes to its result file when one is requested.
    // Missing names do not fail the test, apart from the three required above.
    RecordProperty("missing", missing);
    std::cout << "[ startup  ] not registered yet: " << missing << "\n";
}

TEST(Startup, TheWorldsInventoryAnswersItemReferences) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    // Compares addresses: item references must resolve in this very inventory and not in an equal
    // one.
    EXPECT_EQ(Quillory::ItemInventoryLink::Current().inventory, &Quillory::InventoryManager::Instance());
    // a reward that does not fit shows the lobby's confirmation in English, with a confirm button
    // and no cancel
    EXPECT_FALSE(Quillory::RewardGiver::GiveReward(nullptr, nullptr, Quillory::ItemObtainSource::BattlePass));
    const auto& shown = Quillory::Lobby::LobbyController::ShownConfirmation();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Oops!");
    EXPECT_EQ(shown->text, "This reward cannot be added: you already have it.");
    EXPECT_EQ(shown->confirmText, "OK");
    EXPECT_FALSE(shown->showCancel);
    // The exact texts above show that the strings were found; this also catches any other key that
    // was looked up without success.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "Key not found"), 0);
}

TEST(Startup, ProgressOperationsSeeTheMatchStateAndTheAnalyticsParameters) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    // The first scene is not loaded in this test, so the boot step that would open the storage
    // does not run and it is opened by hand.
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    const auto& hooks = Quillory::ProgressOperations::GetHooks();
    ASSERT_TRUE(hooks.isMatchRunning);
    EXPECT_FALSE(hooks.isMatchRunning());  // no match scene
    ASSERT_TRUE(hooks.addCommonParameters);
    Engine::Json event = Engine::Json::object();
    hooks.addCommonParameters(event);
    // The event starts out empty and is compared as a whole, so an extra parameter fails the test
    // just as a missing or changed one does.
    EXPECT_EQ(event, (Engine::Json{{"pg", "Common"}, {"pl", 1}, {"t", 0}, {"ct", "0/17"}, {"cp", "0/170"},
                                   {"bp_st", 0}, {"bp_s", 0}}));
}

TEST(Startup, FirstSceneReachesAuthorizationSceneWithBootStepsOnTheirFrames) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    std::array<int, 4> at{};
    // Stays at -1 until the managers run, which is what the stepping loop below waits for.
    int managersAt = -1;
    bool logDuringBoot = true;
    // Added after the set-up's own entries to read the log switch during the last boot step. The
    // flag starts as true, so the test also fails if this probe is never called.
    Core::Loader::AddBootStep(4, "log probe", [&] { logDuringBoot = Engine::Debug::LogEnabled(); });
    for (int step = 1; step <= 4; ++step) {
        // The step number is captured by value because the probe runs long after the loop has
        // ended; the array is captured by reference so that the result gets back to the test.
        Core::Loader::AddBootStep(step, "probe", [&at, step] { at[step - 1] = Engine::Time::frameCount(); });
    }
    Core::Loader::AddManagerInitializer("probe", [&] {
        managersAt = Engine::Time::frameCount();
        EXPECT_EQ(tw.world().Scenes().GetActiveScene().name, "AuthorizationScene");
    });
    int warmUpEnded = -1;
    // Stands in for the real warm-up with one that lasts exactly four frames, so the wait between
    // the second and third steps can be measured.
    Core::Loader::SetDrawCallWarmUp([&]() -> Engine::Routine {
        for (int i = 0; i < 4; ++i) co_await Engine::NextFrame{};
        warmUpEnded = Engine::Time::frameCount();
    });

    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate(Bootstrap::FirstSceneName(tw.world())));
    ASSERT_TRUE(tw.StepUntil([&] { return managersAt > 0; }, 120));
    // If the first step runs on frame n, the second runs on n + 1. The third waits for the four
    // warm-up frames, so n + 5 at the earliest, and the fourth follows one frame later.
    EXPECT_EQ(at[1], at[0] + 1);
    EXPECT_GE(at[2], at[1] + 4);
    EXPECT_GE(at[2], warmUpEnded);
    EXPECT_EQ(at[3], at[2] + 1);
    EXPECT_GE(managersAt, at[3]);  // the scene activates at the end of the requesting frame
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Time::vSyncCount(), 0);
    EXPECT_TRUE(Quillory::Storager::Initialized());
    // The managers made the configuration registry with the typed readers of the shipped documents.
    EXPECT_TRUE(Quillory::RemoteConfigs::CharactersBalance<Quillory::CharactersBalanceConfig>());
    EXPECT_TRUE(Quillory::RemoteConfigs::PlayerLeveling<Quillory::PlayerLevelingBalance>());
    EXPECT_FALSE(logDuringBoot);  // the boot switches the engine log off
    EXPECT_TRUE(Engine::Debug::LogEnabled());  // and the sign-in scene's controller on again
    // The sign-in scene brings the version checks, kept across scene loads.
    EXPECT_NE(Quillory::UpdatesChecker::Instance(), nullptr);
    EXPECT_NE(Quillory::VersionBlocker::Instance(), nullptr);
    // The managers run before the loader has finished its own work, so it gets 30 more steps to
    // become idle and take the loading screen away.
    tw.Step(30);
    EXPECT_TRUE(Core::SceneLoader::Instance()->IsIdle());
    EXPECT_FALSE(Core::SceneLoader::Instance()->IsLoadingScreenShown());
}

TEST(Startup, TheMatchNetworkingReachesTheSceneLoaderAndItsControllersTakeTheWorldsLinks) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    using CM = Quillory::Match::PhotonConnectionManager;
    auto& hooks = Core::SceneLoader::Hooks();
    ASSERT_TRUE(hooks.disconnectRealtime);
    // The same hook answers false now and true once a manager is connecting, so it has to look the
    // manager up on each call and not when it is bound.
    EXPECT_FALSE(hooks.disconnectRealtime());  // no connection manager yet
    auto* net = tw.world().CreateGameObject("Net");
    net->AddComponent<Quillory::Match::PhotonEventsHandler>();
    auto* cm = net->AddComponent<CM>();
    cm->Connect(CM::ConnectionMode::Reconnect, "room", 1);
    EXPECT_TRUE(hooks.disconnectRealtime());
    // The hook does more than report: it has also put the connection mode back to None.
    EXPECT_EQ(cm->Mode(), CM::ConnectionMode::None);

    // The disconnect above cleared the mode, so it is set again; the session below reports a
    // reconnect only because of this call.
    cm->Connect(CM::ConnectionMode::Reconnect, "room", 1);
    tw.world().CreateGameObject("Match")->AddComponent<Quillory::Match::GameController>();
    auto& services = Engine::Services::Of(tw.world());
    ASSERT_TRUE(services.IsBound<Quillory::Match::IMatchSession>());
    auto& session = services.Get<Quillory::Match::IMatchSession>();
    EXPECT_TRUE(session.IsReconnect());
    // An optional holding 0 differs from an empty one: the session must give a count even when
    // there is nothing to count.
    EXPECT_EQ(session.RegisteredPlayerCount(), std::optional<size_t>(0));  // no target registry in this scene
    auto* bad = tw.world().CreateGameObject("Ui")->AddComponent<Quillory::Match::BadConnectionControllerUI>();
    ASSERT_TRUE(bad->readConfig && bad->reportMaximum);
    EXPECT_FALSE(bad->Enabled());  // no "BadConnection" document received
    // Templates name their component types by string, so a type has to be in the registry before a
    // template can create it.
    EXPECT_NE(tw.world().Registry().Find("PlayerTableItem"), nullptr);
}
