#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "progress/slots/base/ProgressSlotId.h"
#include "progress/slots/base/Slot.h"

namespace Quillory {

// Every progress slot, created once per world in the registration order (each loads its stored
// copy as it is created), and the operations over all slots or a chosen group.
class ProgressSlotRegistry {
public:
    static constexpr const char* kVersionKey = "version_slot";

    struct Statics {
        bool initialized = false;
        std::vector<std::unique_ptr<Slot>> ordered;
        std::map<ProgressSlotId, Slot*> byId;
        std::optional<std::set<std::string>> idTexts;
        Engine::Event<> SlotsCleared;
    };

    static void EnsureInitialized();
    static Slot& Get(ProgressSlotId id);
    template <class T>
    static T* GetAs(ProgressSlotId id) {
        return dynamic_cast<T*>(&Get(id));
    }
    // All slots, in registration order.
    static const std::vector<std::unique_ptr<Slot>>& Slots();

    static Slot& PlayerInfoSlot() { return Get(ProgressSlotId::PlayerInfo); }
    static Slot& ItemsSlot() { return Get(ProgressSlotId::Items); }
    static Slot& CurrencySlot() { return Get(ProgressSlotId::Currency); }
    static Slot& LevelingSlot() { return Get(ProgressSlotId::Leveling); }
    static Slot& EquippedAbilitiesSlot() { return Get(ProgressSlotId::EquippedAbilities); }
    static Slot& ChestsOpenHistorySlot() { return Get(ProgressSlotId::ChestsOpenHistory); }
    static Slot& PlayerStatisticsSlot() { return Get(ProgressSlotId::PlayerStatistics); }
    static Slot& TrophySlot() { return Get(ProgressSlotId::Trophy); }
    static Slot& BattlePassSlot() { return Get(ProgressSlotId::BattlePass); }
    static Slot& GameTasksProgressSlot() { return Get(ProgressSlotId::GameTasksProgress); }
    static Slot& TutorialsSlot() { return Get(ProgressSlotId::Tutorials); }
    static Slot& TapRewardsSlot() { return Get(ProgressSlotId::TapRewards); }
    static Slot& MarkersSlot() { return Get(ProgressSlotId::Markers); }
    static Slot& UtilityDictionarySlot() { return Get(ProgressSlotId::UtilityDictionary); }
    static Slot& UtilityIdsSlot() { return Get(ProgressSlotId::UtilityIds); }
    static Slot& GameModesRotationSlot() { return Get(ProgressSlotId::GameModesRotation); }
    static Slot& OfferSlotsSlot() { return Get(ProgressSlotId::OfferSlots); }
    static Slot& GameTasksSystemSlot() { return Get(ProgressSlotId::GameTasksSystem); }

    // "version_slot" and the hashes of the slots whose id text is in ids; empty for no set.
    static Engine::Json SlotHashes(const std::optional<std::set<std::string>>& ids);
    static Engine::Json SlotHashesExcept(const std::optional<std::set<std::string>>& ids);
    static void ApplyServerSlots(const Engine::Json& slots);
    static Engine::Json AllSlotData();
    static Engine::Json DefaultSlotData(const std::set<int32_t>& ids);
    static std::set<std::string> SlotIdTexts();
    static void ClearAllSlots();
    // Every slot reads its data from the store again (a new player's sign-in).
    static void ReloadAllSlots();
    static void PrepareAndSaveAll();
    static Engine::Event<>& SlotsCleared();

private:
    static Statics& S();
    static std::unique_ptr<Slot> CreateSlot(ProgressSlotId id);
    static Engine::Json Hashes(const std::optional<std::set<std::string>>& ids, bool inSet);
};

}  // namespace Quillory
