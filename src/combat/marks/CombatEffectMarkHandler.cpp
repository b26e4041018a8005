/*
 * Turns mark updates into events by comparing the new count for a damageable with the one
 * remembered from before. Handle stores the latest target and marks, applies the owner filter,
 * fires the events and then saves the count. The stored marks also answer parameter queries by
 * name.
 */
#include "combat/marks/CombatEffectMarkHandler.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatEffectMarkHandler::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkHandler>(registry, "CombatEffectMarkHandler")
        .Component()
        .Event("onFirstAddedEventExecution", &CombatEffectMarkHandler::onFirstAddedEventExecution)
        .Event("onUpdateMarkEventExecution", &CombatEffectMarkHandler::onUpdateMarkEventExecution)
        .Event("onLastRemovedEventExecution", &CombatEffectMarkHandler::onLastRemovedEventExecution)
        .Event("combatEventExecution", &CombatEffectMarkHandler::combatEventExecution)
        .Value("reactForOnlyMarkOwner", &CombatEffectMarkHandler::reactForOnlyMarkOwner);
}

void CombatEffectMarkHandler::Handle(IDamageable* d, IDamageDealer* dealer, int32_t count,
                                     std::vector<EffectMark> marks) {
    // Stored before the filter and the events, so listeners already see the new target and marks.
    // An update the filter rejects still changes them.
    last = DamageableRef(d);
    lastMarks = std::move(marks);
    updated = true;
    if (reactForOnlyMarkOwner) {
        auto* unit = dynamic_cast<CombatUnit*>(dealer);
        // Leaves before counts is touched, so the remembered counts reflect accepted updates only.
        if (!unit || !unit->IsLocalPlayer()) return;
    }
    auto it = std::find_if(counts.begin(), counts.end(), [d](const auto& p) { return p.first.Identity() == d; });
    // A damageable not met before counts as 0, so its first positive count is a first add.
    const int32_t previous = it == counts.end() ? 0 : it->second;
    // Fires on every accepted update. Going from 0 to 1 then fires first-added and update, 1 to 2
    // fires update only, 2 to 0 fires last-removed, and 0 to 0 adds nothing.
    combatEventExecution.Invoke(this, nullptr);
    if (count > 0 && previous == 0) onFirstAddedEventExecution.Invoke(this, nullptr);
    if (count > 0) onUpdateMarkEventExecution.Invoke(this, nullptr);
    if (count == 0 && previous > 0) onLastRemovedEventExecution.Invoke(this, nullptr);
    if (it == counts.end()) {
        counts.emplace_back(d, count);
    } else {
        // The entry stays at 0 after the last removal, so a later add counts as first again.
        it->second = count;
    }
}

bool CombatEffectMarkHandler::GetCombatParameterValue(const std::string& name, float& value) {
    return MarksParameter(updated, lastMarks, name, value);
}

bool CombatEffectMarkHandler::MarksParameter(bool updated, const std::vector<EffectMark>& lastMarks,
                                             const std::string& name, float& value) {
    // Before the first update every name is refused, with -1 as the value.
    if (!updated) {
        value = -1;
        return false;
    }
    if (name == "MarkCurrentTime" || name == "MarkTime") {
        // Both times come from the first mark in the list, and an empty list gives 0 but still
        // reports success.
        value = lastMarks.empty() ? 0.0f
                                  : static_cast<float>(name == "MarkTime" ? lastMarks[0].maxTime : lastMarks[0].time);
        return true;
    }
    if (name == "MarksCount") {
        value = static_cast<float>(lastMarks.size());
        return true;
    }
    // An unknown name gives 0 and false, so callers need the return value to tell it from a real
    // 0.
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem
