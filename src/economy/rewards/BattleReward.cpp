/*
 * Works out a match's rewards, books them in the inventory and queues them for display in the
 * lobby. Calculate fills a map by reward key, applies it, then adds the rank-up and doubler extras
 * that depend on what was applied. DisplayList condenses the map into items that are deferred and
 * appended to the pending list. DisplayRoutine then tries TryShowPending every frame until the
 * main lobby window is on top. The pending list and the routine live in the current world's
 * statics.
 */
#include "economy/rewards/BattleReward.h"

#include <algorithm>

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/CatRewardData.h"
#include "economy/GameSlotRewardData.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/RewardsManager.h"
#include "economy/TokensManager.h"
#include "economy/rewards/TrophiesRewardTable.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/ProgressCommand.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/WindowBase.h"
#include "ui/WindowsManager.h"

namespace Quillory {

namespace {
constexpr int32_t kTokensId = 3001;
constexpr int32_t kDivTokensId = 4001;
constexpr int32_t kTokenDoublersId = 5001;
constexpr int32_t kPassTokensId = 6001;
constexpr int32_t kCatRankId = 2003;
constexpr int32_t kPlayerTrophiesId = 3003;
constexpr int32_t kCatTrophiesId = 7003;

// The owner is the cat's id for trophies and ranks; the other rewards keep 0.
ItemParamsPtr Item(int32_t id, int32_t count, int32_t owner = 0) {
    auto item = ItemParams::Create(id, count);
    item->SetOwner(owner);
    return item;
}

const Modes::ModeTokensRewardsConfig* TokensConfig() {
    return RemoteConfigs::BattleRewardTokens<Modes::ModeTokensRewardsConfig>();
}

int32_t TokensFor(const char* type, const std::string& setup, int32_t place) {
    const auto* config = TokensConfig();
    // Without a config every place pays 0, and the checks for at least 1 in Calculate then leave
    // the entry out.
    return config ? config->GetTokensForPlace(type, setup, place) : 0;
}
}  // namespace

BattleReward::Statics& BattleReward::S() { return Engine::World::Current().Statics<BattleReward>(); }
BattleReward::Links& BattleReward::GetLinks() { return S().links; }
BattleReward::RewardedEvent& BattleReward::Rewarded() { return S().rewarded; }
const std::vector<ItemParamsPtr>& BattleReward::Pending() { return S().pending; }

BattleReward::Rewards BattleReward::Calculate(MatchResult result, int32_t playersPerTeam, int32_t place) {
    auto& s = S();
    ProgressOperations::FlushPending(ProgressCommand::GameTaskChangeInfoInBattle);
    Rewards rewards;
    // Demo builds and training still raise the event, but return an empty map before anything is
    // booked or queued.
    if (Core::Defs::IsDemoBuild() || Modes::GlobalGameModeInfo::IsTraining()) {
        s.rewarded.Raise(result, place, "solo", false, false);
        return rewards;
    }
    const std::string setup = Modes::ModeTokensRewardsConfig::SetupFor(playersPerTeam);
    auto& inventory = InventoryManager::Instance();
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    const int32_t catId = cat ? cat->Id() : 0;
    const int32_t catTrophies = cat ? cat->Trophies() : 0;
    // With no cat selected the rank stands at 1 before and after, so no rank-up can follow.
    const int32_t rankBefore = cat ? cat->Rank() : 1;

    // Trophies: a cat never drops below 0.
    const auto* table = RemoteConfigs::BattleRewardConfig<TrophiesRewardTable>();
    int32_t trophies = table ? table->GetTrophies(setup, catTrophies, place) : 0;
    // With 5 trophies and a table value of -8 the change becomes -5. At 0 trophies a loss becomes
    // 0, which stays in the map but moves nothing in the inventory.
    trophies = std::max(trophies, -catTrophies);
    rewards[kTrophies] = Item(kCatTrophiesId, trophies, catId);

    // Capped by what is left to earn: a place worth 20 with 12 left pays 12.
    int32_t tokens = std::min(TokensFor(kTokens, setup, place), TokensManager::Count());
    if (tokens >= 1) {
        rewards[kTokens] = Item(kTokensId, tokens);
    } else {
        // Keeps a negative value out of the sum that the doublers use further down.
        tokens = 0;
    }

    const int32_t div = TokensFor(kDivTokens, setup, place);
    if (div >= 1) {
        auto& manager = RewardsManager::Instance();
        // The cat and the mode slot each pay once if their reward is still there, and are consumed
        // on the spot. At 10 per reward the match gives 20, 10 or no entry at all.
        int32_t count = 0;
        const CatRewardData catReward(catId);
        if (manager.HasReward(&catReward, std::string())) {
            manager.ConsumeReward(&catReward, "provider.cats");
            count += div;
        }
        const GameSlotRewardData slotReward(Modes::GlobalGameModeInfo::ContainerIndex(), setup, place);
        if (manager.HasReward(&slotReward, "provider.gameslots")) {
            manager.ConsumeReward(&slotReward, "provider.gameslots");
            count += div;
        }
        if (count >= 1) rewards[kDivTokens] = Item(kDivTokensId, count);
    }

    // An unset link counts as no season.
    if (s.links.hasBattlePassSeason && s.links.hasBattlePassSeason()) {
        const int32_t pass = TokensFor(kPassTokens, setup, place);
        if (pass >= 1) rewards[kPassTokens] = Item(kPassTokensId, pass);
    }

    auto& sync = ProgressSyncManager::Instance();
    // Opened before the first booking and closed after the last, so the base rewards, the rank-up
    // and the doublers belong to one operation. A return added in between would leave it open.
    sync.BeginChanges(ProgressOperation::BattleEnd_Reward);
    for (const auto& [key, item] : rewards) {
        if (item->Count() > 0) {
            inventory.Obtain(item, nullptr, ItemObtainSource::Battle);
        } else if (item->Count() < 0) {
            // Spend takes a positive count, so a trophy change of -5 becomes a spending of 5.
            // Trophies are the only entry that can be negative here.
            auto spent = Item(item->Id(), -item->Count(), item->Owner());
            inventory.Spend(spent, ItemSpendReason::BattleRewardSpend);
        }
    }

    // Read again only after the loop has booked the trophies: rank 4 before and 5 now make a rise
    // of 1. An unchanged or lower rank brings nothing.
    const int32_t rankAfter = cat ? cat->Rank() : rankBefore;
    const int32_t rise = rankAfter - rankBefore;
    if (rise >= 1) {
        const auto* config = TokensConfig();
        const int32_t up = config ? config->rankUp : 0;
        if (up >= 1) {
            rewards[kRankTokens] = Item(kTokensId, up);
            // The guard has to exist before Obtain and lasts to the end of this block, so it
            // covers this one booking.
            TokensManager::NotCounted off;
            inventory.Obtain(rewards[kRankTokens], nullptr, ItemObtainSource::Battle);
        }
        rewards[kRanks] = Item(kCatRankId, rise, catId);
        Analytics::AnalyticsEvents::SendCatRankUp(Analytics::InhouseAnalytics::Instance(), catId, rankAfter,
                                                  cat->Name(), cat->Role());
        // Rank-up tokens join the amount that doublers can match; a negative config value adds
        // nothing.
        tokens += std::max(up, 0);
    }

    const int32_t doublers = inventory.GetCount(*ItemParams::Create(kTokenDoublersId));
    if (tokens >= 1 && doublers >= 1) {
        // One doubler matches one token: 12 tokens and 5 doublers give 5 more tokens and spend 5
        // doublers, while 30 doublers would give 12 and spend 12.
        const int32_t d = std::min(tokens, doublers);
        rewards[kTokensForDoublers] = Item(kTokensId, d);
        rewards[kTokensDoubler] = Item(kTokenDoublersId, d);
        {
            // The inner block ends the guard before the doublers are spent.
            TokensManager::NotCounted off;
            inventory.Obtain(rewards[kTokensForDoublers], nullptr, ItemObtainSource::BattleTokensForDoublers);
        }
        inventory.Spend(Item(kTokenDoublersId, d), ItemSpendReason::BattleRewardSpend);
    }

    Engine::Json counts = Engine::Json::object();
    // Taken after the extras are in the map, so the report includes them; a trophy loss goes in as
    // a negative count.
    for (const auto& [key, item] : rewards) counts[key] = item->Count();
    const auto* mode = Modes::BaseGameModeController::Instance();
    Analytics::AnalyticsEvents::SendMatchReward(Analytics::InhouseAnalytics::Instance(), static_cast<int32_t>(result),
                                                mode ? mode->MatchDuration : 0, place, counts);
    sync.EndChanges();

    const auto display = DisplayList(rewards);
    DeferredItemsChangingManager::Instance().DeferList(display);
    // Appended, not replaced, so rewards of an earlier match that were not shown yet are kept.
    s.pending.insert(s.pending.end(), display.begin(), display.end());
    // The routine never finishes, so one per world is enough; later matches only add to the list
    // it polls.
    if (!s.displayStarted) {
        s.displayStarted = true;
        s.display = Core::CoroutineRunner::Start(DisplayRoutine());
    }

    s.rewarded.Raise(result, place, setup, s.links.isInSquad && s.links.isInSquad(), false);
    return rewards;
}

std::vector<ItemParamsPtr> BattleReward::DisplayList(const Rewards& rewards) {
    std::vector<ItemParamsPtr> list;
    for (const auto& [key, entry] : rewards) {
        const ItemParamsPtr& item = entry;  // clang before 16 cannot capture a structured binding
        // Losses and zero changes are not displayed.
        if (!item || item->Count() < 1) continue;
        // Entries with the same item and owner are merged: 12 match tokens, 10 for a rank-up and 5
        // from doublers become one entry of 27.
        auto same = std::find_if(list.begin(), list.end(), [&](const ItemParamsPtr& e) {
            return e->Id() == item->Id() && e->Owner() == item->Owner();
        });
        if (same != list.end()) {
            (*same)->SetCount((*same)->Count() + item->Count());
        } else if (item->Id() == kCatTrophiesId) {
            // Trophies won by a cat are shown as player trophies, without an owner. New items are
            // made throughout, so the merging never alters the counts in the rewards map.
            list.push_back(Item(kPlayerTrophiesId, item->Count()));
        } else {
            list.push_back(Item(item->Id(), item->Count(), item->Owner()));
        }
    }
    return list;
}

bool BattleReward::TryShowPending() {
    auto& s = S();
    // Each early return leaves the pending list untouched, so the next frame simply tries again.
    if (s.pending.empty()) return false;
    auto* lobby = Lobby::LobbyController::Instance();
    if (!lobby) return false;
    auto* main = lobby->MainSlideController();
    UI::WindowBase* top = UI::WindowsManager::TopWindow();
    // Another window on top of the main one holds the display back.
    if (!main || !top || main->window.Get() != top) return false;
    auto* loader = Core::SceneLoader::Instance();
    if (loader && loader->IsLoadingScreenShown()) return false;
    auto* indications = ItemsObtainingIndicationsController::Instance();
    if (indications) {
        indications->Show(nullptr, s.pending, main->battleButtonTransform.Get());
    } else {
        // Without the flying icons the counters still catch up.
        DeferredItemsChangingManager::Instance().ApplyList(s.pending);
    }
    // Cleared once handed over, or the next frame would show the same rewards again.
    s.pending.clear();
    return true;
}

Engine::Routine BattleReward::DisplayRoutine() {
    for (;;) {
        TryShowPending();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
