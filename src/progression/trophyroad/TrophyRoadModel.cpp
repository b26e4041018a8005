/*
 * Builds the reward ladder from the configuration and the player's progress, follows the trophy
 * count along it, gives out rewards and carries the player from one season to the next. Once
 * progress is synchronised, the ladder is built and a routine checks the season every second. A
 * trophy change recomputes the reached step, then tells listeners. When the slot's season differs
 * from the one selected by date, EndSeason queues a window whose closing gives out leftover
 * rewards and moves the slot on. State sits in the world's Statics, where Links can replace the
 * clock, balances, windows and queue.
 */
#include "progression/trophyroad/TrophyRoadModel.h"

#include "progression/trophyroad/TrophyRoadClaimSeasonRewardView.h"
#include "progression/trophyroad/TrophyRoadEndSeasonView.h"
#include "progression/trophyroad/TrophyRoadView.h"

#include <algorithm>
#include <exception>

#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/time/HollTime.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/ZenithTime.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/ItemSubclassBase.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressBatch.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "ui/UIActionQueue.h"
#include "ui/WindowsManager.h"
#include "platform/engine/JsonText.h"

namespace Sources::Scripts::TrophyRoad {

using namespace Quillory;

namespace {

constexpr int32_t kCatTrophiesItem = 7003;

// May be null, so callers test it: SlotSeasonId then answers kNoSeason and IsClaimed answers
// false.
TrophySlot* Slot() { return ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy); }

// A missing lobby, slide or window counts as not in front; the null test also keeps an absent top
// window from matching an absent main window.
bool LobbyMainOnTop() {
    auto* lobby = Lobby::LobbyController::Instance();
    auto* main = lobby ? lobby->MainSlideController() : nullptr;
    UI::WindowBase* window = main ? main->window.Get() : nullptr;
    return window && UI::WindowsManager::TopWindow() == window;
}

std::string Localize(const std::string& key) { return Localisation::Localization::Get(key); }

}  // namespace

TrophyRoadModel::Statics& TrophyRoadModel::S() { return Engine::World::Current().Statics<TrophyRoadModel>(); }

int64_t TrophyRoadModel::Now() {
    const auto& now = S().links.serverNow;
    return now ? now() : ZenithTime::ServerNowSeconds();
}

std::shared_ptr<const TrophyRoadRewardsBalance> TrophyRoadModel::RewardsBalance() {
    if (const auto& source = S().links.rewardsBalance) return source();
    auto* config = RemoteConfigs::ConfigOf<TrophyRoadRewardsBalance>(RemoteConfigs::Row::TrophyRoadRewards);
    return config ? config->SharedValue() : nullptr;
}

// Season selection is written into the balance, so it works on a private copy and leaves the
// shared const instance alone. The pointer leads into Statics, and a later call that finds no
// source empties it: fetch it anew rather than keep it.
TrophyRoadSeasonsBalance* TrophyRoadModel::Seasons() {
    auto& s = S();
    std::shared_ptr<const TrophyRoadSeasonsBalance> source;
    if (s.links.seasonsBalance) {
        source = s.links.seasonsBalance();
    } else if (auto* config = RemoteConfigs::ConfigOf<TrophyRoadSeasonsBalance>(RemoteConfigs::Row::TrophyRoadSeasons)) {
        source = config->SharedValue();
    }
    if (!source) {
        s.seasonsSource.reset();
        s.seasons.reset();
        return nullptr;
    }
    // A new instance from the holder starts with no selection, as a newly parsed one does.
    if (source != s.seasonsSource || !s.seasons) {
        // Holding the source keeps its address from being reused, so the pointer comparison above
        // reliably tells a new instance from the old one.
        s.seasonsSource = source;
        s.seasons = *source;
        s.seasons->CurrentSeason.reset();
        s.seasons->NextSeason.reset();
    }
    return &*s.seasons;
}

