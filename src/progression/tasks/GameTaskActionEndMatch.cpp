/*
 * Adds one progress per rewarded match that passes the settings' clauses. During the match, two
 * listeners record what the verdict needs: whether an ability was used and which pickable types
 * were collected. The reward event then runs OnMatchEnd over that state, and the next matchStarted
 * clears it.
 */
#include "progression/tasks/GameTaskActionEndMatch.h"

#include <algorithm>

#include "economy/rewards/BattleReward.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/PickableItem.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionEndMatch::Subscribe() {
    Listen(BattleReward::Rewarded(), [this](Match::MatchResult result, int32_t place, const std::string& format, bool party,
                                            bool best) { OnMatchEnd(result, place, format, party, best); });
    Listen(GameTaskEventsRelay::AbilityUsed(), [this](int32_t) { abilityUsed_ = true; });
    Listen(GameTaskEventsRelay::PickableCollected(), [this](Match::PickableItem* pickable) {
        if (!pickable) return;
        const int32_t type = static_cast<int32_t>(pickable->pickableType);
        // Kept unique, since only the presence of a type matters later.
        if (std::find(collected_.begin(), collected_.end(), type) == collected_.end()) collected_.push_back(type);
    });
    // Without this reset, an ability used in one match would still rule out the next.
    Listen(Match::GameController::S().matchStarted, [this] {
        collected_.clear();
        abilityUsed_ = false;
    });
}

void GameTaskActionEndMatch::OnMatchEnd(Match::MatchResult result, int32_t place, const std::string& format, bool party,
                                        bool best) {
    const auto& s = settings_;
    if (!CheckContext()) return;
    if (s.ShouldWin() && result != Match::MatchResult::Victory) return;
    // Zero or below means any place; with IntParam 3, places 1 to 3 pass and 4 fails.
    if (s.IntParam() > 0 && place > s.IntParam()) return;
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    if (s.ItemIndex() > 0 && (!cat || cat->Id() != s.ItemIndex())) return;
    if (s.IsMvp() && !best) return;
    if (!s.StrParam.empty() && s.StrParam != format) return;
    if (s.IsParty() && !party) return;
    if (s.BoolParam() && abilityUsed_) return;
    // The list names forbidden pickables: one collected type found in it rejects the match, and an
    // empty list forbids none.
    const auto& list = s.ListIntParams();
    for (int32_t type : collected_) {
        if (std::find(list.begin(), list.end(), type) != list.end()) return;
    }
    if (s.IsDifferent() && (!cat || !DifferentValuesHold(Engine::Json(cat->Id())))) return;
    AddProgress(1);
}

}  // namespace Quillory
