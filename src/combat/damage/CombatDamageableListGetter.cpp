/*
 * Rebuilds, prunes and caps a list of damageables, and lets a caller step through it. Refresh has
 * the derived class fill the list through Collect, removes what fails the exclusions or filters
 * and returns how many items to visit. Get then answers the item under the cursor, which Next
 * moves only while iterating is on.
 */
#include "combat/damage/CombatDamageableListGetter.h"

#include <algorithm>

#include "combat/CombatUnit.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

IDamageable* CombatDamageableListGetter::Get() {
    // A cursor past the end gives null rather than reading outside the list.
    return cursor < list.size() ? list[cursor].Get() : nullptr;
}

std::vector<IDamageable*> CombatDamageableListGetter::Items() const {
    std::vector<IDamageable*> out;
    for (const auto& d : list) {
        if (IDamageable* live = d.Get()) out.push_back(live);
    }
    return out;
}

bool CombatDamageableListGetter::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "Count") {
        value = static_cast<float>(list.size());
        return true;
    }
    value = 0;
    return false;
}

bool CombatDamageableListGetter::Passes(IDamageable* d) {
    CombatDamageableTypeFilter* f = damageableFilter.Get();
    return !f || f->Check(d);
}

int32_t CombatDamageableListGetter::Refresh() {
    Collect();
    if (!list.empty()) {
        std::vector<IDamageable*> excluded;
        for (const auto& g : exceptedDamageables) {
            if (CombatDamageableGetter* p = g.Get()) excluded.push_back(p->Get());
        }
        if (CombatDamageableListGetter* other = exceptedDamageableList.Get(); other && other != this) {
            const int32_t n = other->Refresh();
            for (int32_t i = 0; i < n; ++i) {
                excluded.push_back(other->Get());
                if (other->IsIterating()) other->Next();
            }
        }
        CombatUnit* unit = GetCombatUnit();
        IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
        // Going from the back keeps the indexes still to be visited right after an erase.
        for (size_t i = list.size(); i-- > 0;) {
            IDamageable* d = list[i].Get();
            // The null test comes first because the last test dereferences d.
            const bool drop = !d || (damageableFilter && !Passes(d)) ||
                              std::find(excluded.begin(), excluded.end(), d) != excluded.end() ||
                              (filterCanBeDamaged && !d->IsCanBeDamaged(owner));
            if (drop) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const int32_t length = static_cast<int32_t>(list.size());
    // The cap limits the returned length, not the list: with five items left and maxTargets 3 this
    // returns 3, while Count still gives 5. A value of -1 means no cap.
    return maxTargets == -1 ? length : std::min(maxTargets, length);
}

}  // namespace CombatConstructionSystem
