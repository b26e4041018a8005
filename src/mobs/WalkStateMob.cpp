/*
 * Switches a mob's animator to walking when the planner enters this state; the movement itself is
 * not driven here.
 */
#include "mobs/WalkStateMob.h"

#include "mobs/IdleStateMob.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"

namespace Quillory::Mobs {

void WalkStateMob::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WalkStateMob>("WalkStateMob").Setter("Interruptions", [](Anthill::AI::AntAIState& st, const Engine::Json& j) { j.get_to(st.Interruptions); });
}

void WalkStateMob::Enter() {
    AntAIState::Enter();
    // A state may find no mob, or a mob without an animator; entering it then changes no
    // animation.
    MobBaseController* mob = MobOfState(*this);
    if (mob && mob->mobAnimatorController) mob->mobAnimatorController->SetState(MobAnimState::Walk);
}

}  // namespace Quillory::Mobs
