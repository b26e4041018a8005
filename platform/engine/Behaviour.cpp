#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A template field may set it before the component joins its object: then only the flag.
    if (World* w = world()) w->RefreshBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return world()->Routines().Start(std::move(routine), this); }

void Behaviour::StopCoroutine(const RoutineHandle& handle) { world()->Routines().Stop(handle); }

void Behaviour::StopAllCoroutines() { world()->Routines().StopAllOwnedBy(this); }

}  // namespace Engine