// Only the first call has an effect. The stored season is added before a synchronisation that has
// already finished is handled, so it is present when the seasons are selected.
void TrophyRoadModel::Init() {
    auto& s = S();
    if (s.initialised) return;
    s.initialised = true;
    s.syncToken = AuthSceneController::ProgressSynchronized().Add([] { OnProgressSynchronized(); }).Detach();
    if (auto* seasons = Seasons()) {
        if (auto stored = StoredSeason()) seasons->AddStoredSeason(stored, Now(), [] { StoreCurrentSeason(); });
    }
    // The handler above hears only later synchronisations; one that is already done has to be
    // handled here.
    if (AuthSceneController::IsProgressSynchronized()) OnProgressSynchronized();
}

// Can run more than once. Seasons are selected first because a slot without a season takes its id
// from that selection, and the ladder is built after that because its seasonal track is looked up
// by the slot's id.
void TrophyRoadModel::OnProgressSynchronized() {
    auto& s = S();
    auto* seasons = Seasons();
    if (seasons) seasons->SelectSeasons(Now());
    if (SlotSeasonId() == TrophySlot::kNoSeason) {
        ProgressOperations::SetTrophyRoadSeasonId(CurrentSeasonId());
        StoreCurrentSeason();
    }
    BuildRewards();
    // A later synchronisation subscribes again: drop the earlier handlers first.
    if (s.configSubscribed) ConfigSystem::RemoveConfigReceived(s.configToken);
    s.configToken = ConfigSystem::AddConfigReceived([](const ConfigDescriptor&) { RestoreLostItems(); });
    s.configSubscribed = true;
    auto& deferred = DeferredItemsChangingManager::Instance();
    if (s.itemSubscribed) deferred.OnChanged.Remove(s.itemToken);
    s.itemToken = deferred.OnChanged.Add([](const ItemParamsPtr& item) {
        if (!item || item->Id() != kTrophiesItem) return;
        // Comes before the event, so a listener reads a step and progress that match the new
        // count.
        UpdateReachedIndex();
        S().Changed.Raise();
    }).Detach();
    s.itemSubscribed = true;
    RestoreLostItems();
    UpdateReachedIndex();
}

int32_t TrophyRoadModel::TrophiesCount() {
    return DeferredItemsChangingManager::Instance().GetVisibleCount(ItemParams::Create(kTrophiesItem));
}

int32_t TrophyRoadModel::SlotSeasonId() {
    auto* slot = Slot();
    return slot ? slot->SeasonId() : TrophySlot::kNoSeason;
}

int32_t TrophyRoadModel::CurrentSeasonId() {
    auto* seasons = Seasons();
    return seasons ? seasons->CurrentSeasonId() : -1;
}

bool TrophyRoadModel::IsClaimed(int32_t threshold) {
    auto* slot = Slot();
    return slot && slot->IsRewardClaimed(threshold);
}

// Share of the present step already covered: with bounds 10 and 20, 17 trophies give 7 / 10 = 0.7.
// The result is not capped at 1 here; UpdateProgress clamps what it derives from it.
float TrophyRoadModel::NextRewardProgress() {
    const auto& s = S();
    if (s.roadRewards.empty()) return 0.0f;
    const int32_t span = s.nextRewardTrophy - s.previousRewardTrophy;
    const int32_t t = TrophiesCount();
    // No step above the trophies (one threshold, or trophies on the last one): the road is full.
    if (span == 0) return t >= s.thresholds.back() ? 1.0f : 0.0f;
    return static_cast<float>(t - s.previousRewardTrophy) / static_cast<float>(span);
}

// Asks the slot which thresholds are unobtained, a record UpdateReachedIndex updates as steps are
// crossed, instead of comparing trophies. The ladder is an ordered map, so the list ascends by
// threshold. Without a slot it is empty.
std::vector<TrophyRoadModel::RewardPtr> TrophyRoadModel::ReachedUnclaimedRewards() {
    std::vector<RewardPtr> list;
    auto* slot = Slot();
    if (!slot) return list;
    for (const auto& [threshold, reward] : S().roadRewards) {
        if (slot->IsRewardUnobtained(threshold)) list.push_back(reward);
    }
    return list;
}

