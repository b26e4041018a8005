/*
 * Binds one road step to its widgets and handles its claim. UpdateContent is the centre: it drops
 * the old reward's subscription, refills every part from the new reward and the player's trophies,
 * then listens for that reward's next change. A claim goes to the model by threshold, and the item
 * it returns is passed to the road window to be shown. Widget references are checked before use,
 * so a template may leave some unset.
 */
#include "progression/trophyroad/TrophyRoadElementView.h"

#include <cmath>
#include <string>

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "progression/trophyroad/TrophyRoadReward.h"
#include "progression/trophyroad/TrophyRoadView.h"
#include "ui/RefList.h"

namespace Sources::Scripts::TrophyRoad {

namespace {
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool IsCat(const TrophyRoadReward& reward) {
    return reward.Item() && reward.Item()->ItemType() == Quillory::ItemType::Cat;
}
}  // namespace

void TrophyRoadElementView::Awake() {
    for (const auto& ref : claimBtns) {
        // The button reference is kept beside its token, so OnDestroy can take each handler off
        // the button it was added to.
        if (auto* button = ref.Get()) clickTokens_.emplace_back(ref, button->onClick.Add([this] { ClaimReward(); }).Detach());
    }
}

void TrophyRoadElementView::OnDestroy() {
    Unsubscribe();
    for (auto& [ref, token] : clickTokens_) {
        if (auto* button = ref.Get()) button->onClick.Remove(token);
    }
    clickTokens_.clear();
}

// A zero token means no subscription, which makes repeated calls harmless. It must run while
// reward_ still holds the reward the token came from.
void TrophyRoadElementView::Unsubscribe() {
    if (reward_ && changedToken_) reward_->Changed().Remove(changedToken_);
    changedToken_ = 0;
}

TrophyRoadRewardView* TrophyRoadElementView::ShownRewardView() const {
    // The condition covers both tests, so with no reward bound the small view is returned.
    return reward_ && IsCat(*reward_) ? bigRewardView.Get() : smallRewardView.Get();
}

void TrophyRoadElementView::UpdateContent(const std::shared_ptr<TrophyRoadReward>& reward) {
    Unsubscribe();
    reward_ = reward;
    // Binding null only drops the old reward: the widgets keep what they last showed, and
    // ClaimReward does nothing.
    if (!reward_) return;
    const TrophyRoadReward& r = *reward_;
    if (auto* label = trophiesLabel.Get()) label->SetText(std::to_string(r.Trophies()));
    SetShown(leagueObject.Get(), r.League() > 0);
    if (auto* sprite = leagueSprite.Get()) sprite->SetSpriteName(TrophyRoadModel::LeagueName(r.League()));
    SetShown(nextRewardLabel.Get(), r.IsNext());
    // Meeting the threshold exactly is enough: 200 trophies reach a step at 200, 199 do not.
    const bool reached = Quillory::Player::MyPlayerInfo::Trophies() >= r.Trophies();
    for (const auto& ref : claimBtns) {
        if (auto* button = ref.Get()) button->SetIsEnabled(reached && !r.IsTaken());
    }
    const bool cat = IsCat(r);
    SetShown(bigRewardTrophiesBG.Get(), cat);
    if (auto* big = bigRewardView.Get()) big->gameObject()->SetActive(cat);
    SetShown(smallRewardTrophiesBG.Get(), !cat);
    if (auto* small = smallRewardView.Get()) small->gameObject()->SetActive(!cat);
    // Runs after the big and small views were switched, and picks by the same cat test, so the
    // view filled is the active one.
    if (auto* view = ShownRewardView()) view->Fill(r, reached);
    for (const auto& ref : progressBars) {
        if (auto* bar = ref.Get()) bar->SetValue(r.Fill());
    }
    SetShown(progressTopPlugObj.Get(), r.Fill() >= 1.0f);
    SetShown(currentTrophiesObject.Get(), r.ShowsCurrentTrophies());
    if (r.League() > 0) {
        if (auto* label = currentLeagueLabel.Get()) {
            label->SetText(Localisation::Localization::Get(Engine::Format("key_l_{0}", r.League())));
        }
    }
    if (r.ShowsCurrentTrophies()) {
        const int32_t t = TrophyRoadModel::TrophiesCount();
        if (auto* label = currentTrophiesLabel.Get()) label->SetText(std::to_string(t));
        Engine::GameObject* marker = currentTrophiesObject.Get();
        const Engine::Transform* zero = zeroBotPos ? zeroBotPos->transform() : nullptr;
        if (marker && zero) {
            // Below one trophy the marker sits exactly on the zero position, whatever the fill
            // says.
            if (t < 1) {
                marker->transform()->SetLocalPosition(zero->localPosition());
            } else {
                const float h = contentWidget ? static_cast<float>(contentWidget->height()) : 0.0f;
                // Maps the fill to a height measured from the middle: with h 200, a fill of 0.25
                // gives 50 - 100 = -50, 0.5 gives 0 and 1 gives 100. Without a content widget h is
                // 0 and so is y.
                float y = r.Fill() * h - h / 2.0f;
                // On a taken step, while progress to the next reward is under half, a negative
                // offset is mirrored into the upper half: -50 becomes 50.
                if (TrophyRoadModel::NextRewardProgress() < 0.5f && r.IsTaken()) y = std::abs(y);
                marker->transform()->SetLocalPosition({zero->localPosition().x, y, 0.0f});
            }
        }
    }
    // Acts once per binding: the handler drops its own subscription and refills only the reward
    // view. The buttons, bars and marker are set again by the next UpdateContent. The captured
    // view must outlive the subscription, hence the Unsubscribe in OnDestroy.
    changedToken_ = reward_->Changed().Add([this] {
        // The reward may have been re-bound since: refill what this view shows now.
        Unsubscribe();
        if (!reward_) return;
        if (auto* view = ShownRewardView()) {
            view->Fill(*reward_, Quillory::Player::MyPlayerInfo::Trophies() >= reward_->Trophies());
        }
    }).Detach();
}

void TrophyRoadElementView::ClaimReward() {
    // Several buttons lead here, so a second click after the reward is marked taken must not claim
    // again.
    if (!reward_ || reward_->IsTaken()) return;
    auto item = TrophyRoadModel::ClaimReward(reward_->Trophies());
    // Without an item there is nothing to present, so neither the sound nor the window follows.
    if (!item) return;
    if (auto* sounds = Quillory::Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayTrophyRoadGetReward();
    Engine::Transform* start = nullptr;
    // The first button's transform serves as the start whichever button was clicked; with no
    // usable first button it stays null.
    if (!claimBtns.empty() && claimBtns.front()) start = claimBtns.front()->transform();
    if (auto* window = TrophyRoadView::Instance()) window->ShowClaimedReward(item, start);
}

void TrophyRoadElementView::Register(Engine::ComponentRegistry& registry) {
    using V = TrophyRoadElementView;
    // The two lists of references go through RefList setters, while single references are bound
    // directly.
    registry.Register<V>("TrophyRoadElementView")
        .Reference("trophiesLabel", &V::trophiesLabel)
        .Setter("claimBtns", Quillory::UI::RefList(&V::claimBtns))
        .Reference("smallRewardView", &V::smallRewardView)
        .Reference("bigRewardView", &V::bigRewardView)
        .Reference("bigRewardTrophiesBG", &V::bigRewardTrophiesBG)
        .Reference("smallRewardTrophiesBG", &V::smallRewardTrophiesBG)
        .Reference("leagueObject", &V::leagueObject)
        .Reference("leagueSprite", &V::leagueSprite)
        .Reference("nextRewardLabel", &V::nextRewardLabel)
        .Setter("progressBars", Quillory::UI::RefList(&V::progressBars))
        .Reference("progressTopPlugObj", &V::progressTopPlugObj)
        .Reference("currentTrophiesObject", &V::currentTrophiesObject)
        .Reference("currentLeagueLabel", &V::currentLeagueLabel)
        .Reference("currentTrophiesLabel", &V::currentTrophiesLabel)
        .Reference("contentWidget", &V::contentWidget)
        .Reference("zeroBotPos", &V::zeroBotPos);
}

}  // namespace Sources::Scripts::TrophyRoad
