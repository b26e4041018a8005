#pragma once
#include "combat/CombatBoolGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The answer a cacher execution stored last (false at start).
class CombatBoolCacheContainer : public CombatBoolGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool Get() override { return cached; }
    void Set(bool value) { cached = value; }

private:
    bool cached = false;
};

}  // namespace CombatConstructionSystem
