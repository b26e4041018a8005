/*
 * Runs two scripted lobby checks, one that reports on the rewards providers and one that plays
 * matches until the big lobby chest opens. Work is polled: a call returns false with st.pending
 * while it waits, and true with a verdict once the step has passed or been skipped; a failed
 * battle sets the verdict and returns false. For the matches, the road held in roads_[kMainClient]
 * carries the running battle between calls, while st.clicks and st.before gather the tally. The
 * helpers above the steps only build the text that goes into the verdict.
 */
#include "LobbyWalk.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "TrainingRoad.h"
#include "economy/CatRewardData.h"
#include "economy/GameSlotRewardData.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "economy/chests/ChestsManager.h"
#include "lobby/LobbyController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TapRewardsSlot.h"

Engine::GameObject* WalkFind(const std::string& path);

namespace {

constexpr int32_t kBigLobbyChest = 4006;

// Gives "[3, 5]" for 3 and 5, and "[]" for an empty list.
std::string Ids(const std::vector<int32_t>& ids) {
    std::string out;
    for (int32_t id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return "[" + out + "]";
}

// One provider as the lobby reads it: what it still offers of its total, when it rotates, and the
// rewards it holds (a character's, or a slot's for a setup and place).
std::string DescribeProvider(const std::string& name) {
    auto& manager = Quillory::RewardsManager::Instance();
    std::string out = name + ": " + std::to_string(manager.GetAvailableCount(name)) + " of " +
                      std::to_string(manager.GetTotalCount(name)) + " available";
    // The refresh time is written into span by the condition itself, so span.count() is read only
    // after a successful answer; a provider without a time gets the other text.
    std::chrono::seconds span{};
    out += manager.TryGetTimeToRefresh(name, span) ? ", rotates in " + std::to_string(span.count()) + " s"
                                                    : std::string(", no rotation time");
    std::vector<const Quillory::ProviderRewardWithData*> rewards;
    manager.GetRewards(rewards, name);
    std::vector<int32_t> cats;
    std::vector<int32_t> slots;
    for (const auto* reward : rewards) {
        // A reward without data names neither a character nor a slot, yet it still counts in the
        // total printed below.
        if (!reward || !reward->Data) continue;
        if (const auto* cat = dynamic_cast<const Quillory::CatRewardData*>(reward->Data.get())) cats.push_back(cat->CatId);
        // Several rewards can share one slot, so an index is added only once: slots 1, 1, 2 are
        // listed as [1, 2]. Characters are not filtered this way, so one with two rewards appears
        // twice.
        if (const auto* slot = dynamic_cast<const Quillory::GameSlotRewardData*>(reward->Data.get());
            slot && std::find(slots.begin(), slots.end(), slot->SlotIndex) == slots.end())
            slots.push_back(slot->SlotIndex);
    }
    out += ", " + std::to_string(rewards.size()) + " rewards";
    if (!cats.empty()) out += " for characters " + Ids(cats);
    if (!slots.empty()) out += " in slots " + Ids(slots);
    return out;
}

// What the tap-rewards slot stores of both providers: the characters' selection with its rotation
// time, and each game slot's date and whether its reward was won.
std::string DescribeStored() {
    const auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TapRewardsSlot>(Quillory::ProgressSlotId::TapRewards);
    if (!slot) return "no tap-rewards slot";
    // A missing selection prints "none", while a stored but empty one prints "[]", which keeps the
    // two states apart in the verdict.
    const auto cats = slot->SelectedCats();
    std::string out = "stored characters " + (cats ? Ids(*cats) : std::string("none")) + " at " +
                      std::to_string(slot->CatsUpdateTime());
    const auto slots = slot->GameSlots();
    out += ", stored slots";
    // Here a missing list and an empty one read the same.
    if (!slots || slots->empty()) return out + " none";
    for (const auto& s : *slots)
        out += " " + std::to_string(s.SlotIndex) + (s.RewardGained > 0 ? " (won)" : " (open)");
    return out;
}

}  // namespace

// Both names must stay in step with RunBattlesStep, which takes any action other than
// "rewardsProviders" as ranked battles. A new name added here needs its own branch there.
bool LobbyWalk::IsBattlesAction(const std::string& action) {
    return action == "rankedBattles" || action == "rewardsProviders";
}

bool LobbyWalk::RunBattlesStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    if (action == "rewardsProviders") {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        if (!lobby || !lobby->IsStarted()) {
            st.pending = "the lobby is not shown";
            return false;
        }
        const auto names = Quillory::RewardsManager::Instance().ProviderNames();
        // Fewer than two names means the providers are still being set up, so the step waits
        // rather than describing half of them.
        if (names.size() < 2) {
            st.pending = "the rewards providers are not built";
            return false;
        }
        // The open chest starts the characters' rotation: its selection is stored with its time.
        const auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TapRewardsSlot>(Quillory::ProgressSlotId::TapRewards);
        // An update time below 1 counts as never stored, so a selection without a time keeps the
        // step waiting too.
        if (!slot || !slot->SelectedCats() || slot->CatsUpdateTime() < 1) {
            st.pending = "the characters' rotation has stored no selection";
            return false;
        }
        std::string providers;
        for (const auto& name : names) providers += (providers.empty() ? "" : "; ") + DescribeProvider(name);
        verdict = "passed (big chest " +
                  std::string(Quillory::ChestsManager::IsChestAvailable(kBigLobbyChest) ? "open" : "locked") + "; " +
                  providers + "; " + DescribeStored() + ")";
        return true;
    }

