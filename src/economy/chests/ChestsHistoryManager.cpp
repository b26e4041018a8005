/*
 * Hands the stored history out as JSON text and passes new history lists to the progress
 * operations, one call per key.
 */
#include "economy/chests/ChestsHistoryManager.h"

#include "progress/slots/ChestsOpenHistorySlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

std::string ChestsHistoryManager::HistoryJson() {
    auto* slot = dynamic_cast<ChestsOpenHistorySlot*>(&ProgressSlotRegistry::ChestsOpenHistorySlot());
    // A slot of another type reads as an empty history object.
    return slot ? slot->HistoryJson() : std::string("{}");
}

void ChestsHistoryManager::Save(const ChestsIssueHistory::ThreeKeys& history) {
    for (const auto& [key, list] : history) ProgressOperations::SetNewChestHistory(key, list);
}

}  // namespace Quillory
