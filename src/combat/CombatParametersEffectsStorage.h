#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/CombatParameterEffect.h"
#include "platform/engine/Json.h"

namespace CombatConstructionSystem {

// The catalogue of parameter effects, loaded from "CombatParametersEffectsStorage" on first use.
class CombatParametersEffectsStorage {
public:
    struct Statics {
        std::shared_ptr<CombatParametersEffectsStorage> instance;
    };

    std::vector<CombatParameterEffect> effectsList;

    // Loads the asset while it is missing; none (logged) when it cannot be loaded.
    static CombatParametersEffectsStorage* Instance();
    const CombatParameterEffect* Get(const std::string& effectName) const;
    const CombatParameterEffect* GetByIndex(int32_t position) const;
    // Indexes the list; the first effect of a name wins.
    void BuildIndexes();

private:
    std::unordered_map<int32_t, size_t> effectsDict;
    std::unordered_map<std::string, int32_t> effectsIDs;
};

void from_json(const Engine::Json& j, CombatParametersEffectsStorage& s);

}  // namespace CombatConstructionSystem
