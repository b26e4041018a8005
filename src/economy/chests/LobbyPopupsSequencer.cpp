/*
 * Turns bursts of lobby events into a single run of popups. The handlers added in Prepare call
 * RequestSequence, which schedules StartRoutine; one frame later that starts SequenceRoutine
 * unless one is already running. The sequence waits on CanShowPopups before each chest and ends
 * with the level-up or the cards window. The routine handles and flags live in the current world's
 * statics.
 */
#include "economy/chests/LobbyPopupsSequencer.h"

#include "core/singletons/CoroutineRunner.h"
#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/player/DistributeCardsWindow.h"
#include "ui/player/PlayerLevelUpWindow.h"

namespace Quillory {

namespace {
LobbyPopupsSequencer::Statics& S() { return Engine::World::Current().Statics<LobbyPopupsSequencer>(); }
}  // namespace

LobbyPopupsSequencer::Links& LobbyPopupsSequencer::GetLinks() { return S().links; }

void LobbyPopupsSequencer::Prepare() {
    auto& s = S();
    // A second call would add every handler again.
    if (s.prepared) return;
    s.prepared = true;
    InventoryManager::Instance().ItemChanged.Add([](const ItemParamsPtr&) { RequestSequence(); }).Detach();
    PlayerLevelUpWindow::AddClosedHandler([] { RequestSequence(); });
    Lobby::LobbyController::Shown().Add([] { RequestSequence(); }).Detach();
}

bool LobbyPopupsSequencer::CanShowPopups() {
    if (!ChestsManager::Instance()) return false;
    if (ChestsManager::HasChestsToShow()) return false;
    if (DistributeCardsWindow::IsOpen()) return false;
    if (PlayerLevelUpWindow::IsShown()) return false;
    // An unset link does not hold the popups back.
    if (auto& trophy = S().links.trophyRoadViewsShown; trophy && trophy()) return false;
    return true;
}

bool LobbyPopupsSequencer::IsRunning() { return S().sequenceRoutine.IsRunning(); }

void LobbyPopupsSequencer::RequestSequence() {
    auto& s = S();
    const int64_t frame = Engine::Time::frameCount();
    // Several requests in one frame count as one: three item changes in frame 100 start a single
    // routine.
    if (s.lastRequestFrame == frame) return;
    s.lastRequestFrame = frame;
    // A start still waiting from an earlier frame is replaced, so two never wait side by side.
    Core::CoroutineRunner::StopAndClear(s.startRoutine);
    s.startRoutine = Core::CoroutineRunner::Start(StartRoutine());
}

Engine::Routine LobbyPopupsSequencer::StartRoutine() {
    // The frame's wait lets the remaining changes of the requesting frame arrive first.
    co_await Engine::NextFrame{};
    auto& s = S();
    if (!s.sequenceRoutine.IsRunning()) s.sequenceRoutine = Core::CoroutineRunner::Start(SequenceRoutine());
}

Engine::Routine LobbyPopupsSequencer::SequenceRoutine() {
    co_await Engine::WaitUntil([] { return CanShowPopups(); });
    // A copy taken once: chests gained during the loop are not part of this run.
    const std::vector<int32_t> chests = ChestsManager::PendingChests();
    for (int32_t id : chests) {
        // Tested anew for each chest, so that a screen opened in the meantime holds the next one
        // back.
        co_await Engine::WaitUntil([] { return CanShowPopups(); });
        if (auto* manager = ChestsManager::Instance()) manager->ShowChestReward(id);
    }
    // A due level-up opens its window; its closing requests the next sequence.
    if (!Player::MyPlayerInfo::TryLevelUp()) DistributeCardsWindow::TryShow();
    S().sequenceRoutine = Engine::RoutineHandle();
}

}  // namespace Quillory
