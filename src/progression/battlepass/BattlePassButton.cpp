/*
 * Keeps the lobby button in step with BattlePassManager. Enabling it redraws visibility, progress
 * and reward mark and subscribes to the manager's static events; each event then reruns the
 * Refresh methods tied to it. Those methods read the manager afresh and keep no copy of its state,
 * so they may run in any order, with or without a manager or season.
 */
#include "progression/battlepass/BattlePassButton.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassButton::OnEnable() {
    RefreshVisibility();
    RefreshProgress();
    RefreshTakeRewards();
    // The refresh above runs even when already subscribed; only the subscriptions are guarded,
    // since a second set would overwrite the tokens OnDisable() needs to remove the first.
    if (subscribed_) return;
    changedToken_ = BattlePassManager::SeasonChanged().Add([this] {
        RefreshVisibility();
        RefreshTakeRewards();
    }).Detach();
    endedToken_ = BattlePassManager::SeasonEnded().Add([this] {
        RefreshVisibility();
        RefreshTakeRewards();
    }).Detach();
    tokensToken_ = BattlePassManager::TokensChanged().Add([this](int32_t) { RefreshProgress(); }).Detach();
    levelToken_ = BattlePassManager::LevelChanged().Add([this](int32_t) {
        RefreshProgress();
        RefreshTakeRewards();
    }).Detach();
    rewardToken_ = BattlePassManager::RewardTaken().Add([this] { RefreshTakeRewards(); }).Detach();
    subscribed_ = true;
}

void BattlePassButton::OnDisable() {
    if (!subscribed_) return;
    BattlePassManager::SeasonChanged().Remove(changedToken_);
    BattlePassManager::SeasonEnded().Remove(endedToken_);
    BattlePassManager::TokensChanged().Remove(tokensToken_);
    BattlePassManager::LevelChanged().Remove(levelToken_);
    BattlePassManager::RewardTaken().Remove(rewardToken_);
    subscribed_ = false;
}

void BattlePassButton::RefreshVisibility() {
    auto* manager = BattlePassManager::Instance();
    auto* holder = _holder.Get();
    if (!holder) return;
    if (!manager || !manager->Season()) {
        holder->SetActive(false);
        return;
    }
    // The season events do not call RefreshProgress() themselves, so a button coming back from
    // hidden gets its texts here.
    if (!holder->activeSelf()) {
        holder->SetActive(true);
        RefreshProgress();
    }
}

void BattlePassButton::RefreshProgress() {
    auto* manager = BattlePassManager::Instance();
    const bool season = manager && manager->Season();
    if (auto* label = progressLabel.Get()) {
        label->SetText(std::to_string(season ? manager->Tokens() : 0) + "/" +
                       std::to_string(season ? manager->NextLevelTokens() : 0));
    }
    // The label is one above Level(), so level 0 shows as 1. Without a season the old text stays,
    // while the progress reads 0/0.
    if (auto* label = levelLabel.Get(); label && season) label->SetText(std::to_string(manager->Level() + 1));
}

void BattlePassButton::RefreshTakeRewards() {
    auto* manager = BattlePassManager::Instance();
    bool on = manager && HasTakeableReward(manager->RewardsOfTrack(TypeReward::Free), TypeReward::Free);
    if (!on && manager && manager->Season() && manager->HasPremium()) {
        on = HasTakeableReward(manager->RewardsOfTrack(TypeReward::Paid), TypeReward::Paid);
    }
    if (auto* mark = TakeRewardsObj.Get()) mark->SetActive(on);
}

// Needs a table iterated in ascending level order: the first entry above the player's level ends
// the search. At level 3 with entries 1 (taken), 3 (untaken) and 5, entry 1 is skipped and 3 gives
// true; were 3 taken too, 5 would give false.
bool BattlePassButton::HasTakeableReward(const BattlePassSeasonConfig::RewardTable* table, TypeReward track) {
    if (!table) return false;
    auto* manager = BattlePassManager::Instance();
    const int32_t level = manager ? manager->Level() : 0;
    for (const auto& [entryLevel, reward] : *table) {
        if (entryLevel > level) return false;
        if (reward.IndexReward < 1) continue;
        if (manager && manager->IsRewardTaken(entryLevel, track)) continue;
        return true;
    }
    return false;
}

void BattlePassButton::Register(Engine::ComponentRegistry& registry) {
    using B = BattlePassButton;
    registry.Register<B>("BattlePassButton")
        .Reference("_holder", &B::_holder)
        .Reference("progressLabel", &B::progressLabel)
        .Reference("levelLabel", &B::levelLabel)
        .Reference("TakeRewardsObj", &B::TakeRewardsObj);
}

}  // namespace Quillory
