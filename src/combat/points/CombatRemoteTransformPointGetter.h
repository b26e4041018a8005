/*
 * Forwards node and rotation reads to another point getter, found by targetCombatId. Remote
 * repeats the lookup on each read, so a changed id or entity takes effect at the next one.
 */
#pragma once
#include <string>

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The point getter registered under an id in an entity, or in the own unit.
class CombatRemoteTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatEntity> targetEntity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    std::string targetCombatId;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        CombatTransformPointGetter* g = Remote();
        return g ? g->PointNode() : nullptr;
    }
    glm::quat Rotation() override {
        CombatTransformPointGetter* g = Remote();
        return g ? g->Rotation() : glm::quat(1, 0, 0, 0);
    }

private:
    CombatTransformPointGetter* Remote() {
        // A direct entity wins over the entity getter, and the own unit is asked only when neither
        // yields an entity. An entity that lacks the id does not fall back to the unit.
        CombatEntity* e = targetEntity ? targetEntity.Get() : (entityGetter ? entityGetter->Entity() : nullptr);
        CombatTransformPointGetter* g = nullptr;
        if (e) {
            g = e->GetCombatComponent<CombatTransformPointGetter>(targetCombatId);
        } else if (CombatUnit* u = GetCombatUnit()) {
            g = u->GetCombatComponent<CombatTransformPointGetter>(targetCombatId);
        }
        // Finding itself under the id would make PointNode and Rotation call themselves without
        // end, so that case counts as not found.
        return g == this ? nullptr : g;
    }
};

}  // namespace CombatConstructionSystem