// Finds the first league that starts above the count and takes the one before it, so it relies on
// ascending keys. With starts 0, 100 and 300, 150 trophies stop at 300 and get the league of 100.
// A count below the first start gets the first league, one past the last start the last; 0 means
// no league data.
int32_t TrophyRoadModel::GetLeague(int32_t trophies) {
    const auto balance = RewardsBalance();
    if (!balance || balance->Leagues.empty()) return 0;
    const auto& leagues = balance->Leagues;
    for (auto it = leagues.begin(); it != leagues.end(); ++it) {
        if (it->first > trophies) return it == leagues.begin() ? it->second : std::prev(it)->second;
    }
    return std::prev(leagues.end())->second;
}

// Three leagues share one name: 1 to 3 give league_1, 4 to 6 give league_2. For 5, (5 - 1) / 3 is
// 1 in whole numbers, plus 1 is 2. Expects a league of at least 1; TrophyRoadManager checks that
// before calling.
std::string TrophyRoadModel::LeagueName(int32_t league) { return Engine::Format("league_{0}", (league - 1) / 3 + 1); }

// Replaces every reward object, taking the claimed state from the slot. The slot's season id and
// claims must therefore be up to date before the call; SetNextSeason orders its steps for this.
// Pointers to old rewards stay valid but no longer belong to the ladder.
void TrophyRoadModel::BuildRewards() {
    auto& s = S();
    s.roadRewards.clear();
    const auto balance = RewardsBalance();
    auto leagueAt = [&](int32_t threshold) {
        if (!balance) return 0;
        auto it = balance->Leagues.find(threshold);
        return it == balance->Leagues.end() ? 0 : it->second;
    };
    if (balance) {
        for (const auto& [threshold, item] : balance->Rewards) {
            s.roadRewards[threshold] =
                std::make_shared<TrophyRoadReward>(threshold, item, leagueAt(threshold), IsClaimed(threshold), false);
        }
    }
    // The seasonal track of the season the progress is in; it wins over a constant reward.
    if (auto* seasons = Seasons()) {
        for (const auto& [threshold, item] : seasons->GetSeasonRewards(SlotSeasonId())) {
            s.roadRewards[threshold] =
                std::make_shared<TrophyRoadReward>(threshold, item, leagueAt(threshold), IsClaimed(threshold), true);
        }
    }
    s.thresholds.clear();
    for (const auto& entry : s.roadRewards) s.thresholds.push_back(entry.first);
    // Stored directly rather than through UpdateReachedIndex: a rebuild by itself records no
    // unobtained rewards and raises no ReachedIndexChanged.
    s.reachedIndex = GetReachedIndex();
    UpdateProgress();
}

// Searches from the second threshold for one above the count and steps back by one: with 10, 20,
// 30 and 25 trophies it stops at 30, index 2, and returns 1. A count on or past the last threshold
// returns the last index; no trophies or no ladder return -1.
int32_t TrophyRoadModel::GetReachedIndex() {
    const auto& s = S();
    const int32_t t = TrophiesCount();
    if (t == 0 || s.thresholds.empty()) return -1;
    for (size_t i = 1; i < s.thresholds.size(); ++i) {
        if (t < s.thresholds[i]) return static_cast<int32_t>(i) - 1;
    }
    return static_cast<int32_t>(s.thresholds.size()) - 1;
}

// Handles every step crossed, not just the last: going from index 0 to 2 records the thresholds at
// 1 and 2 as unobtained unless claimed, and falling back from 2 to 0 removes both. Progress is
// recomputed even when the index stays, since the count may have moved within a step.
void TrophyRoadModel::UpdateReachedIndex() {
    auto& s = S();
    const int32_t old = s.reachedIndex;
    s.reachedIndex = GetReachedIndex();
    UpdateProgress();
    const int32_t now = s.reachedIndex;
    if (now == old) return;
    if (now > old) {
        for (int32_t i = old + 1; i <= now; ++i) {
            const int32_t threshold = s.thresholds[static_cast<size_t>(i)];
            if (!IsClaimed(threshold)) ProgressOperations::AddUnobtainedReward(threshold);
        }
    } else {
        for (int32_t i = old; i > now; --i) {
            if (i < 0 || static_cast<size_t>(i) >= s.thresholds.size()) continue;
            ProgressOperations::RemoveUnobtainedReward(s.thresholds[static_cast<size_t>(i)]);
        }
    }
    s.ReachedIndexChanged.Raise();
}

