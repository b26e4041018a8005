#pragma once
#include <cstdint>
#include <typeindex>
#include <unordered_map>

namespace CombatConstructionSystem {

// Per world: how many execution bodies ran, by execution class (the match road reports them).
class CombatExecutionTally {
public:
    struct Statics {
        std::unordered_map<std::type_index, int64_t> runsByKind;
    };
};

}  // namespace CombatConstructionSystem
