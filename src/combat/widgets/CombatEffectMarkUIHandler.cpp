#include "combat/widgets/CombatEffectMarkUIHandler.h"

#include "combat/CombatUnit.h"
#include "combat/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatEffectMarkUIHandler::OnMarkChanged(IDamageable* damageable, IDamageDealer* dealer, bool removed,
                                              int32_t /*count*/, std::vector<EffectMark> marks) {
    last = DamageableRef(damageable);
    lastMarks = std::move(marks);
    updated = true;
    if (reactForOnlyMarkOwner) {
        auto* unit = dynamic_cast<CombatUnit*>(dealer);
        if (!unit || !unit->IsLocalPlayer()) return;
    }
    combatEventExecution.Invoke(this, nullptr);
    if (removed) {
        onRemovedEventExecution.Invoke(this, nullptr);
    } else {
        onAddedEventExecution.Invoke(this, nullptr);
    }
}

bool CombatEffectMarkUIHandler::GetCombatParameterValue(const std::string& name, float& value) {
    if (!updated) {
        value = -1;
        return false;
    }
    if (name == "MarkCurrentTime" || name == "MarkTime") {
        value = lastMarks.empty() ? 0.0f
                                  : static_cast<float>(name == "MarkTime" ? lastMarks[0].maxTime : lastMarks[0].time);
        return true;
    }
    if (name == "MarksCount") {
        value = static_cast<float>(lastMarks.size());
        return true;
    }
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem
