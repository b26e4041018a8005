#include "mobs/MobsModule.h"

#include "mobs/AttackStateMob.h"
#include "mobs/IdleStateMob.h"
#include "mobs/MobAnimationEventsReceiver.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobNetworkController.h"
#include "mobs/MobSense.h"
#include "mobs/MobSoundsController.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/SpawnPointMob.h"
#include "mobs/WalkStateMob.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Mobs {

void MobsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    MobBaseController::Register(registry);
    MobNetworkController::Register(registry);
    MobSense::Register(registry);
    MobAnimatorController::Register(registry);
    MobSoundsController::Register(registry);
    SpawnPointMob::Register(registry);
    MobsSpawnController::Register(registry);
    IdleStateMob::Register(registry);
    WalkStateMob::Register(registry);
    AttackStateMob::Register(registry);
    // Added by the animator controller at run time; a template may also carry it.
    registry.Register<MobAnimationEventsReceiver>("MobAnimationEventsReceiver");
}

}  // namespace Quillory::Mobs
