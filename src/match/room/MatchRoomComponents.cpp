/*
 * Gathers the registration of the room's four component classes in one call, so that templates
 * naming them can be built once the registry has been through here.
 */
#include "match/room/MatchRoomComponents.h"

#include "match/room/BadConnectionControllerUI.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"

namespace Quillory::Match {

void MatchRoomComponents::Register(Engine::ComponentRegistry& registry) {
    PhotonEventsHandler::Register(registry);
    PhotonConnectionManager::Register(registry);
    PhotonOnApplicationPauseChecker::Register(registry);
    BadConnectionControllerUI::Register(registry);
}

}  // namespace Quillory::Match
