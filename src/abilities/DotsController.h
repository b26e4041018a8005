#pragma once
#include <functional>
#include <string>
#include <vector>

#include "matchbase/DotType.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Core {
class PoolItemDealer;
}

namespace Quillory::Abilities {

// One damage-over-time description.
struct Dot {
    CombatConstructionSystem::DotType type = CombatConstructionSystem::DotType::None;
    float timer = 0;
    float damage = 0;
    float startDelay = 0;
    float timeBetweenDamage = 0;
    std::string markType;
    // The pooled effects shown on allies and on enemies.
    const Core::PoolItemDealer* effectForAllies = nullptr;
    const Core::PoolItemDealer* effectForEnemies = nullptr;
};

// The damages over time running on each receiver of this client.
class DotsController {
public:
    struct Running {
        CombatConstructionSystem::IDamageable* receiver = nullptr;
        Dot dot;
        float remaining = 0;
    };
    using MarkAdder = std::function<void(CombatConstructionSystem::IDamageable*, CombatConstructionSystem::IDamageDealer*,
                                         const std::string& mark, float time)>;
    struct Statics {
        std::vector<Running> running;
        // The effect-marks controller's add, installed by the controller (it sits above this layer).
        MarkAdder addMark;
    };
    static DotsController Of(Engine::World& world) { return DotsController(world); }

    // Starts or refreshes the dot of the record's type on a living receiver; a mark name with "Dot"
    // in it is also added as a mark for the dot's time.
    void ApplyDot(CombatConstructionSystem::IDamageable* receiver, const Dot& dot,
                  CombatConstructionSystem::IDamageDealer* dealer);
    // Every dot on the receiver ends: its remaining time becomes 0.
    void ClearDots(CombatConstructionSystem::IDamageable* receiver);
    Statics& State() { return world->Statics<DotsController>(); }
    float Remaining(CombatConstructionSystem::IDamageable* receiver, CombatConstructionSystem::DotType type) const;

private:
    explicit DotsController(Engine::World& w) : world(&w) {}
    Engine::World* world;
};

}  // namespace Quillory::Abilities
