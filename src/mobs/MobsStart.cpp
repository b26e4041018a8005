/*
 * Forwards the match's mob start to the current MobsSpawnController, if there is one.
 */
#include "mobs/MobsStart.h"

#include "mobs/MobsSpawnController.h"

namespace Quillory::Mobs {

void MobsStart::StartMobs() {
    if (MobsSpawnController* spawner = MobsSpawnController::Instance()) spawner->SpawnAll();
}

}  // namespace Quillory::Mobs
