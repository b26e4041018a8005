#include "bootstrap/CombatComponents.h"

#include <string>

#include "combat/CombatEntityGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/movers/CombatAirPlaneExecution.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatDroneController.h"
#include "combat/movers/CombatDroneMover.h"
#include "combat/movers/CombatDropSpeedDroneMoverExecution.h"
#include "combat/movers/CombatFixedPointGetter.h"
#include "combat/movers/CombatFollowTargetMover.h"
#include "combat/movers/CombatMover.h"
#include "combat/movers/CombatMoverByNavMeshExcecution.h"
#include "combat/movers/CombatMoverExecution.h"
#include "combat/movers/CombatMoverToTarget.h"
#include "combat/movers/CombatMoverToTargetByNavMesh.h"
#include "combat/movers/CombatMoverToTargetByPoints.h"
#include "combat/movers/CombatMultiplierSpeedExecution.h"
#include "combat/movers/CombatRemoteMoverExecution.h"
#include "combat/movers/CombatTrajectoryMover.h"
#include "combat/movers/ResetOnDisable.h"
#include "combat/projectiles/CombatEntityPoolGetterForWeapon.h"
#include "combat/projectiles/CombatProjectile.h"
#include "combat/projectiles/CombatProjectileExecution.h"
#include "combat/projectiles/CombatProjectileTargetGetter.h"
#include "match/combat/positioning/CombatBlockJoystickRotationExecution.h"
#include "match/combat/positioning/CombatRepositionToTransformPointExecution.h"
#include "match/combat/positioning/CombatRotateToTargetExecution.h"
#include "match/combat/positioning/CombatRotationExecution.h"
#include "match/combat/positioning/CombatSetParentExecution.h"
#include "match/combat/positioning/CombatSetRotationMethodExecution.h"
#include "platform/particles/ParticleSystem.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatMotionComponents(Engine::ComponentRegistry& registry) {
    Fields<CombatAirPlaneExecution>(registry, "CombatAirPlaneExecution")
        .Execution()
        .Event("eventExecutions", &CombatAirPlaneExecution::eventExecutions)
        .Value("isMineDontStart", &CombatAirPlaneExecution::isMineDontStart);
    Fields<CombatBlockerMoverByRadius>(registry, "CombatBlockerMoverByRadius")
        .Ref("centerPosition", &CombatBlockerMoverByRadius::centerPosition)
        .Value("clampY", &CombatBlockerMoverByRadius::clampY)
        .Value("radius", &CombatBlockerMoverByRadius::radius);
    Fields<CombatDroneController>(registry, "CombatDroneController");
    CombatMover::BindFields(Fields<CombatDroneMover>(registry, "CombatDroneMover"))
        .Ref("rotateMain", &CombatDroneMover::rotateMain)
        .Value("radiusBlockFlyInTarget", &CombatDroneMover::radiusBlockFlyInTarget)
        .Value("delayTime", &CombatDroneMover::delayTime)
        .Value("speedUpTime", &CombatDroneMover::speedUpTime)
        .Value("speedRotationUpTime", &CombatDroneMover::speedRotationUpTime)
        .Value("maxSpeed", &CombatDroneMover::maxSpeed)
        .Value("needSimulateFly", &CombatDroneMover::needSimulateFly)
        .Value("startDronyFlyLevel", &CombatDroneMover::startDronyFlyLevel)
        .Value("flyLevelDrone", &CombatDroneMover::flyLevelDrone)
        .Value("flyStabilizationNearTarget", &CombatDroneMover::flyStabilizationNearTarget)
        .Value("resistanceSpeed", &CombatDroneMover::resistanceSpeed)
        .Ref("startPosition", &CombatDroneMover::startPosition)
        .Refs("_combatDroneMovers", &CombatDroneMover::_combatDroneMovers)
        .Event("OnReachedTheRadiusTarget", &CombatDroneMover::OnReachedTheRadiusTarget)
        .Event("OnMoveToTarget", &CombatDroneMover::OnMoveToTarget);
    Fields<CombatDropSpeedDroneMoverExecution>(registry, "CombatDropSpeedDroneMoverExecution")
        .Execution()
        .Ref("_combatDroneMover", &CombatDropSpeedDroneMoverExecution::_combatDroneMover)
        .Value("dropSpeedPercent", &CombatDropSpeedDroneMoverExecution::dropSpeedPercent);
    Fields<CombatFixedPointGetter>(registry, "CombatFixedPointGetter")
        .Component()
        .Value("point", &CombatFixedPointGetter::point);
    CombatMover::BindFields(Fields<CombatFollowTargetMover>(registry, "CombatFollowTargetMover"));
    CombatMoverExecution::BindFields(Fields<CombatMoverByNavMeshExcecution>(registry, "CombatMoverByNavMeshExcecution"));
    Fields<CombatMoverExecution>(registry, "CombatMoverExecution")
        .Execution()
        .Ref("mover", &CombatMoverExecution::mover)
        .Ref("targetTransformPointGetter", &CombatMoverExecution::targetTransformPointGetter)
        .Value("moveToTransform", &CombatMoverExecution::moveToTransform);
    CombatMover::BindFields(Fields<CombatMoverToTarget>(registry, "CombatMoverToTarget"))
        .Ref("transformToRotate", &CombatMoverToTarget::transformToRotate)
        .Param("rotationSpeed", &CombatMoverToTarget::rotationSpeed)
        .Param("moveSpeed", &CombatMoverToTarget::moveSpeed)
        .Value("followTarget", &CombatMoverToTarget::followTarget)
        .Value("targetInRadiusForStop", &CombatMoverToTarget::targetInRadiusForStop)
        .Value("maxDistance", &CombatMoverToTarget::maxDistance)
        .Event("targetReachedEventExecution", &CombatMoverToTarget::targetReachedEventExecution)
        .Value("hardSetPositionAndRotation", &CombatMoverToTarget::hardSetPositionAndRotation)
        .Value("dontStartIfClostToTarget", &CombatMoverToTarget::dontStartIfClostToTarget);
    CombatMoverToTarget::BindFields(Fields<CombatMoverToTargetByNavMesh>(registry, "CombatMoverToTargetByNavMesh"));
    CombatMover::BindFields(Fields<CombatMoverToTargetByPoints>(registry, "CombatMoverToTargetByPoints"))
        .Ref("transformToRotate", &CombatMoverToTargetByPoints::transformToRotate)
        .Value("yPositionForFly", &CombatMoverToTargetByPoints::yPositionForFly)
        .Param("rotationSpeed", &CombatMoverToTargetByPoints::rotationSpeed)
        .Param("moveSpeed", &CombatMoverToTargetByPoints::moveSpeed)
        .Event("targetReachedEventExecution", &CombatMoverToTargetByPoints::targetReachedEventExecution)
        .Event("canceledMovedEventExecution", &CombatMoverToTargetByPoints::canceledMovedEventExecution)
        .Value("skipFirstPoint", &CombatMoverToTargetByPoints::skipFirstPoint)
        .Value("useTestLogicPoint", &CombatMoverToTargetByPoints::useTestLogicPoint);
    Fields<CombatMultiplierSpeedExecution>(registry, "CombatMultiplierSpeedExecution")
        .Execution()
        .Value("currentSpeedMultiplier", &CombatMultiplierSpeedExecution::currentSpeedMultiplier)
        .Refs("combatExecutionsWithDelay", &CombatMultiplierSpeedExecution::combatExecutionsWithDelay)
        .Refs("particleSystemsWithDelay", &CombatMultiplierSpeedExecution::particleSystemsWithDelay);
    Fields<CombatRemoteMoverExecution>(registry, "CombatRemoteMoverExecution")
        .Execution()
        .Ref("moverOwner", &CombatRemoteMoverExecution::moverOwner)
        .Value("moverId", &CombatRemoteMoverExecution::moverId)
        .Ref("targetTransformPointGetter", &CombatRemoteMoverExecution::targetTransformPointGetter);
    CombatMover::BindFields(Fields<CombatTrajectoryMover>(registry, "CombatTrajectoryMover"))
        .Value("trajectoryCurveY", &CombatTrajectoryMover::trajectoryCurveY)
        .Value("modifCurveYByDistance", &CombatTrajectoryMover::modifCurveYByDistance)
        .Value("trajectoryCurveX", &CombatTrajectoryMover::trajectoryCurveX)
        .Value("useTrajectoryCurveX", &CombatTrajectoryMover::useTrajectoryCurveX)
        .Value("useSpeedCurve", &CombatTrajectoryMover::useSpeedCurve)
        .Value("speedCurve", &CombatTrajectoryMover::speedCurve)
        .Ref("objectToRotateRelativeDirection", &CombatTrajectoryMover::objectToRotateRelativeDirection)
        .Value("rotateRelativeDirectionSpeed", &CombatTrajectoryMover::rotateRelativeDirectionSpeed)
        .Enum("moveType", &CombatTrajectoryMover::moveType, {0, 1})
        .Value("velocity", &CombatTrajectoryMover::velocity)
        .Value("minTargetDistance", &CombatTrajectoryMover::minTargetDistance)
        .Value("maxDistance", &CombatTrajectoryMover::maxDistance)
        .Param("velocityParam", &CombatTrajectoryMover::velocityParam)
        .Value("useVelocityMinMax", &CombatTrajectoryMover::useVelocityMinMax)
        .Param("minVelocityParam", &CombatTrajectoryMover::minVelocityParam)
        .Param("maxVelocityParam", &CombatTrajectoryMover::maxVelocityParam)
        .Param("timeParam", &CombatTrajectoryMover::timeParam)
        .Param("minDistanceParam", &CombatTrajectoryMover::minDistanceParam)
        .Param("maxDistanceParam", &CombatTrajectoryMover::maxDistanceParam)
        .Event("distancePassedEventExecution", &CombatTrajectoryMover::distancePassedEventExecution)
        .Value("changeResetLogic", &CombatTrajectoryMover::changeResetLogic);
    Fields<ResetOnDisable>(registry, "ResetOnDisable")
        .Ref("combatMultiplierSpeedExecution", &ResetOnDisable::combatMultiplierSpeedExecution);
    Fields<CombatEntityPoolGetterForWeapon>(registry, "CombatEntityPoolGetterForWeapon")
        .Component()
        .Value("poolItem", &CombatEntityPoolGetterForWeapon::poolItem);
    Fields<CombatProjectile>(registry, "CombatProjectile")
        .Entity()
        .Event("projectileInitializedEvent", &CombatProjectile::projectileInitializedEvent)
        .Event("projectileDeactivatedEvent", &CombatProjectile::projectileDeactivatedEvent)
        .Value("useTintedVisualSettings", &CombatProjectile::useTintedVisualSettings)
        .Ref("tintedVisual", &CombatProjectile::tintedVisual)
        .Ref("defaultVisual", &CombatProjectile::defaultVisual)
        .Ref("enemyVisual", &CombatProjectile::enemyVisual)
        .Value("activateVisualWithDelay", &CombatProjectile::activateVisualWithDelay)
        .Value("singleVisual", &CombatProjectile::singleVisual)
        .Value("deactivateVisualWithDelay", &CombatProjectile::deactivateVisualWithDelay)
        .Value("scale2DBullet", &CombatProjectile::scale2DBullet)
        .Value("soundCollisionEventPath", &CombatProjectile::soundCollisionEventPath);
    Fields<CombatProjectileExecution>(registry, "CombatProjectileExecution")
        .EntityActivation()
        .Ref("targetPositionGetter", &CombatProjectileExecution::targetPositionGetter)
        .Ref("targetGetter", &CombatProjectileExecution::targetGetter)
        .Value("dontSynchStartPointPosition", &CombatProjectileExecution::dontSynchStartPointPosition)
        .Value("localCorrection", &CombatProjectileExecution::localCorrection);
    Fields<CombatProjectileTargetGetter>(registry, "CombatProjectileTargetGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetGetter::projectile);
    Fields<CombatBlockJoystickRotationExecution>(registry, "CombatBlockJoystickRotationExecution")
        .Execution();
    Fields<CombatRepositionToTransformPointExecution>(registry, "CombatRepositionToTransformPointExecution")
        .Execution()
        .Ref("pointGetter", &CombatRepositionToTransformPointExecution::pointGetter)
        .Ref("transformToReposition", &CombatRepositionToTransformPointExecution::transformToReposition);
    Fields<CombatRotateToTargetExecution>(registry, "CombatRotateToTargetExecution")
        .Execution()
        .Ref("transformForRotation", &CombatRotateToTargetExecution::transformForRotation)
        .Value("rotationSpeed", &CombatRotateToTargetExecution::rotationSpeed)
        .Ref("_pointGetter", &CombatRotateToTargetExecution::_pointGetter);
    Fields<CombatRotationExecution>(registry, "CombatRotationExecution")
        .Execution()
        .Ref("transformForRotation", &CombatRotationExecution::transformForRotation)
        .Value("rotationSpeed", &CombatRotationExecution::rotationSpeed)
        .Value("needResetRotation", &CombatRotationExecution::needResetRotation);
    Fields<CombatSetParentExecution>(registry, "CombatSetParentExecution")
        .Execution()
        .Ref("obj", &CombatSetParentExecution::obj)
        .Ref("parent", &CombatSetParentExecution::parent);
    Fields<CombatSetRotationMethodExecution>(registry, "CombatSetRotationMethodExecution").Execution();
}

}  // namespace Bootstrap
