/*
 * Ties the door's listing in SceneTrapSystem to the component's lifetime: Awake adds it, OnDestroy
 * removes it, and no fields are registered.
 */
#include "matchbase/DoorActiveSceneTrap.h"

#include "matchbase/SceneTrapSystem.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void DoorActiveSceneTrap::Awake() {
    SceneTrapSystem::AddDoor(this);
}
void DoorActiveSceneTrap::OnDestroy() {
    SceneTrapSystem::RemoveDoor(this);
}

void DoorActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DoorActiveSceneTrap>("DoorActiveSceneTrap");
}

}  // namespace Quillory::Match
