#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "WalkFixture.h"
#include "core/scene/SceneLoader.h"
#include "net/AuthorizationManager.h"
#include "net/ConnectionLostChecker.h"
#include "net/LogController.h"
#include "net/SessionRestart.h"
#include "net/SocketTimedEvents.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "net/versions/VersionBlocker.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "signin/SignInAccountLinks.h"
#include "ui/choice/ChooseProgressWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/NewVersionBanner.h"

namespace {

using Quillory::AuthSceneController;
using Quillory::AuthSceneState;

int32_t CommandId(const Engine::Json& e) {
    const auto& d = e.value("data", Engine::Json());
    return d.is_object() && d.contains("id") && d["id"].is_number_integer() ? d["id"].get<int32_t>() : -1;
}

bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go.Get() && go.Get()->activeInHierarchy(); }

}  // namespace

class SignInWalkTest : public WalkFixture {};

TEST_F(SignInWalkTest, AFreshInstallReachesTheLobbyWithOneSynchronisedEventInItsBatch) {
    StartRun();
    Engine::World::Scope scope(tw->world());
    int raised = 0;
    std::optional<Quillory::ProgressOperation> batch;
    AuthSceneController::ProgressSynchronized().Add([&] {
        ++raised;
        batch = Quillory::ProgressSyncManager::Instance().CurrentOperation();
    }).Detach();
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(batch, Quillory::ProgressOperation::AfterProgressSync);
    EXPECT_TRUE(AuthSceneController::IsProgressSynchronized());

    // The server's reply reached the local player: its id, and the new-player answer.
    const auto signIns = server.Reports("socket_auth");
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(Quillory::MyPlayerInfo::PlayerId(), signIns[0]["id"].get<std::string>());
    EXPECT_TRUE(Quillory::Player::MyPlayerInfo::WasNewPlayerAtFirstSignIn());
    EXPECT_TRUE(Quillory::Player::MyPlayerInfo::HasRegistration(Quillory::MyPlayerInfo::PlayerId()));
    EXPECT_EQ(server.Events("auth")[0]["data"].value("get_reg_ver", 0), 1);

    // The walk flushes with the empty command, which the server confirms; no slot was created.
    ASSERT_TRUE(Until([&] { return Quillory::ProgressSyncManager::Instance().PendingCommands().empty() &&
                                   server.CountEvents("update_progress") > 0; }));
    // The walk ends with the empty command; the lobby's own changes (a new player's default
    // nickname, the shop's first offers in their batch) may follow it.
    const auto updates = server.Events("update_progress");
    const auto empty = std::find_if(updates.begin(), updates.end(), [](const Engine::Json& e) {
        return CommandId(e) == static_cast<int32_t>(Quillory::ProgressCommand::EmptyCommand);
    });
    ASSERT_NE(empty, updates.end());
    using Quillory::ProgressCommand;
    const std::set<int32_t> lobbyOwn = {static_cast<int32_t>(ProgressCommand::SetNick),
                                        static_cast<int32_t>(ProgressCommand::SetOffers),
                                        // the characters slide's panel asks for the equipped abilities,
                                        // which gives a new player's cat its defaults
                                        static_cast<int32_t>(ProgressCommand::EquipAbility),
                                        static_cast<int32_t>(ProgressCommand::Snapshot)};
    for (auto it = empty + 1; it != updates.end(); ++it) EXPECT_TRUE(lobbyOwn.count(CommandId(*it))) << CommandId(*it);
    // A new player's server holds no slots: they are created once.
    EXPECT_EQ(server.CountEvents("create_slots"), 1u);
    EXPECT_EQ(server.CountEvents("progress_status"), 1u);
    // A new player owns no skin yet (the starting content holds the first cat, its stats and a
    // chest) and wears the default look, which is no error.
    for (const auto& line : tw->Lines(Engine::LogType::Error)) ADD_FAILURE() << line;
}

