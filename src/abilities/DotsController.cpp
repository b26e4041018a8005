#include "abilities/DotsController.h"

#include "combat/IDamageable.h"

namespace Quillory::Abilities {

void DotsController::ApplyDot(CombatConstructionSystem::IDamageable* receiver, const Dot& dot,
                              CombatConstructionSystem::IDamageDealer*) {
    if (!receiver || receiver->IsKilled()) return;
    auto& running = world->Statics<DotsController>().running;
    for (auto& r : running) {
        if (r.receiver == receiver && r.dot.type == dot.type) {
            r.dot = dot;
            r.remaining = dot.timer;
            return;
        }
    }
    running.push_back({receiver, dot, dot.timer});
}

void DotsController::ClearDots(CombatConstructionSystem::IDamageable* receiver) {
    for (auto& r : world->Statics<DotsController>().running) {
        if (r.receiver == receiver) r.remaining = 0;
    }
}

float DotsController::Remaining(CombatConstructionSystem::IDamageable* receiver,
                                CombatConstructionSystem::DotType type) const {
    for (const auto& r : world->Statics<DotsController>().running) {
        if (r.receiver == receiver && r.dot.type == type) return r.remaining;
    }
    return 0;
}

}  // namespace Quillory::Abilities
