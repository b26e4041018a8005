/*
 * Shows or hides one referenced game object as the effect plays or stops. Nothing here reads
 * playTime, so the object stays on until Stop is called.
 */
#include "match/player/companions/BasePlayerEffect.h"

#include "combat/CombatFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void TurnObjOnPlayerEffect::Register(Engine::ComponentRegistry& registry) {
    // The cast is needed because playTime is declared in BasePlayerEffect, so the plain member
    // pointer has the base class's type, not this one's.
    auto b = registry.Register<TurnObjOnPlayerEffect>("TurnObjOnPlayerEffect").Field("playTime", static_cast<float TurnObjOnPlayerEffect::*>(&TurnObjOnPlayerEffect::playTime));
    CombatConstructionSystem::CombatFields<TurnObjOnPlayerEffect>(b).Ref("objectToTurnOn",
                                                                         &TurnObjOnPlayerEffect::objectToTurnOn);
}

void TurnObjOnPlayerEffect::Play() {
    // An unset reference turns Play and Stop into no-ops.
    if (objectToTurnOn) objectToTurnOn->SetActive(true);
}

void TurnObjOnPlayerEffect::Stop() {
    if (objectToTurnOn) objectToTurnOn->SetActive(false);
}

}  // namespace Quillory::Match
