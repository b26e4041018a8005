#pragma once
#include <string>

#include "economy/chests/ChestsIssueHistory.h"

namespace Quillory {

// Reads and saves the chest-opening history slot; keeps nothing of its own.
class ChestsHistoryManager {
public:
    // The slot's data as a JSON object, e.g. {"tco":[12],"os":[0,3,0],"sccc":[2]}.
    static std::string HistoryJson();
    // Stores every list in the slot and queues one history command per key, in order; call it
    // inside the chest's progress batch.
    static void Save(const ChestsIssueHistory::ThreeKeys& history);
};

}  // namespace Quillory