TEST_F(SignInWalkTest, ASecondRunSignsTheSamePlayerInWithTheStoredSession) {
    std::string first;
    size_t created = 0;
    {
        StartRun();
        Engine::World::Scope scope(tw->world());
        ASSERT_TRUE(LoadFirstScene());
        ASSERT_TRUE(UntilLobby());
        first = Quillory::MyPlayerInfo::PlayerId();
        // A command held while the server had synchronisation off, kept for the next run.
        const Engine::Json held = Engine::Json::array(
            {{{"id", static_cast<int32_t>(Quillory::ProgressCommand::AnalyticsProgress)}, {"p", {{"held", "marker-1"}}}}});
        Quillory::PrefsStorage::Instance().SetString(Quillory::ProgressSyncManager::kHeldKeyPrefix + first, held.dump());
        Quillory::PrefsStorage::Instance().Save();  // as the application's quit does
        created = server.CountEvents("create_slots");
    }
    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    EXPECT_EQ(Quillory::MyPlayerInfo::PlayerId(), first);
    EXPECT_FALSE(Quillory::Player::MyPlayerInfo::WasNewPlayerAtFirstSignIn());
    const auto http = server.Reports("http_auth");
    ASSERT_EQ(http.size(), 2u);
    EXPECT_EQ(http[1]["fields"]["uniq_id"], first);
    // Registration known: not asked again.
    const auto auths = server.Events("auth");
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_FALSE(auths[1]["data"].contains("get_reg_ver"));
    // Every slot exists now: none is created again.
    EXPECT_EQ(created, 1u);
    EXPECT_EQ(server.CountEvents("create_slots"), created);
    // The held command goes out once the progress is synchronised.
    ASSERT_TRUE(Until([&] {
        for (const auto& e : server.Events("update_progress")) {
            if (e.dump().find("marker-1") != std::string::npos) return true;
        }
        return false;
    }));
    EXPECT_TRUE(Quillory::ProgressSyncManager::Instance().HeldCommands().empty());
}

TEST_F(SignInWalkTest, TheWalkStopsWhereTheServerSaysSo) {
    struct Case {
        const char* name;
        Engine::Json command;
        AuthSceneState state;
        bool forcedWindow;
    };
    const std::vector<Case> cases = {
        {"critical notice", {{"cmd", "auth_http"}, {"err_code", 3000}, {"critical", true}},
         AuthSceneState::TechnicalWorks, false},
        {"blocked version", {{"cmd", "version_info"}, {"info", {{"version", "no"}, {"shop_version", "no"}}}},
         AuthSceneState::CheckAppVersion, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "versions_reset"}}));
        ASSERT_TRUE(server.Command(c.command));
        if (c.forcedWindow) {
            // The version answer may come after this run's gate; the block it stores holds from the next start.
            StartRun();
            Engine::World::Scope scope(tw->world());
            ASSERT_TRUE(LoadFirstScene());
            ASSERT_TRUE(Until([] { return Quillory::VersionBlocker::IsBlocked(); }));
            Quillory::PrefsStorage::Instance().Save();
        }
        StartRun();
        Engine::World::Scope scope(tw->world());
        ASSERT_TRUE(LoadFirstScene());
        ASSERT_TRUE(Until([&] { return AuthSceneController::State() == c.state &&
                                       (!c.forcedWindow || Quillory::UI::NewVersionBanner::IsShown()); }));
        Testing::StepRealtimeFor(*tw, std::chrono::milliseconds(300));
        EXPECT_EQ(AuthSceneController::State(), c.state);
        EXPECT_NE(ActiveScene(), "Lobby");
        EXPECT_EQ(Quillory::UI::NewVersionBanner::IsForced(), c.forcedWindow);
        EXPECT_FALSE(AuthSceneController::IsProgressSynchronized());
    }
}

