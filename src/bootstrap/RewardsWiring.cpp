#include "bootstrap/RewardsWiring.h"

#include <algorithm>
#include <memory>

#include "economy/CatsRewardsProvider.h"
#include "economy/GameSlotsRewardsProvider.h"
#include "economy/RewardsManager.h"
#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyLinks.h"
#include "match/scene/GameController.h"

namespace Bootstrap {

void WireRewards() {
    auto& hooks = Quillory::RewardsManager::GetHooks();
    hooks.providerKinds = {
        [] { return std::make_unique<Quillory::CatsRewardsProvider>(); },
        [] { return std::make_unique<Quillory::GameSlotsRewardsProvider>(); },
    };
    hooks.inMatch = [] { return Quillory::Match::GameController::Instance() != nullptr; };
    // The providers read the big lobby chest and its changes through the lobby's links, which the
    // chests' wiring points at the chests manager. Before the providers exist the manager answers
    // -1 for each: nothing is left to win then, not a negative count.
    Quillory::Lobby::LobbyLinks::Current().availableDivTokenRewards = [] {
        return std::max(0, Quillory::ChestsManager::CatsDivTokenRewards()) +
               std::max(0, Quillory::ChestsManager::GameSlotsDivTokenRewards());
    };
}

}  // namespace Bootstrap