void TrophyRoadModel::UpdateProgress() {
    auto& s = S();
    const int32_t t = TrophiesCount();
    s.previousRewardTrophy = 0;
    s.nextRewardTrophy = 0;
    bool boundsFound = false;
    bool unobtainedFound = false;
    // One pass looks for two separate things: the bounds around the count, and the lowest
    // unclaimed threshold, which may lie well below them. It stops once both are found.
    for (size_t i = 0; i < s.thresholds.size() && !(boundsFound && unobtainedFound); ++i) {
        const int32_t threshold = s.thresholds[i];
        if (!boundsFound && threshold > t) {
            s.previousRewardTrophy = i == 0 ? 0 : s.thresholds[i - 1];
            s.nextRewardTrophy = threshold;
            boundsFound = true;
        }
        if (!unobtainedFound && !IsClaimed(threshold)) {
            s.nextUnobtainedRewardTrophy = threshold;
            unobtainedFound = true;
        }
    }
    // Past the last threshold the loop finds no bounds, so the last two are taken: 35 trophies on
    // 10, 20, 30 use 20 and 30, and progress becomes 1.5.
    if (s.previousRewardTrophy == 0 && !s.thresholds.empty() && t > s.thresholds.back() && s.thresholds.size() >= 2) {
        s.previousRewardTrophy = s.thresholds[s.thresholds.size() - 2];
        s.nextRewardTrophy = s.thresholds.back();
    }
    // Each reward draws half of the step on either side of it, meeting at 0.5. With progress 0.3,
    // the previous reward gets 0.8 and the flag, the next gets 0. With 0.7, the previous is full
    // at 1.0 and the next gets 0.2 and the flag. The flag thus follows the half the player is in,
    // except that the next reward also has it while the previous bound is 0.
    const float p = NextRewardProgress();
    for (const auto& [threshold, reward] : s.roadRewards) {
        reward->SetNext(threshold == s.nextRewardTrophy);
        if (threshold < s.previousRewardTrophy) {
            reward->SetProgress(1.0f, false);
        } else if (threshold == s.previousRewardTrophy) {
            reward->SetProgress(std::clamp(p + 0.5f, 0.5f, 1.0f), p < 0.5f);
        } else if (threshold == s.nextRewardTrophy) {
            reward->SetProgress(std::clamp(p - 0.5f, 0.0f, 0.5f), p >= 0.5f || s.previousRewardTrophy == 0);
        }
    }
}

// Gives one reward at the player's request. An unknown or already taken threshold returns null
// without a message; a claim that cannot be given shows a confirmation window and returns null
// too.
ItemParamsPtr TrophyRoadModel::ClaimReward(int32_t threshold) {
    auto& s = S();
    ProgressBatch batch(ProgressOperation::GetTrophyRoadReward);
    auto it = s.roadRewards.find(threshold);
    if (it == s.roadRewards.end() || it->second->IsTaken()) return nullptr;
    // A copy of the pointer keeps the reward alive even if a RewardClaimed handler rebuilds the
    // ladder.
    RewardPtr reward = it->second;
    // Only the button compares: a claim below the threshold is refused here too.
    if (TrophiesCount() < threshold) {
        Engine::Debug::LogWarning(Engine::Format("[TrophyRoad] the reward at {0} is not reached yet", threshold));
        return nullptr;
    }
    auto& inventory = InventoryManager::Instance();
    const ItemParamsPtr& item = reward->Item();
    if (!item || !inventory.GetOrCreate(*item, false)) {
        if (Core::Defs::IsVerboseLogging) {
            Engine::Debug::LogError(Engine::Format("Пустая награда на кол-ве трофеев: {0}", threshold));
        }
    } else if (inventory.CanObtainFor(item) && inventory.Obtain(item->Clone(), nullptr, ItemObtainSource::TrophyRoad)) {
        // Runs only after Obtain has succeeded, so a failed grant does not use up the reward. The
        // reward is marked taken and progress recomputed before the event, because listeners read
        // both.
        ProgressOperations::MarkTrophyRoadRewardObtained(CurrentSeasonId(), threshold, reward->IsSpecial());
        reward->MarkTaken();
        Analytics::AnalyticsEvents::SendTrophyRoadReward(Analytics::InhouseAnalytics::Instance(), item->Count(), item->Name(), reward->League(),
                                              reward->IsSpecial());
        UpdateProgress();
        s.RewardClaimed.Raise(threshold);
        return item;
    }
    // Reached with a missing item as well as with a refused or failed grant. Nothing has been
    // marked, so the reward can be claimed again.
    Lobby::LobbyController::ShowConfirmation(Localize("key_0740"), Localize("key_0044"), Localize("key_0306"), nullptr,
                                             false);
    return nullptr;
}

