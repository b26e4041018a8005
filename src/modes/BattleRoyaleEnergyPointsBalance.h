#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory::Modes {

// One gem level's multipliers of maximum health and damage.
struct EnergyDependencies {
    float damageMultiplier = 1;
    float healthMultiplier = 1;
};

// The battle-royale energy levels, read from the configuration asset "BREnergyBalance" once per
// world; level i (1-based) is entry i - 1, and a level without an entry takes the last entry.
class BattleRoyaleEnergyPointsBalance {
public:
    static constexpr const char* kResourceName = "BREnergyBalance";

    struct Statics {
        std::shared_ptr<BattleRoyaleEnergyPointsBalance> instance;
    };
    // Loaded on first use; an asset that is missing or malformed gives an empty table (logged),
    // whose multipliers are all 1.
    static BattleRoyaleEnergyPointsBalance& Instance();
    static void Install(std::shared_ptr<BattleRoyaleEnergyPointsBalance> balance);
    // The asset's form; false (logged) when it is not that form.
    static bool Read(const Engine::Json& doc, BattleRoyaleEnergyPointsBalance& out);

    std::vector<EnergyDependencies> balance;

    void BuildDictionary();
    float DamageMultiplier(int32_t level) const;
    float HealthMultiplier(int32_t level) const;

private:
    const EnergyDependencies* Entry(int32_t level) const;
    std::map<int32_t, EnergyDependencies> dictionaryBalance_;
};

}  // namespace Quillory::Modes
