/*
 * Keeps the door listed in SceneTrapSystem from Awake to OnDestroy, by raw pointer.
 */
#include "match/world/DoorActiveSceneTrap.h"

#include "match/world/SceneTrapSystem.h"

namespace Quillory::Match {

void DoorActiveSceneTrap::Awake() {
    SceneTrapSystem::AddDoor(this);
}
void DoorActiveSceneTrap::OnDestroy() {
    SceneTrapSystem::RemoveDoor(this);
}

}  // namespace Quillory::Match
