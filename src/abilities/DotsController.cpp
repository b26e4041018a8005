#include "abilities/DotsController.h"

#include <algorithm>

#include "matchbase/IDamageable.h"

namespace Quillory::Abilities {

void DotsController::ApplyDot(CombatConstructionSystem::IDamageable* receiver, const Dot& dot,
                              CombatConstructionSystem::IDamageDealer* dealer) {
    if (!receiver || receiver->IsKilled()) return;
    auto& s = world->Statics<DotsController>();
    auto it = std::find_if(s.running.begin(), s.running.end(),
                           [&](const Running& r) { return r.receiver == receiver && r.dot.type == dot.type; });
    if (it != s.running.end()) {
        it->dot = dot;
        it->remaining = dot.timer;
    } else {
        s.running.push_back({receiver, dot, dot.timer});
    }
    if (dot.markType.find("Dot") != std::string::npos && s.addMark) s.addMark(receiver, dealer, dot.markType, dot.timer);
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
