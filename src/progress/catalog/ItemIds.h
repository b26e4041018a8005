/*
 * Gives the built-in ids as scoped enums, one per item type, each paired with a table of names. An
 * id is its ordinal within the type times 1000 plus the number of its ItemType: CatTrophies is 7 *
 * 1000 + 3 = 7003. The none and player ids stand outside that scheme. Cat, Ability and CatSkin
 * have no enum here. Being scoped, a value needs a cast to int32_t before it can go to
 * ItemParams::Create.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "progress/data/EnumText.h"

// The fixed ids of the catalogue by type; each value's name is its catalogue name.
namespace Quillory::ItemIds {

// The same -1 that a new ItemParams starts with and that ItemParams::IsValid rejects.
enum class NoneId : int32_t {
    None = -1,
};

// Zero is also the default owner of an ItemParams, so a reference without an owner belongs to the
// player.
enum class PlayerId : int32_t {
    Player = 0,
};

// Coins, Gems, Tokens and TokenDoublers appear with the same numbers in
// QuilloryServer::ItemsIndexes; the two must stay equal.
enum class CurrencyId : int32_t {
    Coins = 1001,
    Gems = 2001,
    Tokens = 3001,
    DivTokens = 4001,
    TokenDoublers = 5001,
    PassTokens = 6001,
    QuestTokens = 7001,
    Real = 8001,
};

enum class StatId : int32_t {
    PlayerLevel = 1003,
    CatRank = 2003,
    PlayerTrophies = 3003,
    PlayerExperience = 4003,
    BattlePassLevel = 5003,
    CatLevel = 6003,
    CatTrophies = 7003,
};

// These ids end in 4, the number of ItemType::CatCard. CatCard is also ItemsIndexes::CAT_CARDS,
// 2004.
enum class CardId : int32_t {
    VacCard = 1004,
    CatCard = 2004,
};

enum class ChestId : int32_t {
    SmallChest = 1006,
    BigChest = 2006,
    SmallLobbyChest = 3006,
    BigLobbyChest = 4006,
    MegaChest = 5006,
};

enum class BattlePassId : int32_t {
    BattlePass = 1007,
};

enum class MetaUnlockingId : int32_t {
    GameModes = 1009,
};

}  // namespace Quillory::ItemIds

namespace Quillory {

template <>
struct EnumNames<ItemIds::NoneId> {
    static constexpr std::array<std::pair<ItemIds::NoneId, std::string_view>, 1> values{{
        {ItemIds::NoneId::None, "None"},
    }};
};

template <>
struct EnumNames<ItemIds::PlayerId> {
    static constexpr std::array<std::pair<ItemIds::PlayerId, std::string_view>, 1> values{{
        {ItemIds::PlayerId::Player, "Player"},
    }};
};

template <>
struct EnumNames<ItemIds::CurrencyId> {
    // The array size is written by hand. An entry beyond it does not compile, but a size larger
    // than the list compiles and leaves trailing pairs of id 0 and an empty name, so change both
    // together.
    static constexpr std::array<std::pair<ItemIds::CurrencyId, std::string_view>, 8> values{{
        {ItemIds::CurrencyId::Coins, "Coins"},
        {ItemIds::CurrencyId::Gems, "Gems"},
        {ItemIds::CurrencyId::Tokens, "Tokens"},
        {ItemIds::CurrencyId::DivTokens, "DivTokens"},
        {ItemIds::CurrencyId::TokenDoublers, "TokenDoublers"},
        {ItemIds::CurrencyId::PassTokens, "PassTokens"},
        {ItemIds::CurrencyId::QuestTokens, "QuestTokens"},
        {ItemIds::CurrencyId::Real, "Real"},
    }};
};

template <>
struct EnumNames<ItemIds::StatId> {
    static constexpr std::array<std::pair<ItemIds::StatId, std::string_view>, 7> values{{
        {ItemIds::StatId::PlayerLevel, "PlayerLevel"},
        {ItemIds::StatId::CatRank, "CatRank"},
        {ItemIds::StatId::PlayerTrophies, "PlayerTrophies"},
        {ItemIds::StatId::PlayerExperience, "PlayerExperience"},
        {ItemIds::StatId::BattlePassLevel, "BattlePassLevel"},
        {ItemIds::StatId::CatLevel, "CatLevel"},
        {ItemIds::StatId::CatTrophies, "CatTrophies"},
    }};
};

template <>
struct EnumNames<ItemIds::CardId> {
    static constexpr std::array<std::pair<ItemIds::CardId, std::string_view>, 2> values{{
        {ItemIds::CardId::VacCard, "VacCard"},
        {ItemIds::CardId::CatCard, "CatCard"},
    }};
};

template <>
struct EnumNames<ItemIds::ChestId> {
    static constexpr std::array<std::pair<ItemIds::ChestId, std::string_view>, 5> values{{
        {ItemIds::ChestId::SmallChest, "SmallChest"},
        {ItemIds::ChestId::BigChest, "BigChest"},
        {ItemIds::ChestId::SmallLobbyChest, "SmallLobbyChest"},
        {ItemIds::ChestId::BigLobbyChest, "BigLobbyChest"},
        {ItemIds::ChestId::MegaChest, "MegaChest"},
    }};
};

template <>
struct EnumNames<ItemIds::BattlePassId> {
    static constexpr std::array<std::pair<ItemIds::BattlePassId, std::string_view>, 1> values{{
        {ItemIds::BattlePassId::BattlePass, "BattlePass"},
    }};
};

template <>
struct EnumNames<ItemIds::MetaUnlockingId> {
    static constexpr std::array<std::pair<ItemIds::MetaUnlockingId, std::string_view>, 1> values{{
        {ItemIds::MetaUnlockingId::GameModes, "GameModes"},
    }};
};

}  // namespace Quillory
