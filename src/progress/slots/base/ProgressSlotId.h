/*
 * Defines the slot ids, their names and the order in which slots are created. Ids run from 1 to 18
 * without a gap, and SlotInfo relies on that to find a row by position. A new slot therefore needs
 * an enumerator, a row at the matching place, an entry in the registration order, larger array
 * sizes and a higher bound in SlotIdFromInt.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Quillory {

// The numbered progress slots; a slot's id text (its decimal digits) is its key in every slot
// dictionary exchanged with the server.
enum class ProgressSlotId : int32_t {
    PlayerInfo = 1,
    Items = 2,
    Currency = 3,
    Leveling = 4,
    EquippedAbilities = 5,
    ChestsOpenHistory = 6,
    PlayerStatistics = 7,
    Trophy = 8,
    BattlePass = 9,
    GameTasksProgress = 10,
    Tutorials = 11,
    TapRewards = 12,
    Markers = 13,
    UtilityDictionary = 14,
    UtilityIds = 15,
    GameModesRotation = 16,
    OfferSlots = 17,
    GameTasksSystem = 18,
};

// One row of the name table. The two names can differ: Trophy has the slot name "trophyroad".
struct ProgressSlotInfo {
    ProgressSlotId id;
    const char* enumName;
    // Slots that return a literal from Name(), such as "UtDiSl", repeat the text of their row
    // here, while the kept slots read it from the row.
    const char* slotName;  // part of the slot's storage key
};

// In id order.
inline constexpr std::array<ProgressSlotInfo, 18> kProgressSlotInfos{{
    {ProgressSlotId::PlayerInfo, "PlayerInfo", "playerInfo"},
    {ProgressSlotId::Items, "Items", "items"},
    {ProgressSlotId::Currency, "Currency", "currency"},
    {ProgressSlotId::Leveling, "Leveling", "leveling"},
    {ProgressSlotId::EquippedAbilities, "EquippedAbilities", "abilities"},
    {ProgressSlotId::ChestsOpenHistory, "ChestsOpenHistory", "chestsOpenHistory"},
    {ProgressSlotId::PlayerStatistics, "PlayerStatistics", "playerStatistics"},
    {ProgressSlotId::Trophy, "Trophy", "trophyroad"},
    {ProgressSlotId::BattlePass, "BattlePass", "battle_pass_slot"},
    {ProgressSlotId::GameTasksProgress, "GameTasksProgress", "tasks_slot_progress"},
    {ProgressSlotId::Tutorials, "Tutorials", "tutorials"},
    {ProgressSlotId::TapRewards, "TapRewards", "TapRewards"},
    {ProgressSlotId::Markers, "Markers", "Markers"},
    {ProgressSlotId::UtilityDictionary, "UtilityDictionary", "UtDiSl"},
    {ProgressSlotId::UtilityIds, "UtilityIds", "UtIdSl"},
    {ProgressSlotId::GameModesRotation, "GameModesRotation", "GameModesRotation"},
    {ProgressSlotId::OfferSlots, "OfferSlots", "OfferSlots"},
    {ProgressSlotId::GameTasksSystem, "GameTasksSystem", "tasks_slot_system"},
}};

// The order in which the registry creates the slots and visits them.
inline constexpr std::array<ProgressSlotId, 18> kSlotRegistrationOrder{
    ProgressSlotId::PlayerInfo,        ProgressSlotId::Items,
    ProgressSlotId::Currency,          ProgressSlotId::Leveling,
    ProgressSlotId::PlayerStatistics,  ProgressSlotId::EquippedAbilities,
    ProgressSlotId::ChestsOpenHistory, ProgressSlotId::Trophy,
    ProgressSlotId::BattlePass,        ProgressSlotId::GameTasksProgress,
    ProgressSlotId::UtilityDictionary, ProgressSlotId::UtilityIds,
    ProgressSlotId::Tutorials,         ProgressSlotId::OfferSlots,
    ProgressSlotId::TapRewards,        ProgressSlotId::Markers,
    ProgressSlotId::GameModesRotation, ProgressSlotId::GameTasksSystem,
};

// UtilityDictionary gives "14".
inline std::string SlotIdText(ProgressSlotId id) { return std::to_string(static_cast<int32_t>(id)); }

inline std::optional<ProgressSlotId> SlotIdFromInt(int32_t v) {
    // The cast below would accept any integer, so this check is what keeps unlisted ids out: 0 and
    // 19 give no id, 18 gives GameTasksSystem.
    if (v < 1 || v > 18) return std::nullopt;
    return static_cast<ProgressSlotId>(v);
}

// The id must be a listed one, as the index is not checked. Id 14 reads row 13, which is correct
// only while the table stays in id order; the registration order differs, with PlayerStatistics
// (7) ahead of EquippedAbilities (5).
inline const ProgressSlotInfo& SlotInfo(ProgressSlotId id) {
    return kProgressSlotInfos[static_cast<size_t>(static_cast<int32_t>(id) - 1)];
}

}  // namespace Quillory
