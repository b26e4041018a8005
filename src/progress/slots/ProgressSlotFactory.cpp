/*
 * Maps a slot id to the concrete class that models its content and returns a new instance owned by
 * the caller. ProgressSlotRegistry asks here first while it builds its slots, and falls back to a
 * slot that keeps its tree unchanged when the answer is null. The class chosen here therefore also
 * decides which type ProgressSlotRegistry::GetAs can cast to.
 */
#include "progress/slots/ProgressSlotFactory.h"

#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ChestsOpenHistorySlot.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/GameModesRotationSlot.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/LevelingSlot.h"
#include "progress/slots/MarkersSlot.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/PlayerInfoSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "progress/slots/TapRewardsSlot.h"
#include "progress/slots/TrophySlot.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/slots/UtilityIdsSlot.h"

namespace Quillory {

// A new slot class needs its include and a case here; without the case the id still works, but as
// a plain kept tree, and GetAs for the new class gives null.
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
        // The id and the class differ in name here: EquippedAbilities is served by AbilitiesSlot.
        case ProgressSlotId::EquippedAbilities:
            return Slot::Create<AbilitiesSlot>();
        case ProgressSlotId::ChestsOpenHistory:
            return Slot::Create<ChestsOpenHistorySlot>();
        case ProgressSlotId::GameTasksProgress:
            return Slot::Create<GameTasksProgressSlot>();
        case ProgressSlotId::GameTasksSystem:
            return Slot::Create<GameTasksSystemSlot>();
        case ProgressSlotId::Markers:
            return Slot::Create<MarkersSlot>();
        case ProgressSlotId::OfferSlots:
            return Slot::Create<OfferSlotsSlot>();
        case ProgressSlotId::Tutorials:
            return Slot::Create<TutorialsSlot>();
        case ProgressSlotId::TapRewards:
            return Slot::Create<TapRewardsSlot>();
        case ProgressSlotId::GameModesRotation:
            return Slot::Create<GameModesRotationSlot>();
        default:
            // Null is a normal answer, not an error: it tells the registry to create the kept slot
            // itself.
            return nullptr;
    }
}

}  // namespace Quillory
