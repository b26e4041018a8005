/*
 * Maps a progress slot id to a newly created slot object of the matching class. It keeps no state
 * and registers nothing, so two calls with the same id give two separate slots, and the caller
 * owns what it gets.
 */
#include "progress/ProgressSlotFactory.h"

#include "progress/AbilitiesSlot.h"
#include "progress/BattlePassSlot.h"
#include "progress/ChestsOpenHistorySlot.h"
#include "progress/CurrencySlot.h"
#include "progress/GameTasksProgressSlot.h"
#include "progress/GameTasksSystemSlot.h"
#include "progress/ItemsSlot.h"
#include "progress/LevelingSlot.h"
#include "progress/OfferSlotsSlot.h"
#include "progress/PlayerInfoSlot.h"
#include "progress/PlayerStatisticsSlot.h"
#include "progress/TrophySlot.h"
#include "progress/UtilityDictionarySlot.h"
#include "progress/UtilityIdsSlot.h"

namespace Quillory {

// The id alone picks the concrete class, and the caller sees just the Slot base. A new
// ProgressSlotId needs its own case here as well as its include above.
std::unique_ptr<Slot> ProgressSlotFactory::Create(ProgressSlotId id) {
    switch (id) {
        case ProgressSlotId::PlayerInfo:
            return Slot::Create<PlayerInfoSlot>();
        case ProgressSlotId::Items:
            return Slot::Create<ItemsSlot>();
        case ProgressSlotId::Currency:
            return Slot::Create<CurrencySlot>();
        case ProgressSlotId::BattlePass:
            return Slot::Create<BattlePassSlot>();
        case ProgressSlotId::Leveling:
            return Slot::Create<LevelingSlot>();
        case ProgressSlotId::PlayerStatistics:
            return Slot::Create<PlayerStatisticsSlot>();
        case ProgressSlotId::Trophy:
            return Slot::Create<TrophySlot>();
        case ProgressSlotId::UtilityDictionary:
            return Slot::Create<UtilityDictionarySlot>();
        case ProgressSlotId::UtilityIds:
            return Slot::Create<UtilityIdsSlot>();
        case ProgressSlotId::EquippedAbilities:
            return Slot::Create<AbilitiesSlot>();
        case ProgressSlotId::ChestsOpenHistory:
            return Slot::Create<ChestsOpenHistorySlot>();
        case ProgressSlotId::GameTasksProgress:
            return Slot::Create<GameTasksProgressSlot>();
        case ProgressSlotId::GameTasksSystem:
            return Slot::Create<GameTasksSystemSlot>();
        case ProgressSlotId::OfferSlots:
            return Slot::Create<OfferSlotsSlot>();
        default:
            // An id without a case ends here, so callers must be ready for null. Because of the
            // default label, compilers usually don't warn about a forgotten enumerator; it shows
            // up as a null slot at run time.
            return nullptr;
    }
}

}  // namespace Quillory