TEST_F(SignInWalkTest, ATimeOutResetsTheSessionAndTheNextStartShowsTheNoSocketWindow) {
    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(Until([] { return AuthSceneController::Instance() != nullptr; }));
    Quillory::SocketTimedEvents::TimedOut().Raise(Quillory::TimedEvent{7, "get_time", 0.0f, true, 1.0f});
    EXPECT_TRUE(AuthSceneController::SocketTimedOut());
    EXPECT_EQ(Quillory::AuthorizationManager::Instance().State(), Quillory::AuthorizationStates::Paused);
    auto* ui = AuthSceneController::Instance()->AuthInterface.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Shown(ui->_reconnectOrOfflineWindowSocket));  // nothing shows until the next start
    // The next start of the scene, without signing in at once.
    Quillory::SessionRestart::Restart(false, false);
    ASSERT_TRUE(Until([&] {
        auto* c = AuthSceneController::Instance();
        return c && c->AuthInterface.Get() && Shown(c->AuthInterface.Get()->_reconnectOrOfflineWindowSocket);
    }));
    EXPECT_FALSE(AuthSceneController::SocketTimedOut());
    EXPECT_EQ(AuthSceneController::State(), AuthSceneState::Initial);
}

TEST_F(SignInWalkTest, AnswerZeroOnAFirstLaunchEndsInTechnicalWorks) {
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "progress_status"}, {"enabled", 0}}));
    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(Until([] { return AuthSceneController::State() == AuthSceneState::TechnicalWorks; }));
    auto* ui = AuthSceneController::Instance()->AuthInterface.Get();
    EXPECT_TRUE(Shown(ui->_maintenanceOfflineWindowServer));
    EXPECT_EQ(Quillory::AuthorizationManager::Instance().State(), Quillory::AuthorizationStates::Paused);
}

TEST_F(SignInWalkTest, AQuietReSignInInTheLobbyResendsAndFlushes) {
    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    ASSERT_TRUE(Until([&] { return Quillory::ProgressSyncManager::Instance().PendingCommands().empty() &&
                                   server.CountEvents("update_progress") > 0; }));
    const size_t updates = server.CountEvents("update_progress");
    const size_t lastCommands = server.CountEvents("get_last_command");
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "drop"}}));
    // Signed in again without leaving the lobby; the follow-up asks for the last command and flushes
    // with the empty command. The lobby's own batches may come on either side of it.
    const auto flushed = [&] {
        const auto all = server.Events("update_progress");
        return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(std::min(updates, all.size())), all.end(),
                           [](const Engine::Json& e) {
                               return CommandId(e) == static_cast<int32_t>(Quillory::ProgressCommand::EmptyCommand);
                           });
    };
    ASSERT_TRUE(Until([&] { return server.Reports("socket_auth").size() == 2 && flushed(); }))
        << "sign-in " << Quillory::AuthorizationStateName(Quillory::AuthorizationManager::Instance().State())
        << ", scene " << ActiveScene() << ", socket sign-ins " << server.Reports("socket_auth").size();
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_GT(server.CountEvents("get_last_command"), lastCommands);
    EXPECT_TRUE(Quillory::ProgressSyncManager::CommandsResent());
    EXPECT_EQ(server.Reports("http_auth").size(), 1u);  // quietly: with the session key, not over HTTP
}

