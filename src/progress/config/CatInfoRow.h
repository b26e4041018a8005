/*
 * Describes one cat's row in the info table and the modifier kinds the game recognises. The member
 * table fills the plain fields and the raw modifier map; CharactersInfoConfig then derives the
 * index and the typed modifiers from what was read.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/catalog/ItemRarity.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

enum class CatModifierKind : int32_t { None = 0, NoOverrideShootByDistance = 1 };

// CharactersInfoConfig compares these names with the keys of rawModificators, matching letter case
// exactly. A new kind needs its own pair here and a larger array size, or its modifier is never
// recognised.
template <>
struct EnumNames<CatModifierKind> {
    static constexpr std::array<std::pair<CatModifierKind, std::string_view>, 2> values{{
        {CatModifierKind::None, "None"},
        {CatModifierKind::NoOverrideShootByDistance, "NoOverrideShootByDistance"},
    }};
};

// What the collection shows of one cat.
struct CatInfoRow {
    ItemRarity rarity = ItemRarity::Common;
    std::string role = "Damager";
    int32_t attack = 2;
    int32_t health = 2;
    int32_t mobility = 2;
    int32_t range = 5;
    // Modifiers under the names the document uses; a name that matches no CatModifierKind stays
    // here only.
    tsl::ordered_map<std::string, float> rawModificators;
    // Set after the table is read; not part of the document.
    int32_t index = 0;
    // Rebuilt from rawModificators by CharactersInfoConfig::AfterRead, so values set by hand are
    // lost on the next run.
    std::map<CatModifierKind, float> modifiers;

    // Leaves out index and modifiers, which are derived after the read.
    static const DataSystem::MemberTable<CatInfoRow>& Members() {
        static const auto table = DataSystem::MemberTable<CatInfoRow>()
                                      .Add("rarity", &CatInfoRow::rarity)
                                      .Add("role", &CatInfoRow::role)
                                      .Add("attack", &CatInfoRow::attack)
                                      .Add("health", &CatInfoRow::health)
                                      .Add("mobility", &CatInfoRow::mobility)
                                      .Add("range", &CatInfoRow::range)
                                      .Add("rawModificators", &CatInfoRow::rawModificators);
        return table;
    }
};

}  // namespace Quillory
