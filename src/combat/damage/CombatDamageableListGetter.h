#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/DamageableRef.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/damage/CombatDamageableTypeFilter.h"

namespace CombatConstructionSystem {

// A list of damageables, rebuilt by every Refresh, with exclusions, a filter and a cap; as a
// getter it answers the item under the cursor.
class CombatDamageableListGetter : public CombatDamageableGetter, public ICombatParametersHolder {
public:
    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        f.Component();
        f.Ref("exceptedDamageableList", &CombatDamageableListGetter::exceptedDamageableList)
            .Refs("exceptedDamageables", &CombatDamageableListGetter::exceptedDamageables)
            .Ref("damageableFilter", &CombatDamageableListGetter::damageableFilter)
            .Value("filterCanBeDamaged", &CombatDamageableListGetter::filterCanBeDamaged)
            .Value("maxTargets", &CombatDamageableListGetter::maxTargets);
        return f;
    }
    Engine::Ref<CombatDamageableListGetter> exceptedDamageableList;
    std::vector<Engine::Ref<CombatDamageableGetter>> exceptedDamageables;
    Engine::Ref<CombatDamageableTypeFilter> damageableFilter;
    bool filterCanBeDamaged = true;
    int32_t maxTargets = -1;

    IDamageable* Get() override;
    // "Count": the damageables after the exclusions, before the cap.
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    int32_t Refresh();
    void SetIterating(bool on) {
        iterating = on;
        cursor = 0;
    }
    void Next() {
        if (iterating) ++cursor;
    }
    bool IsIterating() const { return iterating; }
    // The listed damageables that still live.
    std::vector<IDamageable*> Items() const;

protected:
    virtual void Collect() = 0;
    // The candidate passes the filter, when there is one.
    bool Passes(IDamageable* d);
    std::vector<DamageableRef> list;

private:
    bool iterating = false;
    size_t cursor = 0;
};

}  // namespace CombatConstructionSystem