// Gives again constant rewards that are marked taken but whose item the player does not own.
// Seasonal rewards are left out, and so are items that are not an ItemSubclassBase, as they have
// no ownership to test. Runs at each synchronisation and each received configuration.
void TrophyRoadModel::RestoreLostItems() {
    std::vector<RewardPtr> lost;
    auto& inventory = InventoryManager::Instance();
    for (const auto& [threshold, reward] : S().roadRewards) {
        if (reward->IsSpecial() || !reward->IsTaken() || !reward->Item()) continue;
        auto single = std::dynamic_pointer_cast<ItemSubclassBase>(inventory.GetOrCreate(*reward->Item(), false));
        if (single && !single->IsOwned()) lost.push_back(reward);
    }
    if (!lost.empty()) {
        ProgressBatch batch(ProgressOperation::GetTrophyRoadReward);
        for (const auto& reward : lost) {
            inventory.Obtain(reward->Item()->Clone(), nullptr, ItemObtainSource::TrophyRoadLostItem);
        }
    }
    // Done whether or not anything was lost: a new configuration may bring a fresh seasons copy,
    // to which the stored season has to be added again.
    StartSeasonWatch();
    if (auto stored = StoredSeason()) {
        if (auto* seasons = Seasons()) seasons->AddStoredSeason(stored, Now(), [] { StoreCurrentSeason(); });
    }
}

// Stops the earlier routine first, so repeated calls leave one watch running.
void TrophyRoadModel::StartSeasonWatch() {
    auto& s = S();
    Core::CoroutineRunner::StopAndClear(s.seasonWatch);
    s.seasonWatch = Core::CoroutineRunner::Start(WatchSeason());
}

void TrophyRoadModel::StopSeasonWatch() { Core::CoroutineRunner::StopAndClear(S().seasonWatch); }

// Ends itself once it has handed a season over to EndSeason; SetNextSeason starts a new watch when
// the slot has moved on.
Engine::Routine TrophyRoadModel::WatchSeason() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0f);
        // Selected anew on each pass, as the passing of time alone can change the current season.
        if (auto* seasons = Seasons()) seasons->SelectSeasons(Now());
        const int32_t slotSeason = SlotSeasonId();
        // A slot that never held a season takes one at its first synchronisation, without an end.
        if (slotSeason == TrophySlot::kNoSeason) continue;
        if (slotSeason != CurrentSeasonId()) {
            EndSeason(slotSeason);
            co_return;
        }
    }
}

// Opens the road only while the slot is in the current season. Otherwise the press starts the
// season's end at once, without waiting for the watch's next pass.
void TrophyRoadModel::OpenTrophyRoad() {
    const int32_t slotSeason = SlotSeasonId();
    if (slotSeason == CurrentSeasonId()) {
        if (const auto& show = S().links.showRoad) {
            show();
        } else {
            TrophyRoadView::View::Show();
        }
        return;
    }
    EndSeason(slotSeason);
}

// The value also turns negative once the end has passed, so a negative result does not by itself
// mean that there is no end date.
int64_t TrophyRoadModel::SeasonSecondsLeft() {
    auto* seasons = Seasons();
    const auto end = seasons ? seasons->SeasonEndSeconds() : std::nullopt;
    if (!end) return -1;
    return *end - Now();
}

int32_t TrophyRoadModel::SeasonDays() {
    auto* seasons = Seasons();
    if (!seasons || !seasons->CurrentSeason) return -1;
    const int64_t now = Now();
    if (now < 1) return -1;
    // Whole days by integer division: 200000 seconds after the start give 200000 / 86400 = 2, and
    // the first day is 0.
    return static_cast<int32_t>((now - Core::HollTime::ToUnixSecondsUtc(seasons->CurrentSeason->StartDate)) / 86400);
}

