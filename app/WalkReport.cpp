/*
 * Reports one world's sign-in on two paths. A handler on the state-changed event prints a line at
 * each change, from construction until the destructor removes it. Check runs after a frame, looks
 * at the active scene, the sign-in state and the visible windows, and returns a verdict, with a
 * reason for a stop. The constructor, destructor and Check enter the world's scope first, because
 * the controller is reached through static calls.
 */
#include "WalkReport.h"

#include <sys/resource.h>

#include <iostream>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "signin/AuthSceneController.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/NewVersionBanner.h"

namespace {

// A reference that yields null counts as not shown, so an absent window never stops a run.
bool Shown(const Engine::Ref<Engine::GameObject>& go) {
    auto* g = go.Get();
    return g && g->activeInHierarchy();
}

const char* StageText(Quillory::AuthSceneState state) {
    using S = Quillory::AuthSceneState;
    switch (state) {
        case S::Initial: return "not signed in";
        case S::Authorizing: return "signing in";
        case S::Authorized: return "signed in";
        case S::SendCachedCommands: return "sending the cached progress";
        case S::SynchronizeProgress: return "synchronising the progress slots";
        case S::ChooseId: return "checking the account";
        case S::ChooseProgress: return "choose a progress";
        case S::SendProgress: return "uploading the local progress";
        case S::CheckAppVersion: return "checking the application version";
        case S::FullySynchronized: return "progress synchronised";
        case S::Empty: return "loading the lobby";
        case S::Easy: return "account blocked";
        case S::TechnicalWorks: return "technical works";
        // A state without wording here falls back to AuthSceneStateName, so its change is still
        // printed.
        default: return Quillory::AuthSceneStateName(state);
    }
}

}  // namespace

WalkReport::WalkReport(Engine::World& world, std::string target) : world_(world), target_(std::move(target)) {
    Engine::World::Scope scope(world_);
    // The handler captures nothing, so it does not depend on this object's address. Detach leaves
    // a plain token, which the destructor needs to take the handler off again.
    stateToken_ = Quillory::AuthSceneController::StateChanged().Add([](Quillory::AuthSceneState s) {
        std::cout << "[quillory] sign-in: " << StageText(s) << "\n";
        if (s == Quillory::AuthSceneState::ChooseId) {
            const bool fresh = Quillory::Player::MyPlayerInfo::WasNewPlayerAtFirstSignIn();
            std::cout << "[quillory] player " << Quillory::MyPlayerInfo::PlayerId()
                      << (fresh ? " (new player)" : " (returning player)") << "\n";
        }
    }).Detach();
}

WalkReport::~WalkReport() {
    Engine::World::Scope scope(world_);
    Quillory::AuthSceneController::StateChanged().Remove(stateToken_);
}

// The highest resident size of the whole process so far, other worlds included; Linux gives
// ru_maxrss in kilobytes.
int64_t WalkReport::PeakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

WalkReport::Outcome WalkReport::Check() {
    Engine::World::Scope scope(world_);
    ++frames_;
    const std::string scene = world_.Scenes().GetActiveScene().name;
    // The current frame already has the controller, hence the minus one: first seen on the 41st
    // check, it gives 40 boot frames. Until then the value stays -1.
    if (bootFrames_ < 0 && Quillory::AuthSceneController::Instance()) bootFrames_ = frames_ - 1;
    lastScene_ = scene;
    // Tested before the stops, so being in the target scene counts as reached whatever the sign-in
    // state.
    if (!target_.empty() && scene == target_) return Outcome::Reached;
    using S = Quillory::AuthSceneState;
    auto* controller = Quillory::AuthSceneController::Instance();
    if (!controller) return Outcome::Running;
    const S state = Quillory::AuthSceneController::State();
    if (state == S::TechnicalWorks) {
        reason_ = "the server is under technical works (maintenance window)";
        return Outcome::Stopped;
    }
    if (state == S::Easy) {
        reason_ = "the account is blocked";
        return Outcome::Stopped;
    }
    if (state == S::CheckAppVersion && Quillory::UI::NewVersionBanner::IsShown() &&
        Quillory::UI::NewVersionBanner::IsForced()) {
        reason_ = "this application version is blocked (forced update window)";
        return Outcome::Stopped;
    }
    if (auto* ui = controller->AuthInterface.Get()) {
        // The order decides the reason when several windows are up.
        if (Shown(ui->_reconnectOrOfflineWindow)) reason_ = "no network connection (no-network window)";
        else if (Shown(ui->_reconnectOrOfflineWindowSocket)) reason_ = "the game server does not answer (no-socket window)";
        else if (Shown(ui->_reconnectWindow)) reason_ = "the account is signed in elsewhere (reconnect window)";
        if (!reason_.empty()) return Outcome::Stopped;
    }
    return Outcome::Running;
}
