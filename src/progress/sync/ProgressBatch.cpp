/*
 * Opens a change batch on the shared ProgressSyncManager when constructed and closes it when
 * destroyed.
 */
#include "progress/sync/ProgressBatch.h"

#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

ProgressBatch::ProgressBatch(ProgressOperation operation) { ProgressSyncManager::Instance().BeginChanges(operation); }

ProgressBatch::~ProgressBatch() { ProgressSyncManager::Instance().EndChanges(); }

}  // namespace Quillory