// Announces the end and queues the window, but leaves the slot's season and rewards untouched.
// Those change in ClaimSeasonRewards, which the window's OnClosed runs.
void TrophyRoadModel::EndSeason(int32_t oldSeasonId) {
    auto& s = S();
    // One flow until its season rewards are claimed: a second press queues no second window.
    if (s.seasonFlowPending) return;
    s.seasonFlowPending = true;
    StopSeasonWatch();
    s.SeasonEnded.Raise(oldSeasonId);
    using Match::PlayerStatistics;
    // Must be read before the same statistic is overwritten below with the next season's start, or
    // the window would show the new value as last season's best.
    const int32_t lastSeasonTop = PlayerStatistics::Get(PlayerStatistics::SeasonTrophies);
    const auto balance = RewardsBalance();
    const int32_t cap = balance ? balance->TrophiesThreshold : 0;
    int64_t nextSeasonStart = 0;
    auto& inventory = InventoryManager::Instance();
    // Each cat keeps its own trophies, told apart by the item's owner, and carries over at most
    // the cap: with a cap of 500, cats at 300 and 700 bring 300 + 500 = 800. Without a balance the
    // cap is 0, and so is the sum.
    for (const auto& cat : inventory.GetCatalogItemsOf(ItemType::Cat, 0)) {
        auto trophies = ItemParams::Create(kCatTrophiesItem);
        trophies->SetOwner(cat->Id());
        nextSeasonStart += std::min(inventory.GetCount(*trophies), cap);
    }
    // Summed in 64 bits and limited before the cast, so a large total cannot overflow.
    const auto start = static_cast<int32_t>(std::min<int64_t>(nextSeasonStart, INT32_MAX));
    PlayerStatistics::Set(PlayerStatistics::SeasonTrophies, start);
    if (const auto& hide = s.links.hideRoad) {
        hide();
    } else {
        TrophyRoadView::View::Hide();
    }
    TrophyRoadEndSeasonData data;
    data.LastSeasonTopTrophies = lastSeasonTop;
    data.NextSeasonStartTrophies = start;
    data.OverallTopTrophies = PlayerStatistics::Get(PlayerStatistics::Trophies);
    data.OnClosed = [] { ClaimSeasonRewards(); };
    // Lets the window appear only over the lobby's main window and with no tutorial running.
    auto before = [] {
        const auto& links = S().links;
        const bool onTop = links.lobbyMainOnTop ? links.lobbyMainOnTop() : LobbyMainOnTop();
        const bool tutorial = links.hasRunningTutorial && links.hasRunningTutorial();
        return onTop && !tutorial;
    };
    // Takes the data by value, because the queue may run it after EndSeason has returned.
    auto show = [data] {
        if (const auto& showEnd = S().links.showEndSeason) {
            showEnd(data);
        } else {
            TrophyRoadEndSeasonView::View::Show(data);
        }
    };
    // Holds until the end-of-season window is gone.
    auto after = [] {
        const auto& shown = S().links.isEndSeasonShown;
        return shown ? !shown() : !TrophyRoadEndSeasonView::View::IsShown();
    };
    const auto& enqueue = s.links.enqueue;
    if (enqueue) {
        enqueue(show, after, before);
    } else {
        UI::UIActionQueue::Enqueue(show, after, before);
    }
}

