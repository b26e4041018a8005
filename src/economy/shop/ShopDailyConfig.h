/*
 * Holds the settings from which the daily shop draws its gift, offers and cards, with defaults for
 * a few of them. The weighted entries and first gifts name definitions in offers, while card drops
 * and bonuses set how many cards a cat gets. OnDeserialized must run after loading and before any
 * draw, since the entry ids and the total weight come from it.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/catalog/OfferDefinition.h"
#include "progress/data/ConfigTable.h"
#include "progress/data/CountRangeEntry.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// One weighted daily offer or gift; its id is its key in the document.
struct DailyOfferEntry {
    std::string id;
    // Weight relative to the other entries of the same map, not a percentage.
    int32_t chance = 0;

    static const DataSystem::MemberTable<DailyOfferEntry>& Members() {
        static const auto table = DataSystem::MemberTable<DailyOfferEntry>()
                                      .Add("id", &DailyOfferEntry::id)
                                      .Add("chance", &DailyOfferEntry::chance);
        return table;
    }
};

// The daily shop: character-card offers, weighted daily offers and gifts, and their definitions.
struct ShopDailyConfig {
    // Places shared by daily offers and cards: with 5 places and 2 offers, up to 3 cards are
    // shown.
    int32_t cardsSlots = 5;
    // Upper limit on card draws; those beyond the places top up cards already made.
    int32_t cardsSelectionsCount = 10;
    // Price of one card; the controller multiplies it by the card count.
    ItemParamsPtr cardPrice = ItemParams::Create(2001, 10);
    tsl::ordered_map<std::string, CountRangeEntry> cardsDrop;
    tsl::ordered_map<int32_t, int32_t> cardsBonuses;
    tsl::ordered_map<std::string, DailyOfferEntry> dailyOffers;
    tsl::ordered_map<std::string, DailyOfferEntry> dailyGifts;
    tsl::ordered_map<std::string, tsl::ordered_map<int32_t, int32_t>> giftsBonuses;
    tsl::ordered_map<int32_t, std::string> firstGifts;
    tsl::ordered_map<std::string, OfferDefinition> offers;
    // Derived after each load.
    int32_t totalCardsDropWeight = 0;

    // Entries take their keys as ids; the card-drop weights are summed.
    void OnDeserialized() {
        // Iterators of tsl::ordered_map give const access to the entry, so the change goes through
        // value().
        for (auto it = dailyGifts.begin(); it != dailyGifts.end(); ++it) it.value().id = it->first;
        for (auto it = dailyOffers.begin(); it != dailyOffers.end(); ++it) it.value().id = it->first;
        // Summed in 64 bits and then capped: weights of 2000000000 and 500000000 would overflow
        // int32_t, and give 2147483647 here.
        int64_t total = 0;
        for (const auto& [id, drop] : cardsDrop) total += drop.chance;
        totalCardsDropWeight = static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
    }

    static const DataSystem::MemberTable<ShopDailyConfig>& Members() {
        static const auto table = DataSystem::MemberTable<ShopDailyConfig>()
                                      .Add("cardsSlots", &ShopDailyConfig::cardsSlots)
                                      .Add("cardsSelectionsCount", &ShopDailyConfig::cardsSelectionsCount)
                                      .Add("cardPrice", &ShopDailyConfig::cardPrice)
                                      .Add("cardsDrop", &ShopDailyConfig::cardsDrop)
                                      .Add("cardsBonuses", &ShopDailyConfig::cardsBonuses)
                                      .Add("dailyOffers", &ShopDailyConfig::dailyOffers)
                                      .Add("dailyGifts", &ShopDailyConfig::dailyGifts)
                                      .Add("giftsBonuses", &ShopDailyConfig::giftsBonuses)
                                      .Add("firstGifts", &ShopDailyConfig::firstGifts)
                                      .Add("offers", &ShopDailyConfig::offers);
        return table;
    }
};

}  // namespace Quillory
