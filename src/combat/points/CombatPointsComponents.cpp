/*
 * Registers the point blocks of the combat system: the getters, the executions, the distance
 * condition and the position container. A single function passes the same registry to each class's
 * static Register, and the name and field keys are set there. It keeps no state of its own, so the
 * whole result lies in the registry.
 */
#include "combat/points/CombatPointsComponents.h"

#include "combat/points/CombatBulletHitTransformPointGetter.h"
#include "combat/points/CombatCachePositionExecution.h"
#include "combat/points/CombatCheckDistanceStepExecution.h"
#include "combat/points/CombatConditionDistanceToTarget.h"
#include "combat/points/CombatDamageableTransformPointGetter.h"
#include "combat/points/CombatEntityTransformPointGetter.h"
#include "combat/points/CombatHittedDamageableTransformGetter.h"
#include "combat/points/CombatModifierTransformPointOffsetGetter.h"
#include "combat/points/CombatPositionContainer.h"
#include "combat/points/CombatProjectileTargetTransformPointGetter.h"
#include "combat/points/CombatQueueTransformPointGetter.h"
#include "combat/points/CombatRemoteTransformPointGetter.h"
#include "combat/points/CombatTransformPointBySaverGetter.h"
#include "combat/points/CombatTransformPointInWorldGetter.h"
#include "combat/points/CombatTransformPointInstanceGetter.h"
#include "combat/points/CombatTransformPointOffsetGetter.h"
#include "combat/points/CombatTransformPointOnGroundGetter.h"
#include "combat/points/CombatTransformPointPlayerWeapon.h"
#include "combat/points/CombatTransformPointRandomOffsetGetter.h"
#include "combat/points/CombatTransformPointSaverExecution.h"
#include "combat/points/CombatTransformPointsDistanceCalculation.h"
#include "combat/points/CombatWeaponMediatorTargetTransformPointGetter.h"

namespace CombatConstructionSystem {

// The calls follow the order of the includes above, which makes it easy to compare the two lists
// when a block is added. A class that is included but not called here is not registered by this
// function.
void CombatPointsComponents::Register(Engine::ComponentRegistry& registry) {
    CombatBulletHitTransformPointGetter::Register(registry);
    // Refers to a CombatPositionContainer, whose own registration comes further down; the list is
    // ordered by name, not by which block refers to which.
    CombatCachePositionExecution::Register(registry);
    CombatCheckDistanceStepExecution::Register(registry);
    CombatConditionDistanceToTarget::Register(registry);
    CombatDamageableTransformPointGetter::Register(registry);
    CombatEntityTransformPointGetter::Register(registry);
    CombatHittedDamageableTransformGetter::Register(registry);
    CombatModifierTransformPointOffsetGetter::Register(registry);
    CombatPositionContainer::Register(registry);
    CombatProjectileTargetTransformPointGetter::Register(registry);
    CombatQueueTransformPointGetter::Register(registry);
    CombatRemoteTransformPointGetter::Register(registry);
    // Another reference that runs ahead: this getter is tied to the saver execution, which is
    // registered several calls later.
    CombatTransformPointBySaverGetter::Register(registry);
    CombatTransformPointInWorldGetter::Register(registry);
    CombatTransformPointInstanceGetter::Register(registry);
    CombatTransformPointOffsetGetter::Register(registry);
    CombatTransformPointOnGroundGetter::Register(registry);
    CombatTransformPointPlayerWeapon::Register(registry);
    CombatTransformPointRandomOffsetGetter::Register(registry);
    CombatTransformPointSaverExecution::Register(registry);
    CombatTransformPointsDistanceCalculation::Register(registry);
    CombatWeaponMediatorTargetTransformPointGetter::Register(registry);
}

}  // namespace CombatConstructionSystem