// Runs when the end-of-season window closes. The leftover rewards are collected and given before
// SetNextSeason, which clears the slot's claims and rebuilds the ladder. The given ones are kept
// by shared pointer, so the rewards window can still show them.
void TrophyRoadModel::ClaimSeasonRewards() {
    auto& s = S();
    const auto rewards = ReachedUnclaimedRewards();
    std::vector<RewardPtr> given;
    {
        ProgressBatch batch(ProgressOperation::GetTrophyRoadReward);
        if (!rewards.empty()) given = ObtainRewards(rewards);
        SetNextSeason();
    }
    // Cleared even when nothing was given; otherwise EndSeason would refuse every later season.
    s.seasonFlowPending = false;
    if (given.empty()) return;
    TrophyRoadClaimSeasonRewardData data;
    data.Rewards = std::move(given);
    auto show = [data] {
        if (const auto& showRewards = S().links.showSeasonRewards) {
            showRewards(data);
        } else {
            TrophyRoadClaimSeasonRewardView::View::Show(data);
        }
    };
    auto before = [] {
        const auto& links = S().links;
        const bool shown =
            links.isSeasonRewardsShown ? links.isSeasonRewardsShown() : TrophyRoadClaimSeasonRewardView::View::IsShown();
        return !shown && (links.lobbyMainOnTop ? links.lobbyMainOnTop() : LobbyMainOnTop());
    };
    // Unlike the end-of-season window, this one sets no condition on its closing.
    auto after = [] { return true; };
    if (const auto& enqueue = s.links.enqueue) {
        enqueue(show, after, before);
    } else {
        UI::UIActionQueue::Enqueue(show, after, before);
    }
}

// Looks each reward up again by threshold, so the ladder's present object is the one marked.
// Taken, invalid and failed rewards are skipped, and the result holds just those given, in the
// order asked.
std::vector<TrophyRoadModel::RewardPtr> TrophyRoadModel::ObtainRewards(const std::vector<RewardPtr>& rewards) {
    auto& s = S();
    std::vector<RewardPtr> given;
    auto& inventory = InventoryManager::Instance();
    for (const auto& wanted : rewards) {
        auto it = s.roadRewards.find(wanted->Trophies());
        if (it == s.roadRewards.end()) continue;
        RewardPtr reward = it->second;
        const auto& item = reward->Item();
        if (reward->IsTaken() || !item || !item->IsValid()) continue;
        // Marked taken only when it was given.
        if (!inventory.Obtain(item->Clone(), nullptr, ItemObtainSource::TrophyRoad)) continue;
        // The slot is still in the ending season here, so the claim is recorded under that one and
        // not under the season selected by date.
        ProgressOperations::MarkTrophyRoadRewardObtained(SlotSeasonId(), reward->Trophies(), reward->IsSpecial());
        reward->MarkTaken();
        UpdateProgress();
        s.RewardClaimed.Raise(reward->Trophies());
        given.push_back(reward);
    }
    return given;
}

// The order matters: selection comes first so that CurrentSeasonId names the new season, and the
// slot's id is set and its claims cleared before BuildRewards reads both. The watch starts last,
// when slot and selection agree, so it does not see another season's end.
void TrophyRoadModel::SetNextSeason() {
    ProgressBatch batch(ProgressOperation::TrophyRoadSetNextSeason);
    if (auto* seasons = Seasons()) seasons->SelectSeasons(Now());
    const auto balance = RewardsBalance();
    InventoryManager::Instance().ResetSeasonTrophies(balance ? balance->TrophiesThreshold : 0);
    ProgressOperations::SetTrophyRoadSeasonId(CurrentSeasonId());
    ProgressOperations::ClearObtainedRewards();
    BuildRewards();
    StoreCurrentSeason();
    StartSeasonWatch();
}

std::optional<TrophyRoadSeason> TrophyRoadModel::StoredSeason() {
    const std::string text = Engine::PlayerPrefs::Current().GetString(kStoredSeasonKey, "");
    // StoreCurrentSeason writes the text null when there is no season; both that and an absent
    // entry mean nothing is stored.
    if (text.empty() || text == "null") return std::nullopt;
    try {
        return Engine::JsonText::Parse(text).get<TrophyRoadSeason>();
    } catch (const std::exception& e) {
        // An unreadable stored season counts as none, as the slot's own season text does.
        Engine::Debug::LogError(Engine::Format("[TrophyRoad] the stored season cannot be read: {0}", e.what()));
        return std::nullopt;
    }
}

// Overwrites the entry even without a current season, so an earlier season does not linger in the
// preferences.
void TrophyRoadModel::StoreCurrentSeason() {
    auto* seasons = Seasons();
    const bool has = seasons && seasons->CurrentSeason;
    Engine::PlayerPrefs::Current().SetString(kStoredSeasonKey, has ? Engine::Json(*seasons->CurrentSeason).dump() : "null");
}

}  // namespace Sources::Scripts::TrophyRoad