    // rankedBattles: matches through the lobby's battle button until the ranked battles reach the big
    // lobby chest's threshold, each played by the autopilot to its result and back to the lobby.
    using Stats = Quillory::Match::PlayerStatistics;
    // No match can be played without the service, so the step ends as skipped instead of waiting
    // for a battle.
    if (Realtime::RealtimeClient::Of(Engine::World::Current()).ServiceAddress().empty()) {
        verdict = "skipped (the walk runs without the realtime service: scripts/run.sh --walk starts one)";
        return true;
    }
    const auto* unlocking = Quillory::RemoteConfigs::MetaUnlocking<Quillory::MetaUnlockingConfig>();
    if (!unlocking) {
        st.pending = "the unlocking table is not loaded";
        return false;
    }
    // Number of ranked battles at which the chest should open, taken from the loaded table on each
    // call.
    const int32_t needed = unlocking->Get("DivChest");
    // A reference into roads_, so the battle outlives this call. Null means that no match is
    // running, and the lobby branch below decides whether to start one.
    auto& battle = roads_[kMainClient];
    if (!battle) {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        if (!lobby || !lobby->IsStarted()) {
            st.pending = "the lobby is not shown";
            return false;
        }
        // The count is compared before each start. With 3 needed and 1 already played, battles
        // start until the count reads 3; a player who has enough plays none, and the verdict says
        // "0 battles played: none".
        if (Stats::Get(Stats::RankedBattles) < needed) {
            // Only creates the road; its first Step comes with the next call. st.clicks then holds
            // the number of the battle under way, which the messages below use.
            battle = std::make_unique<TrainingRoad>(TrainingRoad::Kind::Battle);
            ++st.clicks;
            return false;
        }
        // Enough battles: the big chest opens once the lobby has seen the count.
        st.pending = "the big lobby chest does not open after the ranked battles";
        Engine::GameObject* locked = WalkFind("MainSlide/Content/BigLobbyChest/Locked");
        // The rule, the inventory and the screen must all agree: the chest is available, at least
        // one is owned, and the lock is not showing. If no lock object is found, the first two
        // conditions decide.
        if (!Quillory::ChestsManager::IsChestAvailable(kBigLobbyChest) ||
            Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(kBigLobbyChest, 1)) < 1 ||
            (locked && locked->activeInHierarchy()))
            return false;
        verdict = "passed (" + std::to_string(st.clicks) + " battles played: " + (st.before.empty() ? "none" : st.before) +
                  "; ranked battles " + std::to_string(Stats::Get(Stats::RankedBattles)) + "/" + std::to_string(needed) +
                  ", the big lobby chest open)";
        return true;
    }
    // Advances the match by one slice per call, so the world keeps running between slices.
    const auto outcome = battle->Step(Engine::World::Current());
    if (outcome == TrainingRoad::Outcome::Running) return false;
    // Moving the road out leaves roads_ empty, so the next call returns to the lobby branch and
    // counts again. The road itself lives to the end of this call, long enough to read its reason
    // or lines.
    const auto road = std::move(battle);
    if (outcome == TrainingRoad::Outcome::Failed) {
        verdict = "battle " + std::to_string(st.clicks) + ": " + road->Reason();
        return false;
    }
    // The road's last line is the battle's result with what it paid and the header after it.
    const std::string result = road->Lines().empty() ? std::string("no result") : road->Lines().back();
    Print("ranked battle " + std::to_string(st.clicks) + " played: " + result + " | " + Describe());
    // Keeps the part before ", paid" for the final verdict, so a line like "won, paid 30" is
    // stored as "1. won". A result without that mark is kept whole, because find then returns
    // npos.
    st.before += (st.before.empty() ? "" : "; ") + std::to_string(st.clicks) + ". " +
                 result.substr(0, result.find(", paid"));
    return false;
}
