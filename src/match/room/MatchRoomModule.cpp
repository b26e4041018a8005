/*
 * Offers the room's component registration as a module entry point, passing the one registry to
 * four classes in turn; it keeps no state of its own.
 */
#include "match/room/MatchRoomModule.h"

#include "match/room/BadConnectionControllerUI.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"

namespace Quillory::Match {

void MatchRoomModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PhotonEventsHandler::Register(registry);
    PhotonConnectionManager::Register(registry);
    PhotonOnApplicationPauseChecker::Register(registry);
    BadConnectionControllerUI::Register(registry);
}

}  // namespace Quillory::Match
