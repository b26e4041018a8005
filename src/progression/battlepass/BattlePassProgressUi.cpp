/*
 * Keeps the lobby widget in step with the battle-pass manager's events. OnEnable subscribes and
 * OnDisable unsubscribes, while each event redraws just the parts it can change. Start and the two
 * season events go through RedrawAll, which does nothing without a season; the level, token and
 * reward events also refresh visibility, so they can hide the widget.
 */
#include "progression/battlepass/BattlePassProgressUi.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

namespace {
bool HasSeason() {
    auto* manager = BattlePassManager::Instance();
    return manager && manager->Season();
}
}  // namespace

void BattlePassProgressUi::OnEnable() {
    // A second subscription would overwrite the tokens, and the first set of handlers could then
    // no longer be removed.
    if (subscribed_) return;
    // The handlers capture a bare this, so they must be removed before the widget is destroyed;
    // the stored tokens are what OnDisable removes them by.
    levelToken_ = BattlePassManager::LevelChanged().Add([this](int32_t) {
        RedrawLevel();
        RedrawRewardsMark();
        RedrawVisibility();
    }).Detach();
    tokensToken_ = BattlePassManager::TokensChanged().Add([this](int32_t) {
        RedrawProgress();
        RedrawVisibility();
    }).Detach();
    rewardToken_ = BattlePassManager::RewardTaken().Add([this] {
        RedrawRewardsMark();
        RedrawVisibility();
    }).Detach();
    // Enabling draws nothing by itself: the picture stays as it was until Start or the next event.
    startedToken_ = BattlePassManager::SeasonStarted().Add([this] { RedrawAll(); }).Detach();
    changedToken_ = BattlePassManager::SeasonChanged().Add([this] { RedrawAll(); }).Detach();
    subscribed_ = true;
}

void BattlePassProgressUi::OnDisable() {
    if (!subscribed_) return;
    BattlePassManager::LevelChanged().Remove(levelToken_);
    BattlePassManager::TokensChanged().Remove(tokensToken_);
    BattlePassManager::RewardTaken().Remove(rewardToken_);
    BattlePassManager::SeasonStarted().Remove(startedToken_);
    BattlePassManager::SeasonChanged().Remove(changedToken_);
    subscribed_ = false;
}

void BattlePassProgressUi::RedrawAll() {
    // Without a season the widget keeps its last picture.
    if (!HasSeason()) return;
    RedrawLevel();
    RedrawProgress();
    RedrawRewardsMark();
    RedrawVisibility();
}

void BattlePassProgressUi::RedrawLevel() {
    auto* manager = BattlePassManager::Instance();
    // Without a manager the label shows 0.
    if (auto* label = _levelLabel.Get()) label->SetText(std::to_string(manager ? manager->Level() : 0));
}

void BattlePassProgressUi::RedrawProgress() {
    auto* manager = BattlePassManager::Instance();
    auto* progress = _progressUi.Get();
    if (!progress || !manager) return;
    // Tokens held over tokens needed: 120 held with 500 needed reads "120/500".
    progress->SetText(std::to_string(manager->Tokens()) + "/" + std::to_string(manager->NextLevelTokens()));
}

void BattlePassProgressUi::RedrawRewardsMark() {
    // This guard also ensures that the manager dereferenced below exists.
    if (!HasSeason()) return;
    bool waiting = false;
    for (const auto& row : BattlePassManager::Instance()->GetRewards({TypeReward::Free, TypeReward::Paid})) {
        // One row that is unlocked but not issued, on either track, is enough to light the mark.
        if (!row->locked && !row->issued) waiting = true;
    }
    if (auto* mark = _notIssuedContainer.Get()) mark->SetActive(waiting);
}

void BattlePassProgressUi::RedrawVisibility() {
    const bool season = HasSeason();
    // The level label is switched separately from the _activeBattlePass container, so both follow
    // the season even if one reference is unset.
    if (auto* label = _levelLabel.Get()) label->gameObject()->SetActive(season);
    if (auto* active = _activeBattlePass.Get()) active->SetActive(season);
}

void BattlePassProgressUi::Register(Engine::ComponentRegistry& registry) {
    using P = BattlePassProgressUi;
    registry.Register<P>("BattlePassProgressUi")
        .Reference("_progressUi", &P::_progressUi)
        .Reference("_levelLabel", &P::_levelLabel)
        .Reference("_activeBattlePass", &P::_activeBattlePass)
        .Reference("_notIssuedContainer", &P::_notIssuedContainer);
}

}  // namespace Quillory
