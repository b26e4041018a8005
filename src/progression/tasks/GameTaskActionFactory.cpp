/*
 * Derives a new list of start conditions from an action's settings. Create picks the steps by
 * action type, and each step appends at most one condition, so unset settings add nothing and the
 * list may be empty.
 */
#include "progression/tasks/GameTaskActionFactory.h"

namespace Quillory {

namespace {

void ModeStep(const GameTaskActionSettings& s, std::vector<GameTaskConditionSettings>& out) {
    if (s.GameMode != Match::GameMode::None) {
        out.push_back({GameTaskConditionType::OpenGameMode, static_cast<int32_t>(s.GameMode)});
    }
}

void ItemStep(const GameTaskActionSettings& s, std::vector<GameTaskConditionSettings>& out) {
    // Zero means no item is named; a nonzero index becomes the condition's parameter.
    if (s.ItemIndex() != 0) out.push_back({GameTaskConditionType::HasItem, s.ItemIndex()});
}

}  // namespace

std::vector<GameTaskConditionSettings> GameTaskActionFactory::Create(const GameTaskActionSettings& settings) {
    using T = GameTaskActionType;
    std::vector<GameTaskConditionSettings> list;
    switch (settings.Type) {
        case T::Test: list.push_back({GameTaskConditionType::Test, 1}); break;
        case T::KillPlayer:
        case T::CollectPickable:
        case T::UseAbility: ModeStep(settings, list); break;
        // The one type that can yield two conditions, the mode first and the item second.
        case T::EndMatch:
            ModeStep(settings, list);
            ItemStep(settings, list);
            break;
        case T::UpgradeLevelItem:
        case T::UpgradeRankItem:
        case T::UpgradeСupsItem:
        case T::ReachLevelItem:
        case T::ReachRankItem:
        case T::ReachСupsItem: ItemStep(settings, list); break;
        default: break;
    }
    return list;
}

}  // namespace Quillory
