#pragma once
#include <vector>

#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Cycles through a list: every read of the node advances to the next entry first.
class CombatQueueTransformPointGetter : public CombatTransformPointGetter {
public:
    std::vector<Engine::Ref<CombatTransformPointGetter>> listPoints;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        if (listPoints.empty()) return nullptr;
        index = (index + 1) % listPoints.size();
        CombatTransformPointGetter* g = listPoints[index].Get();
        return g ? g->PointNode() : nullptr;
    }

private:
    size_t index = 0;
};

}  // namespace CombatConstructionSystem
