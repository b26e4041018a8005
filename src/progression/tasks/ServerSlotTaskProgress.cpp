/*
 * Maps a task's progress onto its stored record, found by the owner's key on every call, so
 * nothing is cached here. Each setter first writes the slot and then asks for a flush, which must
 * come second to include the change. The owner must not be null.
 */
#include "progression/tasks/ServerSlotTaskProgress.h"

#include <stdexcept>

#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"

namespace Quillory {

// Throws instead of returning null, so a progress object may be used only once the slot is
// registered.
GameTasksProgressSlot& ServerSlotTaskProgress::Slot() {
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    if (!slot) throw std::logic_error("the tasks progress slot is missing");
    return *slot;
}

int32_t ServerSlotTaskProgress::Points() const { return Slot().GetTask(Owner()->Key()).progress; }

// The setters differ in the command they pass, which tells what kind of change is being sent.
void ServerSlotTaskProgress::SetPoints(int32_t points) {
    Slot().SetProgress(Owner()->Key(), points);
    ProgressOperations::FlushPendingOutsideMatch(ProgressCommand::GameTaskChangeProgress);
}

bool ServerSlotTaskProgress::IsRewarded() const { return Slot().GetTask(Owner()->Key()).IsRewarded(); }

void ServerSlotTaskProgress::SetRewarded(bool rewarded) {
    Slot().SetRewarded(Owner()->Key(), rewarded);
    ProgressOperations::FlushPendingOutsideMatch(ProgressCommand::GameTaskRewarded);
}

bool ServerSlotTaskProgress::IsCompleted() const { return Slot().GetTask(Owner()->Key()).IsCompleted(); }

void ServerSlotTaskProgress::SetCompleted(bool completed) {
    Slot().SetCompleted(Owner()->Key(), completed);
    ProgressOperations::FlushPendingOutsideMatch(ProgressCommand::GameTaskCompleted);
}

// Resetting goes through the key helper and needs no flush call here.
void ServerSlotTaskProgress::Reset() { GameTaskKeys::ResetStored(Owner()->Key()); }

}  // namespace Quillory
