/*
 * Feeds the level grid with the season's entries and keeps the special-reward box in step with
 * scrolling. ShowLevels() hands the grid a list with a header row in front; the grid reports
 * changes of the visible levels, and that leads through UpdateSpecial() to the box and its label.
 * The chosen special level is remembered so that the label can be redrawn on a language change and
 * the list scrolled to it.
 */
#include "progression/battlepass/BattlePassContentUi.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/localisation/Localization.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassContentUi::Awake() {
    if (auto* grid = _wrapGrid.Get()) {
        visibleToken_ = grid->VisibleLevelsChanged().Add([this](const std::vector<int32_t>& l) { OnVisibleLevelsChanged(l); }).Detach();
    }
    languageToken_ = Localisation::Localization::AddLanguageChangedHandler([this] { RenderSpecialLabel(); }).Detach();
    subscribed_ = true;
}

void BattlePassContentUi::OnDestroy() {
    if (!subscribed_) return;
    if (auto* grid = _wrapGrid.Get()) grid->VisibleLevelsChanged().Remove(visibleToken_);
    Localisation::Localization::RemoveLanguageChangedHandler(languageToken_);
    subscribed_ = false;
}

void BattlePassContentUi::ShowLevels(const std::vector<BattlePassLevelEntry>* entries,
                                     const std::vector<int32_t>* specialLevels, bool scroll) {
    if (!entries || !specialLevels) return;
    // Both lists are copied before SetEntries(), which can raise the visible-levels event at once
    // and so run UpdateSpecial() on them.
    displayed_ = *entries;
    specialLevels_ = *specialLevels;
    BattlePassLevelEntry header;
    header.level = -1;
    displayed_.insert(displayed_.begin(), header);
    auto* grid = _wrapGrid.Get();
    if (!grid) return;
    grid->SetEntries(displayed_);
    if (!scroll) return;
    // With the header at 0 and levels listed from 1 without gaps, position equals level: at level
    // 10 with 6 rows in sight the list starts at 10 - 3 = 7.
    auto* manager = BattlePassManager::Instance();
    const int32_t level = manager ? manager->Level() : 0;
    // Centre on the current level's row (the header is position 0).
    grid->ScrollTo(level == 1 ? 0 : std::max(0, level - grid->rowsInSight / 2));
}

void BattlePassContentUi::OnVisibleLevelsChanged(const std::vector<int32_t>& levels) {
    if (levels.empty()) return;
    auto* grid = _wrapGrid.Get();
    UpdateSpecial(grid ? grid->LowestVisibleLevel() : -1);
}

// Picks the first special level not below `nearest` whose premium reward is untaken, so
// specialLevels_ must be ascending to give the next one. With specials 5, 10 and 15 and nearest 6
// it picks 10, or 15 once 10 is taken. When none is left the box is hidden.
void BattlePassContentUi::UpdateSpecial(int32_t nearest) {
    auto* manager = BattlePassManager::Instance();
    const bool season = manager && manager->Season();
    int32_t special = -1;
    for (int32_t level : specialLevels_) {
        if (level < nearest) continue;
        if (season && manager->IsRewardTaken(level, TypeReward::Paid)) continue;
        special = level;
        break;
    }
    shownSpecial_ = special;
    if (special == -1) {
        if (auto* c = _specialRewardContainer.Get()) c->SetActive(false);
        specialReward_.reset();
        return;
    }
    const auto it = std::find_if(displayed_.begin(), displayed_.end(),
                                 [&](const BattlePassLevelEntry& e) { return e.level == special; });
    ItemParamsPtr reward = it == displayed_.end() ? nullptr : it->RewardsOf(TypeReward::Paid);
    if (!reward) return;
    if (auto* c = _specialRewardContainer.Get()) c->SetActive(true);
    specialReward_ = reward;
    RenderSpecialLabel();
}

void BattlePassContentUi::RenderSpecialLabel() {
    if (shownSpecial_ < 0) return;
    if (auto* label = _specialLevelLabel.Get()) {
        label->SetText(Engine::Format(Localisation::Localization::Get("key_0438"), shownSpecial_));
    }
}

void BattlePassContentUi::U_CenterOnNextBigReward() {
    if (shownSpecial_ < 0) return;
    if (auto* grid = _wrapGrid.Get()) grid->ScrollTo(std::max(0, shownSpecial_ - grid->rowsInSight / 2));
}

void BattlePassContentUi::Register(Engine::ComponentRegistry& registry) {
    using C = BattlePassContentUi;
    registry.Register<C>("BattlePassContentUi")
        .Reference("_specialRewardContainer", &C::_specialRewardContainer)
        .Reference("_specialLevelLabel", &C::_specialLevelLabel)
        .Reference("_wrapGrid", &C::_wrapGrid);
}

}  // namespace Quillory
