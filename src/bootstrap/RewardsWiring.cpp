#include "bootstrap/RewardsWiring.h"

#include <algorithm>
#include <memory>

#include "economy/CatsRewardsProvider.h"
#include "economy/GameSlotsRewardsProvider.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Event.h"
#include "progress/config/MetaUnlockingConfig.h"

namespace Bootstrap {

namespace {

constexpr int32_t kBigLobbyChest = 4006;

// The big lobby chest opens at the ranked-battle count of the meta-unlocking table's "DivChest";
// without the table it stays locked. Other chests are always open.
bool IsChestAvailable(int32_t chestId) {
    if (chestId != kBigLobbyChest) return true;
    const auto* table = Quillory::RemoteConfigs::MetaUnlocking<Quillory::MetaUnlockingConfig>();
    if (!table) return false;
    using Stats = Quillory::Match::PlayerStatistics;
    return Stats::Get(Stats::RankedBattles) >= table->Get("DivChest");
}

// The chests-changed event: raised on every statistics change while the big chest is locked,
// the change that opens it included.
struct ChestsChanged {
    Engine::Event<> event;
    bool opened = false;
};

}  // namespace

void WireRewards() {
    auto& hooks = Quillory::RewardsManager::GetHooks();
    hooks.providerKinds = {
        [] { return std::make_unique<Quillory::CatsRewardsProvider>(); },
        [] { return std::make_unique<Quillory::GameSlotsRewardsProvider>(); },
    };
    hooks.inMatch = [] { return Quillory::Match::GameController::Instance() != nullptr; };

    auto chests = std::make_shared<ChestsChanged>();
    Quillory::Match::PlayerStatistics::Changed().Add([chests] {
        if (chests->opened) return;
        chests->event.Raise();
        chests->opened = IsChestAvailable(kBigLobbyChest);
    });
    Quillory::Lobby::LobbyController::Awakened().Add(
        [chests] { chests->opened = chests->opened || IsChestAvailable(kBigLobbyChest); });

    auto& links = Quillory::Lobby::LobbyLinks::Current();
    links.isChestAvailable = &IsChestAvailable;
    links.addChestsChanged = [chests](Quillory::Lobby::LobbyLinks::Handler h) { return chests->event.Add(std::move(h)); };
    links.removeChestsChanged = [chests](uint64_t token) { chests->event.Remove(token); };
    // Before the providers exist the manager answers -1 for each: nothing is left to win then.
    links.availableDivTokenRewards = [] {
        if (!IsChestAvailable(kBigLobbyChest)) return 0;
        const auto& rewards = Quillory::RewardsManager::Instance();
        return std::max(0, rewards.GetAvailableCount(Quillory::RewardProviderTags::kCats)) +
               std::max(0, rewards.GetAvailableCount(Quillory::RewardProviderTags::kGameSlots));
    };
}

}  // namespace Bootstrap
