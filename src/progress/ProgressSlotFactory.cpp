#include "progress/ProgressSlotFactory.h"

#include "progress/LevelingSlot.h"
#include "progress/PlayerInfoSlot.h"
#include "progress/PlayerStatisticsSlot.h"
#include "progress/TrophySlot.h"

namespace Quillory {

std::unique_ptr<Slot> ProgressSlotFactory::Create(ProgressSlotId id) {
    switch (id) {
        case ProgressSlotId::PlayerInfo:
            return Slot::Create<PlayerInfoSlot>();
        case ProgressSlotId::Leveling:
            return Slot::Create<LevelingSlot>();
        case ProgressSlotId::PlayerStatistics:
            return Slot::Create<PlayerStatisticsSlot>();
        case ProgressSlotId::Trophy:
            return Slot::Create<TrophySlot>();
        default:
            return nullptr;
    }
}

}  // namespace Quillory
