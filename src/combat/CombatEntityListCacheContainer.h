/*
 * Acts both as an entity source and as a numeric parameter holder over one shared list, so a
 * hand-out that removes its entity also lowers the reported count.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/CombatEntityGetter.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A list of cached entities, handed out first to last; answers "Count".
class CombatEntityListCacheContainer : public CombatEntityGetter, public ICombatParametersHolder {
public:
    bool removeElementAfterGet = false;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override;
    void Append(CombatEntity* entity);
    size_t Count();
    bool GetCombatParameterValue(const std::string& name, float& value) override;

private:
    // Has to run before the list is read, since entities deactivate without telling it.
    void DropInactive();
    std::vector<Engine::Ref<CombatEntity>> cached;
};

}  // namespace CombatConstructionSystem
