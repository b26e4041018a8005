/*
 * Keeps the lobby's trophy road button in step with TrophyRoadModel. Awake subscribes to the
 * model's events and draws once; after that each event simply runs Refresh, which reads everything
 * anew from the model and keeps nothing between calls. A press on the button goes straight to the
 * model, which decides whether the road or the end of a season is shown. OnDestroy takes the
 * handlers off again.
 */
#include "progression/trophyroad/TrophyRoadManager.h"

#include <memory>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/InventoryItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "progression/trophyroad/TrophyRoadReward.h"

namespace Sources::Scripts::TrophyRoad {

namespace {
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Leaves the present picture as it is when the texture, the reward's item or its inventory entry
// is missing.
void ShowIcon(Gui::UITexture* texture, const TrophyRoadReward& reward) {
    if (!texture || !reward.Item()) return;
    auto item = Quillory::InventoryManager::Instance().GetOrCreate(*reward.Item(), false);
    if (!item) return;
    texture->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{item->OfferIcon(), 0, 0}));
}
}  // namespace

void TrophyRoadManager::Awake() {
    if (auto* b = showBtn.Get()) clickToken_ = b->onClick.Add([] { TrophyRoadModel::OpenTrophyRoad(); }).Detach();
    changedToken_ = TrophyRoadModel::Changed().Add([this] { Refresh(); }).Detach();
    seasonToken_ = TrophyRoadModel::SeasonEnded().Add([this](int32_t) { Refresh(); }).Detach();
    claimedToken_ = TrophyRoadModel::RewardClaimed().Add([this](int32_t) { Refresh(); }).Detach();
    subscribed_ = true;
    // The events report only later changes, so the first state has to be drawn here.
    Refresh();
}

// The model's events do not belong to this object and their handlers capture it: one left behind
// would call Refresh on a destroyed manager. subscribed_ skips the removal when Awake never ran.
void TrophyRoadManager::OnDestroy() {
    if (auto* b = showBtn.Get()) b->onClick.Remove(clickToken_);
    if (!subscribed_) return;
    TrophyRoadModel::Changed().Remove(changedToken_);
    TrophyRoadModel::SeasonEnded().Remove(seasonToken_);
    TrophyRoadModel::RewardClaimed().Remove(claimedToken_);
    subscribed_ = false;
}

void TrophyRoadManager::Refresh() {
    if (auto* label = trophiesCount.Get()) label->SetText(std::to_string(TrophyRoadModel::TrophiesCount()));
    if (auto* bar = progressBar.Get()) bar->SetValue(TrophyRoadModel::NextRewardProgress());
    const auto claimable = TrophyRoadModel::ReachedUnclaimedRewards();
    const int32_t league = TrophyRoadModel::GetLeague(Quillory::Player::MyPlayerInfo::Trophies());
    if (auto* sprite = leagueSprite.Get()) {
        sprite->gameObject()->SetActive(league > 0);
        if (league > 0) sprite->SetSpriteName(TrophyRoadModel::LeagueName(league));
    }
    SetShown(availableRewardIndicator.Get(), !claimable.empty());
    // The two textures are never shown together: a claimable reward hides the picture of the next
    // one.
    if (auto* t = unobtainedRewardTexture.Get()) t->gameObject()->SetActive(!claimable.empty());
    if (auto* t = nextRewardTexture.Get()) t->gameObject()->SetActive(claimable.empty());
    const auto& ladder = TrophyRoadModel::RoadRewards();
    auto next = ladder.find(TrophyRoadModel::NextUnobtainedRewardTrophy());
    // No ladder entry for that threshold, as with an empty ladder: the icons stay unchanged, while
    // the labels and visibility above are already updated.
    if (next == ladder.end()) return;
    if (claimable.empty()) {
        ShowIcon(nextRewardTexture.Get(), *next->second);
    } else {
        // The list ascends by threshold, so the last entry is the highest claimable reward.
        ShowIcon(unobtainedRewardTexture.Get(), *claimable.back());
    }
}

void TrophyRoadManager::Register(Engine::ComponentRegistry& registry) {
    using M = TrophyRoadManager;
    registry.Register<M>("TrophyRoadManager")
        .Reference("showBtn", &M::showBtn)
        .Reference("leagueSprite", &M::leagueSprite)
        .Reference("progressBar", &M::progressBar)
        .Reference("trophiesCount", &M::trophiesCount)
        .Reference("availableRewardIndicator", &M::availableRewardIndicator)
        .Reference("nextRewardTexture", &M::nextRewardTexture)
        .Reference("unobtainedRewardTexture", &M::unobtainedRewardTexture);
}

}  // namespace Sources::Scripts::TrophyRoad
