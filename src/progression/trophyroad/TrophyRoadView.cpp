/*
 * Runs the trophy road window from opening to closing. ShowInternal opens it nearly transparent,
 * fills the grid from TrophyRoadModel, centres the reached step and starts the countdown;
 * RevealAfterTwoFrames then makes it visible and remembers the scroll position. The scroll button
 * returns to that position and is shown while the grid reports the current-trophies marker as out
 * of sight. The close button or a move away from the main slide hides the window and releases the
 * character previews.
 */
#include "progression/trophyroad/TrophyRoadView.h"

#include <algorithm>

#include "economy/ItemsObtainingIndicationsController.h"
#include "lobby/LobbyController.h"
#include "lobby/characters/CharacterPreviewPool.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollView.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "ui/RefList.h"

namespace Sources::Scripts::TrophyRoad {

namespace {
void ReleasePreviews() { Quillory::Lobby::CharacterPreviewPool::Release(Quillory::Lobby::PreviewUsageSource::TrophyRoad); }
}  // namespace

void TrophyRoadView::Awake() {
    // Detach keeps the subscription alive beyond its handle, so the token is stored for OnDestroy
    // to remove it. The handlers capture this and must not outlive the view.
    if (auto* b = closeBtn.Get()) closeToken_ = b->onClick.Add([this] { HideInternal(); }).Detach();
    if (auto* b = scrollToCurrentButton.Get()) scrollToken_ = b->onClick.Add([this] { RestoreScroll(); }).Detach();
    if (auto* grid = wrapGrid.Get()) grid->SetMarkerVisibilityHandler([this](bool visible) { OnMarkerVisibilityChanged(visible); });
    if (auto* safe = safeAreaApplyer.Get()) safeAreaToken_ = safe->onSafeAreaApply.Add([this] { CenterOnReached(); }).Detach();
}

void TrophyRoadView::OnEnable() {
    // The flag keeps one slide subscription at a time and tells OnDisable whether there is a token
    // to remove.
    if (slideSubscribed_) return;
    // Leaving the main slide closes the road.
    slideToken_ = Quillory::Lobby::LobbyController::CurrentSlideTypeChanged().Add([this](Quillory::UI::SlideType type) {
        if (type == Quillory::UI::SlideType::Main) return;
        ReleasePreviews();
        HideInternal();
    }).Detach();
    slideSubscribed_ = true;
}

void TrophyRoadView::OnDisable() {
    if (!slideSubscribed_) return;
    Quillory::Lobby::LobbyController::CurrentSlideTypeChanged().Remove(slideToken_);
    slideSubscribed_ = false;
}

void TrophyRoadView::OnDestroy() {
    if (reveal_) StopCoroutine(reveal_);
    if (auto* b = closeBtn.Get()) b->onClick.Remove(closeToken_);
    if (auto* b = scrollToCurrentButton.Get()) b->onClick.Remove(scrollToken_);
    if (auto* grid = wrapGrid.Get()) grid->RemoveMarkerVisibilityHandler();
    if (auto* safe = safeAreaApplyer.Get()) safe->onSafeAreaApply.Remove(safeAreaToken_);
}

void TrophyRoadView::ShowInternal(const Quillory::TrophyRoadViewData&) {
    if (auto* bg = bgObj.Get()) bg->SetActive(false);
    // Hidden before the object is activated, so the grid can be filled and scrolled without the
    // player seeing it move.
    for (const auto& p : panels) {
        if (auto* pn = p.Get()) pn->SetAlpha(0.01f);
    }
    gameObject()->SetActive(true);
    if (auto* grid = wrapGrid.Get()) {
        std::vector<TrophyRoadModel::RewardPtr> rewards;
        // Added in the order of RoadRewards(), so a row's position in the grid matches the index
        // that CenterOnReached scrolls to.
        for (const auto& [threshold, reward] : TrophyRoadModel::RoadRewards()) rewards.push_back(reward);
        grid->SetContent(rewards, false, true);
    }
    CenterOnReached();
    const int64_t left = TrophyRoadModel::SeasonSecondsLeft();
    auto* countdown = timer.Get();
    // A negative value means there is no countdown to show. Any earlier timer is stopped and
    // blanked, because the window may be reopened with a different result. Zero still starts the
    // timer.
    if (left < 0) {
        if (countdown) {
            countdown->Stop();
            countdown->SetText("");
        }
        if (auto* label = nextSeasonLabel.Get()) label->SetActive(false);
    } else {
        if (auto* label = nextSeasonLabel.Get()) label->SetActive(true);
        if (countdown) {
            countdown->StartTimer(left, [this] {
                if (auto* t = timer.Get()) {
                    t->Stop();
                    t->SetText(kComingSoon);
                }
            });
        }
    }
    // Reopening within two frames would otherwise leave two reveals running.
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = StartCoroutine(RevealAfterTwoFrames());
}

Engine::Routine TrophyRoadView::RevealAfterTwoFrames() {
    co_await Engine::NextFrame{};
    // The wait comes after centring in ShowInternal, so the position saved below is the centred
    // one.
    co_await Engine::NextFrame{};
    if (auto* bg = bgObj.Get()) bg->SetActive(true);
    if (auto* grid = wrapGrid.Get()) {
        if (Gui::ScrollView* sv = grid->ScrollView()) {
            // The position and the clip offset describe one scroll state together; RestoreScroll
            // must set both, or the content and its clipping would no longer match.
            savedScrollPosition_ = sv->transform()->localPosition();
            if (Gui::Panel* p = sv->panel()) savedClipOffset_ = p->clipOffset();
        }
    }
    for (const auto& p : panels) {
        if (auto* pn = p.Get()) pn->SetAlpha(1.0f);
    }
}

void TrophyRoadView::CenterOnReached() {
    auto* grid = wrapGrid.Get();
    if (!grid) return;
    const int32_t count = static_cast<int32_t>(TrophyRoadModel::RoadRewards().size());
    // Keeps the index inside the list: with 12 rewards, -1 becomes 0 and 15 becomes 11. The inner
    // max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in order.
    const int32_t index = std::clamp(TrophyRoadModel::ReachedIndex(), 0, std::max(count - 1, 0));
    if (count > 0) grid->ScrollToCenterOnItem(index);
    // Runs even when there is nothing to scroll to, since this method also answers safe area
    // changes.
    if (auto* w = panel.Get()) w->UpdateAnchors();
}

void TrophyRoadView::RestoreScroll() {
    // Does nothing when the grid or its scroll view is missing.
    auto* grid = wrapGrid.Get();
    Gui::ScrollView* sv = grid ? grid->ScrollView() : nullptr;
    if (!sv) return;
    sv->transform()->SetLocalPosition(savedScrollPosition_);
    if (Gui::Panel* p = sv->panel()) p->SetClipOffset(savedClipOffset_);
}

void TrophyRoadView::OnMarkerVisibilityChanged(bool visible) {
    // The button leads back to the marker, so it is shown just when the marker is not.
    if (auto* b = scrollToCurrentButton.Get()) b->gameObject()->SetActive(!visible);
}

void TrophyRoadView::HideInternal() {
    ReleasePreviews();
    gameObject()->SetActive(false);
}

void TrophyRoadView::ShowClaimedReward(const Quillory::ItemParamsPtr& item, Engine::Transform* startPoint) {
    auto* indications = Quillory::ItemsObtainingIndicationsController::Instance();
    // Deferred only when an indication will fly and release it, or the counters would lag for good.
    if (!item || !indications) return;
    Quillory::DeferredItemsChangingManager::Instance().Defer(item);
    // The indication is shown under this window's transform, with startPoint passed on as its
    // origin.
    indications->Show(transform(), {item}, startPoint);
}

void TrophyRoadView::Register(Engine::ComponentRegistry& registry) {
    using V = TrophyRoadView;
    registry.Register<V>("TrophyRoadView")
        .Reference("bgObj", &V::bgObj)
        .Setter("panels", Quillory::UI::RefList(&V::panels))
        .Reference("closeBtn", &V::closeBtn)
        .Reference("wrapGrid", &V::wrapGrid)
        .Reference("nextSeasonLabel", &V::nextSeasonLabel)
        .Reference("timer", &V::timer)
        .Reference("scrollToCurrentButton", &V::scrollToCurrentButton)
        .Reference("panel", &V::panel)
        .Reference("safeAreaApplyer", &V::safeAreaApplyer);
}

}  // namespace Sources::Scripts::TrophyRoad
