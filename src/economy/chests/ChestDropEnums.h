/*
 * Defines the number codes of chest drops and reads them from JSON. Parse takes a name table and
 * returns the matching index as the enum value, so each table must list its names in the order of
 * its enum, counting from 0 without gaps. Rarity, Type and Bonus pair each enum with its table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/Json.h"

namespace Quillory {

// The numbers also go into listIssuingSequence when a cat is drawn, so changing one changes what a
// kept history means.
enum class DropRarity : int32_t { Common = 0, Rare = 1, SuperRare = 2, Epic = 3, Mythic = 4, Legendary = 5 };
// The cat types stay last, from RareCat up: IsCatDrop in the reward calculation tests for them by
// number.
enum class DropType : int32_t {
    Cards = 0, Coins = 1, Bonus = 2, RareCat = 3, SuperRareCat = 4, EpicCat = 5, MythicCat = 6, LegendaryCat = 7
};
enum class BonusType : int32_t { None = 0, Tickets = 1, Gems = 2, TokensDoubler = 3, Ability = 4 };

// The enumerations of the chest documents, written by name or by number.
class ChestDropEnums {
public:
    static constexpr std::array<std::string_view, 6> kRarities{"Common", "Rare", "SuperRare", "Epic", "Mythic", "Legendary"};
    static constexpr std::array<std::string_view, 8> kDropTypes{"Cards",        "Coins",   "Bonus",     "RareCat",
                                                                "SuperRareCat", "EpicCat", "MythicCat", "LegendaryCat"};
    static constexpr std::array<std::string_view, 5> kBonusTypes{"None", "Tickets", "Gems", "TokensDoubler", "Ability"};

    // Throws std::invalid_argument for an unknown name or number.
    template <class E, size_t N>
    static E Parse(const Engine::Json& j, const std::array<std::string_view, N>& names) {
        // For rarities, 3, "Epic" and "3" all give Epic, while 6, "epic" and 3.0 end in the throw.
        if (j.is_number_integer()) {
            const auto v = j.get<int64_t>();
            if (v >= 0 && v < static_cast<int64_t>(N)) return static_cast<E>(v);
        } else if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            for (size_t i = 0; i < N; ++i) {
                if (names[i] == s) return static_cast<E>(i);
            }
            if (auto v = Engine::ParseIntegerStrict<int32_t>(s); v && *v >= 0 && *v < static_cast<int32_t>(N)) {
                return static_cast<E>(*v);
            }
        }
        throw std::invalid_argument("unknown enumeration value " + j.dump());
    }
    static DropRarity Rarity(const Engine::Json& j) { return Parse<DropRarity>(j, kRarities); }
    static DropType Type(const Engine::Json& j) { return Parse<DropType>(j, kDropTypes); }
    static BonusType Bonus(const Engine::Json& j) { return Parse<BonusType>(j, kBonusTypes); }
};

}  // namespace Quillory