TEST_F(SignInWalkTest, ABoundAccountIsTakenOnlyAfterThePlayersChoiceAndItsHashIsNeverLogged) {
    const std::string hash = "bound-hash-7f3a91";
    StartRun();
    Engine::World::Scope scope(tw->world());
    Quillory::LogController::SetDuplicateToConsole(true);  // every socket log line on
    auto& links = Quillory::SignInAccountLinks::Current();
    links.boundPlayerId = [] { return std::string("p-bound-1"); };
    links.boundHash = [hash] { return hash; };
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(Until([] { return Quillory::ChooseProgressWindow::IsShown(); }));
    EXPECT_EQ(AuthSceneController::State(), AuthSceneState::ChooseId);
    EXPECT_EQ(Quillory::ChooseProgressWindow::Instance()->Kind(), Quillory::ProgressChoise::All);
    // Waiting for the player switches nothing.
    Testing::StepRealtimeFor(*tw, std::chrono::milliseconds(300));
    EXPECT_EQ(server.Reports("http_auth").size(), 1u);
    EXPECT_EQ(server.CountEvents("mark_id_unused"), 0u);
    const std::string own = Quillory::MyPlayerInfo::PlayerId();
    Quillory::ChooseProgressWindow::Instance()->U_ChooseServerClick();
    ASSERT_TRUE(Until([&] { return server.CountEvents("mark_id_unused") == 1; }));
    EXPECT_EQ(server.Events("mark_id_unused")[0]["data"]["player_id"], own);
    ASSERT_TRUE(Until([&] { return server.Reports("http_auth").size() == 2; }));
    EXPECT_EQ(server.Reports("http_auth")[1]["fields"]["uniq_id"], "p-bound-1");
    EXPECT_EQ(server.Reports("http_auth")[1]["fields"]["hash"], hash);
    for (const auto& line : tw->logs()) EXPECT_EQ(line.message.find(hash), std::string::npos) << line.message;
}

TEST_F(SignInWalkTest, ASessionRestartAfterTheLobbySynchronisesAgain) {
    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    int raised = 0;
    AuthSceneController::ProgressSynchronized().Add([&] { ++raised; }).Detach();
    // The scene loader takes a new load once the lobby's own has ended.
    ASSERT_TRUE(Until([] { return !Core::SceneLoader::Instance()->IsLoadingScreenShown(); }));
    Quillory::SessionRestart::Restart(true, true);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "AuthorizationScene"; }));
    EXPECT_FALSE(AuthSceneController::IsProgressSynchronized());
    ASSERT_TRUE(UntilLobby());
    EXPECT_TRUE(AuthSceneController::IsProgressSynchronized());
    EXPECT_EQ(raised, 1);  // a subscriber added in between is raised on that pass
    EXPECT_EQ(server.Reports("socket_auth").size(), 2u);
}

TEST_F(SignInWalkTest, AChoiceWindowThatOutlivesItsSceneRunsNothingOfTheOldScene) {
    StartRun();
    Engine::World::Scope scope(tw->world());
    auto& links = Quillory::SignInAccountLinks::Current();
    links.boundPlayerId = [] { return std::string("p-bound-2"); };
    links.boundHash = [] { return std::string("h"); };
    int raised = 0;
    AuthSceneController::ProgressSynchronized().Add([&] { ++raised; }).Detach();
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(Until([] { return Quillory::ChooseProgressWindow::IsShown(); }));
    // A new controller is told by the scene load that made it: a destroyed object's address may
    // be taken again by the next.
    const int64_t loads = tw->world().Scenes().LoadCount();
    // The scene reloads under the open window: the window goes with it, which cancels the choice.
    Quillory::SessionRestart::Restart(true, true);
    ASSERT_TRUE(Until([&] { return tw->world().Scenes().LoadCount() > loads && AuthSceneController::Instance(); }));
    ASSERT_TRUE(Until([] { return Quillory::ChooseProgressWindow::IsShown(); }));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(AuthSceneController::State(), AuthSceneState::ChooseId);
}

TEST_F(SignInWalkTest, AStatusAnswerWithoutEnabledGoesOnThroughTheCachedCommands) {
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "progress_status"}, {"enabled", nullptr}}));
    StartRun();
    Engine::World::Scope scope(tw->world());
    bool cached = false;
    AuthSceneController::StateChanged().Add([&](AuthSceneState s) { cached = cached || s == AuthSceneState::SendCachedCommands; }).Detach();
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    EXPECT_TRUE(cached);
}
