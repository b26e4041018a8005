/*
 * Declares a component that keeps one healing routine per damaged player, keyed by id so that no
 * entity pointer is stored, with its limits open to configuration.
 */
#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Modes {

// Heals damaged players back to full after a pause without damage, in steps.
class GameModeHealthRegeneration : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Seconds between two heals, counted after the first one.
    static constexpr float kStepSeconds = 2.0f;

    // Share of maximum health above which a hit starts no healing; negative means no limit.
    float regenerationMinHealth = -1.0f;
    float regenerationDelay = 8.0f;
    // Share of maximum health asked for per step, so 0.15 needs seven steps from near zero.
    float regenerationValue = 0.15f;
    // When set, owned players other than the local one, such as bots, are not healed.
    bool onlyMyPlayer = false;

    void Awake() override;
    void OnDestroy() override;

    void OnPlayerDamaged(Match::PlayerBaseEntity* player, float amount, CombatConstructionSystem::IDamageDealer* dealer);
    bool IsRegenerating(const std::string& playerId) const;

private:
    Engine::Routine Regenerate(Engine::Ref<Match::PlayerBaseEntity> player, std::string playerId);
    void StopFor(const std::string& playerId);

    tsl::ordered_map<std::string, Engine::RoutineHandle> routines_;
};

}  // namespace Quillory::Modes
