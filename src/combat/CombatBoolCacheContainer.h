#pragma once
#include "combat/CombatBoolGetter.h"

namespace CombatConstructionSystem {

// The answer a cacher execution stored last (false at start).
class CombatBoolCacheContainer : public CombatBoolGetter {
public:
    bool Get() override { return cached; }
    void Set(bool value) { cached = value; }

private:
    bool cached = false;
};

}  // namespace CombatConstructionSystem
