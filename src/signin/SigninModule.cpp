#include "signin/SigninModule.h"

#include <exception>
#include <optional>
#include <string>

#include "core/settings/Defs.h"
#include "net/AuthorizationManager.h"
#include "net/OfflineModController.h"
#include "net/SessionRestart.h"
#include "net/SignInNeighbours.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Task.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "progress/sync/RemoteProgressInfo.h"
#include "signin/AuthSceneController.h"
#include "signin/ServerSlotExchange.h"
#include "signin/SignInAccountLinks.h"
#include "ui/accounts/StartNewGameWindow.h"
#include "ui/choice/ProgressChooseInLobby.h"
#include "ui/choice/ProgressConflictResolver.h"

namespace Quillory {

namespace {

// The sign-in's view of the local player.
void WireLocalPlayer() {
    using Info = Quillory::Player::MyPlayerInfo;
    auto& n = Quillory::SignInNeighbours::Current();
    n.localPlayerId = [] { return Info::PlayerId(); };
    n.setLocalPlayerId = [](const std::string& id) { Info::SetPlayerId(id); };
    n.hasRegistration = [] {
        try {
            return Info::HasRegistration(Info::PlayerId());
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[MyPlayerInfo] stored registration unreadable: ") + e.what());
            return false;
        }
    };
    n.setRegistration = [](const std::optional<std::string>& version, const std::optional<std::string>& time) {
        std::optional<double> seconds;
        if (time) {
            seconds = Engine::ParseDoubleInvariant(*time);
            if (!seconds) Engine::Debug::LogError("[MyPlayerInfo] registration time is not a number: " + *time);
        }
        Info::SetRegistration(version, seconds);
    };
    n.clearRegistration = [](const std::string& id) { Info::ClearRegistration(id); };
    n.setNewPlayer = [](bool value) { Info::SetNewPlayer(value); };
}

// The sign-in's links to the local player, the progress stream and the sign-in scene.
void ConnectSignIn() {
    using Quillory::ProgressSyncManager;
    auto& n = Quillory::SignInNeighbours::Current();
    // The server's sign-in reply reaches the local player (WireLocalPlayer) and its slots.
    n.reloadProgressSlots = [] { Quillory::ProgressSlotRegistry::ReloadAllSlots(); };
    // The sign-in scene, for the quiet re-sign-in.
    n.signInSceneInitialized = [] { return Quillory::AuthSceneController::WasCreated(); };
    n.signInControllerExists = [] { return Quillory::AuthSceneController::Instance() != nullptr; };
    // The follow-up of a quiet re-sign-in, on the progress stream.
    n.clearResentFlag = [] { ProgressSyncManager::SetCommandsResent(false); };
    n.progressAnswersKnown = [] { return ProgressSyncManager::Instance().LastCommandAnswered(); };
    n.progressDeviceId = [] { return ProgressSyncManager::Instance().LastCommandDeviceId().value_or(std::string()); };
    // The switch's value: 1 while the server asked for whole-slot uploads ("enabled" 2), when no
    // re-sending is needed; unset until it has answered.
    n.progressSyncSwitch = []() -> std::optional<int32_t> {
        if (!Quillory::ProgressSyncSwitch::Answered()) return std::nullopt;
        return Quillory::ProgressSyncSwitch::Status() == 2 ? 1 : 0;
    };
    n.setProgressSwitchFlag = [] { ProgressSyncManager::SetCommandsResent(true); };
    n.resendPendingCommands = [] { ProgressSyncManager::Instance().ResendAfterLastConfirmed(); };
    n.queueEmptyCommand = [] { ProgressSyncManager::Instance().SendEmptyCommand(); };
    // Nothing is sent before the sign-in scene has synchronised the progress.
    ProgressSyncManager::GetHooks().isFullySynchronized = [] { return Quillory::AuthSceneController::IsProgressSynchronized(); };
    // The progress choice reads the account binding through the sign-in's links.
    auto& choice = Quillory::ProgressConflictResolver::GetHooks();
    choice.boundPlayerId = [] { return Quillory::SignInAccountLinks::Current().BoundPlayerId(); };
    choice.boundHash = [] { return Quillory::SignInAccountLinks::Current().BoundHash(); };
    choice.requestProgress = [](const std::string& playerId) { return Quillory::RemoteProgressInfo::RequestProgress(playerId); };
    // The walk's slot steps go to the game server.
    Quillory::AuthSceneController::SetExchange(std::make_unique<Quillory::ServerSlotExchange>());
    // The account binding and the platform identity, as the walk's identity check reads them.
    auto& links = Quillory::SignInAccountLinks::Current();
    const auto binding = [](const std::optional<std::string>& (Quillory::SocialAccountBinding::*field)() const) {
        return [field] {
            const auto* b = Quillory::SocialAccountBinding::InstanceOrNull();
            return b ? (b->*field)().value_or(std::string()) : std::string();
        };
    };
    links.boundPlayerId = binding(&Quillory::SocialAccountBinding::BindedId);
    links.boundHash = binding(&Quillory::SocialAccountBinding::BindedHash);
    links.boundSocialId = binding(&Quillory::SocialAccountBinding::SocialId);
    links.platformSocialId = [] {
        return Quillory::SocialAuthenticator::IsAuthenticated() ? Quillory::SocialAuthenticator::PlayerSocialId()
                                                                : std::string();
    };
    links.startNewGame = [](Engine::Transform* parent) {
        using Answer = Quillory::SignInAccountLinks::NewGameAnswer;
        Engine::TaskCompletionSource<Answer> answer;
        auto* window = Quillory::UI::StartNewGameWindow::Show(parent);
        if (!window) {
            answer.TrySetCanceled();
            return answer.GetTask();
        }
        window->ResultTask().ContinueWith([answer](const Engine::Task<Quillory::UI::StartNewGameWindow::Choice>& t) mutable {
            if (!t.IsCompletedSuccessfully()) {
                answer.TrySetCanceled();
                return;
            }
            answer.TrySetResult(t.Result() == Quillory::UI::StartNewGameWindow::Choice::CreateNew ? Answer::NewGame
                                                                                                : Answer::Stay);
        });
        return answer.GetTask();
    };
    Quillory::ProgressChooseInLobby::S().switchToBoundAccount = [] {
        const auto& links = Quillory::SignInAccountLinks::Current();
        Quillory::AuthorizationManager::Instance().SetCredentials(links.BoundPlayerId(), links.BoundHash());
    };
}

// What the offline panel and the sign-in's offer of offline play read: the player's level, the
// build's offline flag and the way back online.
void WireOfflinePanel() {
    auto& hooks = Quillory::OfflineModController::Hooks();
    hooks.playerLevel = [] { return Quillory::Player::MyPlayerInfo::Level(); };
    hooks.isOfflineMode = [] { return Core::Defs::IsOfflineMode(); };
    hooks.restartSession = [](bool resetSession, bool authorizeOnStart) {
        Quillory::SessionRestart::Restart(resetSession, authorizeOnStart);
    };
}

}  // namespace

void SigninModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AuthSceneController::Register(registry);
}

void SigninModule::Wire(Engine::World&) {
    WireLocalPlayer();
    Quillory::SocialAccountBinding::SetLocalPlayerIdSource(
        [] { return std::optional<std::string>(Quillory::MyPlayerInfo::PlayerId()); });
    ConnectSignIn();
    WireOfflinePanel();
}

}  // namespace Quillory
