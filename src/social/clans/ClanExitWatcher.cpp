/*
 * Ties one logging handler to three clan events for as long as the object lives. A clan change
 * during a deletion is passed over, which leaves that case to the Deleted event.
 */
#include "social/clans/ClanExitWatcher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "social/clans/ClanDeleteRequest.h"
#include "social/clans/ClanKickedPlayers.h"
#include "social/clans/ClansController.h"

namespace Quillory::Clans {

ClanExitWatcher::ClanExitWatcher() {
    changed_ = ClansController::ClanChanged().Add([] {
        if (!ClansController::Deleting()) NotBuilt();
    }).Detach();
    deleted_ = ClanDeleteRequest::Deleted().Add(&ClanExitWatcher::NotBuilt).Detach();
    left_ = ClanKickedPlayers::Left().Add(&ClanExitWatcher::NotBuilt).Detach();
}

ClanExitWatcher::~ClanExitWatcher() {
    // Left is kept in the current world's statics, so without a world there is no event to remove
    // the token from.
    if (!Engine::World::CurrentOrNull()) return;
    ClansController::ClanChanged().Remove(changed_);
    ClanDeleteRequest::Deleted().Remove(deleted_);
    ClanKickedPlayers::Left().Remove(left_);
}

void ClanExitWatcher::NotBuilt() { Engine::Debug::LogError("Not Implemented Yet!"); }

}  // namespace Quillory::Clans
