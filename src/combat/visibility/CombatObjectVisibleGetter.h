/*
 * Answers a yes-or-no query with an object's own active flag, read afresh on each Get() call.
 */
#pragma once
#include "combat/CombatBoolGetter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether an object is active.
class CombatObjectVisibleGetter : public CombatBoolGetter {
public:
    Engine::Ref<Engine::GameObject> targetSceneObject;
    bool Get() override {
        Engine::GameObject* go = targetSceneObject.Get();
        // A null reference gives false, the same answer as an inactive object, so callers can't
        // tell the two apart.
        return go && go->activeSelf();
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
