/*
 * Puts the mob's animator into idle when the state is entered, and supplies MobOfState, by which
 * the mob states reach their mob through the planner's sense component.
 */
#include "mobs/IdleStateMob.h"

#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobSense.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"

namespace Quillory::Mobs {

MobBaseController* MobOfState(const Anthill::AI::AntAIState& state) {
    // The cast gives null for a missing sense or one of another type, so callers must check the
    // result.
    auto* sense = dynamic_cast<MobSense*>(state.SenseComponent());
    return sense ? sense->Mob() : nullptr;
}

void IdleStateMob::Register(Engine::ComponentRegistry& registry) {
    registry.Register<IdleStateMob>("IdleStateMob").Setter("Interruptions", [](Anthill::AI::AntAIState& st, const Engine::Json& j) { j.get_to(st.Interruptions); });
}

void IdleStateMob::Enter() {
    AntAIState::Enter();
    MobBaseController* mob = MobOfState(*this);
    if (mob && mob->IsMine() && mob->mobAnimatorController) mob->mobAnimatorController->SetState(MobAnimState::Idle);
}

}  // namespace Quillory::Mobs
