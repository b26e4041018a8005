#include "progression/tasks/MatchTaskProgressSender.h"

#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/ProgressCommand.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

void MatchTaskProgressSender::SendTaskProgress() {
    // Before the progress slots exist there is nothing pending to send.
    if (!ProgressSlotRegistry::GetAs<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress)) return;
    ProgressOperations::FlushPending(ProgressCommand::GameTaskChangeInfoInBattle);
}

}  // namespace Quillory
