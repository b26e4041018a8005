/*
 * Ties each configuration document to a fixed number, a name and a version. ConfigSystem joins
 * name and version into the full document name, such as "Clans_v_1" or "TrophyRoadRewards_v_2",
 * and uses it as the key for deliveries, stored copies and hashes. A new document needs both an
 * enumerator and a row in kConfigIds, with the array size raised to match.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillory {

// The remote configuration documents; values are fixed and travel with the server.
enum class ConfigId : int32_t {
    // Stands for no document and has no row in kConfigIds. GetConfigId returns it for an unknown
    // name, and ConfigJson answers it with an empty text.
    None = 0,
    CharactersBalance = 1,
    CharactersRanks = 2,
    CharactersLeveling = 3,
    CharactersInfo = 4,
    AbilitiesBelongingToCats = 5,
    AbilitiesInfo = 6,
    AbilitiesParameters = 7,
    BattleRewardTrophies = 8,
    BattleRewardTokens = 9,
    PlayerLeveling = 10,
    TrophyRoadRewards = 11,
    TrophyRoadSeasons = 12,
    BattlePass = 13,
    CommandsWithFullSlots = 14,
    QuestsSystem = 15,
    Clans = 16,
    ShopOffersCommon = 17,
    ShopCalendaryOffers = 18,
    ShopFastOffers = 19,
    ShopDailyOffers = 20,
    ShopDailyOffersEvents = 21,
    ShopResourcesOffers = 22,
    ShopProducts = 23,
    ShopOffersLobbySlotsConfig = 24,
    ShopOffersBannersConfig = 25,
    ShopOffersStyle = 26,
    ShopOffersLobbySlotsStyle = 27,
    ShopOffersBannersStyle = 28,
    // The numbers have gaps (28 to 40, 43 to 53, 55 to 73), so a value cannot serve as an index
    // into kConfigIds: TapRewards is 40 but sits in row 28, counted from 0.
    TapRewards = 40,
    GameModes = 41,
    Tutorials = 42,
    MetaUnlocking = 43,
    TestAbilitiesBelongingToCats = 53,
    InHouseAnalytics = 54,
    LocalNotifications = 55,
    BadConnection = 73,
    BadWords = 74,
};

// One row of the lookup table. The name is part of the document key, so changing its spelling cuts
// the link to copies already stored and to deliveries under the old name. The view does not own
// its text; the rows point at string literals, which last for the whole run.
struct ConfigIdName {
    ConfigId id;
    std::string_view name;
};

// Every document id in ascending value order, with its enumerator name.
inline constexpr std::array<ConfigIdName, 37> kConfigIds{{
    {ConfigId::CharactersBalance, "CharactersBalance"},
    {ConfigId::CharactersRanks, "CharactersRanks"},
    {ConfigId::CharactersLeveling, "CharactersLeveling"},
    {ConfigId::CharactersInfo, "CharactersInfo"},
    {ConfigId::AbilitiesBelongingToCats, "AbilitiesBelongingToCats"},
    {ConfigId::AbilitiesInfo, "AbilitiesInfo"},
    {ConfigId::AbilitiesParameters, "AbilitiesParameters"},
    {ConfigId::BattleRewardTrophies, "BattleRewardTrophies"},
    {ConfigId::BattleRewardTokens, "BattleRewardTokens"},
    {ConfigId::PlayerLeveling, "PlayerLeveling"},
    {ConfigId::TrophyRoadRewards, "TrophyRoadRewards"},
    {ConfigId::TrophyRoadSeasons, "TrophyRoadSeasons"},
    {ConfigId::BattlePass, "BattlePass"},
    {ConfigId::CommandsWithFullSlots, "CommandsWithFullSlots"},
    {ConfigId::QuestsSystem, "QuestsSystem"},
    {ConfigId::Clans, "Clans"},
    {ConfigId::ShopOffersCommon, "ShopOffersCommon"},
    {ConfigId::ShopCalendaryOffers, "ShopCalendaryOffers"},
    {ConfigId::ShopFastOffers, "ShopFastOffers"},
    {ConfigId::ShopDailyOffers, "ShopDailyOffers"},
    {ConfigId::ShopDailyOffersEvents, "ShopDailyOffersEvents"},
    {ConfigId::ShopResourcesOffers, "ShopResourcesOffers"},
    {ConfigId::ShopProducts, "ShopProducts"},
    {ConfigId::ShopOffersLobbySlotsConfig, "ShopOffersLobbySlotsConfig"},
    {ConfigId::ShopOffersBannersConfig, "ShopOffersBannersConfig"},
    {ConfigId::ShopOffersStyle, "ShopOffersStyle"},
    {ConfigId::ShopOffersLobbySlotsStyle, "ShopOffersLobbySlotsStyle"},
    {ConfigId::ShopOffersBannersStyle, "ShopOffersBannersStyle"},
    {ConfigId::TapRewards, "TapRewards"},
    {ConfigId::GameModes, "GameModes"},
    {ConfigId::Tutorials, "Tutorials"},
    {ConfigId::MetaUnlocking, "MetaUnlocking"},
    {ConfigId::TestAbilitiesBelongingToCats, "TestAbilitiesBelongingToCats"},
    {ConfigId::InHouseAnalytics, "InHouseAnalytics"},
    {ConfigId::LocalNotifications, "LocalNotifications"},
    {ConfigId::BadConnection, "BadConnection"},
    {ConfigId::BadWords, "BadWords"},
}};

// The enumerator name ("None" for 0); the decimal value for a value outside the enumeration.
std::string ToString(ConfigId id);

// The version part of a document name: "2" for TrophyRoadRewards, "1" for every other id.
class ConfigVersions {
public:
    // Raising a version renames the document: a copy stored under the old name is no longer looked
    // up, and a delivery under the old name is skipped as unknown.
    static std::string_view Of(ConfigId id) { return id == ConfigId::TrophyRoadRewards ? "2" : "1"; }
};

}  // namespace Quillory
