#include "matchbase/DoorActiveSceneTrap.h"

#include "matchbase/SceneTrapSystem.h"

namespace Quillory::Match {

void DoorActiveSceneTrap::Awake() {
    SceneTrapSystem::AddDoor(this);
}
void DoorActiveSceneTrap::OnDestroy() {
    SceneTrapSystem::RemoveDoor(this);
}

}  // namespace Quillory::Match
