/*
 * Turns game happenings into analytics events made of a numeric id and named slots. The Send
 * methods gather their values in catalogue order and hand them to the common Send, which pairs
 * them with slot names, fills a pooled dictionary and passes it to the analytics object. Game
 * state comes from hooks kept in the current world's statics and from the progress slots; an unset
 * hook is replaced by a fallback value. AddCommonParameters is separate from this path and writes
 * the player's general state into a payload supplied by its caller.
 */
#include "progress/analytics/AnalyticsEvents.h"

#include <cmath>
#include <limits>

#include "core/collections/CountingObjectPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEventCatalog.h"
#include "progress/analytics/InhouseEventFields.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemIds.h"
#include "progress/data/EnumText.h"
#include "progress/items/CatItem.h"
#include "progress/items/InventoryItem.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/LevelingSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"

namespace Quillory::Analytics {

using Engine::Json;
using F = InhouseEventFields;

namespace {

// Plain integer copies of the enum ids, so they compare directly with what Id() returns.
constexpr int32_t kCoins = static_cast<int32_t>(ItemIds::CurrencyId::Coins);
constexpr int32_t kGems = static_cast<int32_t>(ItemIds::CurrencyId::Gems);
constexpr int32_t kDoublers = static_cast<int32_t>(ItemIds::CurrencyId::TokenDoublers);
constexpr int32_t kQuestTokens = static_cast<int32_t>(ItemIds::CurrencyId::QuestTokens);
constexpr int32_t kReal = static_cast<int32_t>(ItemIds::CurrencyId::Real);
constexpr int32_t kCatCard = static_cast<int32_t>(ItemIds::CardId::CatCard);
constexpr int32_t kPassItem = static_cast<int32_t>(ItemIds::BattlePassId::BattlePass);

using Pool = Core::DictionaryPool<std::string, Json>;

// Fits a measured float into an int32 slot. 2.5 gives 2, 3.5 gives 4, 3e9 gives 2147483647, and
// NaN or an infinity gives 0. The clamp must come before the cast, because casting a double
// outside the int32 range is undefined behaviour.
int32_t Rounded(float value) {
    const double r = std::nearbyint(static_cast<double>(value));  // halves to even
    if (!std::isfinite(r)) return 0;
    return static_cast<int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A null text stays null, so the slot is dropped when sent.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// Item name of a reward for the chest key map and the reward summaries.
std::string NameOf(const ItemParamsPtr& item) { return item ? item->Name() : std::string(); }

// Fallback for an unset passSeason hook. A season number of 0 or less means no season. Premium is
// true once some inventory entry with the pass id has a positive count; without an items slot it
// stays false.
std::optional<AnalyticsEvents::PassSeason> SlotSeason() {
    auto* pass = ProgressSlotRegistry::GetAs<BattlePassSlot>(ProgressSlotId::BattlePass);
    if (!pass || pass->CurrentSeason() <= 0) return std::nullopt;
    bool premium = false;
    if (auto* items = ProgressSlotRegistry::GetAs<ItemsSlot>(ProgressSlotId::Items)) {
        for (const auto& item : items->AllItems()) {
            if (item && item->Id() == kPassItem && item->Count() > 0) premium = true;
        }
    }
    return AnalyticsEvents::PassSeason{pass->CurrentSeason(), premium};
}

}  // namespace

// Sums in 64 bits so that large stacks can't overflow, then clamps: 2,000,000,000 + 1,000,000,000
// gives 2147483647, and a negative sum gives 0. SendOffersCreated and SendShopVisit treat 0 as an
// offer with nothing to report.
int32_t AnalyticsEvents::Offer::TotalCount() const {
    int64_t total = 0;
    for (const auto& item : items) {
        if (item) total += item->Count();
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
}

// The hooks belong to the current world, so they have to be set again after a change of world. Any
// of them may be empty, which is why callers test a hook before invoking it.
AnalyticsEvents::Hooks& AnalyticsEvents::GetHooks() { return Engine::World::Current().Statics<AnalyticsEvents>().hooks; }

// The caller owns the dictionary until it hands it back through ReturnParameters.
std::unique_ptr<AnalyticsEvents::Parameters> AnalyticsEvents::RentParameters(int32_t capacity) {
    return Pool::Instance().Rent(capacity);
}

void AnalyticsEvents::ReturnParameters(std::unique_ptr<Parameters> parameters) {
    Pool::Instance().Return(std::move(parameters));
}

// The common exit for the events here. Values are matched to slot names purely by position, so
// their number must equal the catalogue entry's SlotCount; two values for event 41, which has one
// slot, are logged and dropped. The count check can't notice two swapped values, so a change of
// order in the catalogue must be repeated in the matching Send method.
void AnalyticsEvents::Send(InhouseAnalytics& a, int32_t eventId, std::initializer_list<Json> values) {
    // Callers that read hooks or build maps test this earlier too, since their arguments are
    // evaluated before this line is reached.
    if (!a.IsEnabled()) return;
    const auto* spec = AnalyticsEventCatalog::Find(eventId);
    if (!spec || spec->SlotCount() != values.size()) {
        Engine::Debug::LogError("[AnalyticsEvents] event " + std::to_string(eventId) + " is not in the catalogue with " +
                                std::to_string(values.size()) + " slots; not sent");
        return;
    }
    auto p = RentParameters(static_cast<int32_t>(values.size()));
    size_t slot = 0;
    for (const auto& value : values) (*p)[std::string(spec->slots[slot++])] = value;
    a.Send(eventId, *p);
    // Returned only after the send has finished with it; the moved-from pointer must not be used
    // afterwards.
    ReturnParameters(std::move(p));
}

// Writes the seven shared keys into the payload, overwriting earlier values under the same names.
// A missing leveling, trophy or items slot leaves its numbers at 0, so the keys are present in any
// case.
void AnalyticsEvents::AddCommonParameters(Json& payload) {
    const auto& hooks = GetHooks();
    int32_t level = 0, trophies = 0, owned = 0;
    int64_t levels = 0;
    if (auto* leveling = ProgressSlotRegistry::GetAs<LevelingSlot>(ProgressSlotId::Leveling)) level = leveling->Level();
    if (auto* trophy = ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy)) {
        if (auto entry = trophy->GetTrophies(*ItemParams::Create(TrophySlot::kPlayerTrophies))) {
            trophies = entry->Count();
        }
    }
    if (auto* items = ProgressSlotRegistry::GetAs<ItemsSlot>(ProgressSlotId::Items)) {
        for (const auto& item : items->AllItems()) {
            if (!item || item->ItemType() != ItemType::Cat) continue;
            ++owned;
            const auto cat = std::dynamic_pointer_cast<CatItem>(item->Item());
            // A cat counts as at least level 1, even if its item is no CatItem. Owned cats at
            // levels 4, 2 and 0 in a catalogue of 20 add up to 7, giving "3/20" for ct and "7/200"
            // for cp.
            levels += std::max(1, cat ? cat->Level() : 1);
        }
    }
    const size_t catalogue = ItemCatalog::Instance().GetIdsByType(ItemType::Cat).size();
    const auto season = hooks.passSeason ? hooks.passSeason() : SlotSeason();
    payload["pg"] = hooks.cohortName ? hooks.cohortName() : std::string("Common");
    payload["pl"] = level;
    payload["t"] = trophies;
    payload["ct"] = std::to_string(owned) + "/" + std::to_string(catalogue);
    payload["cp"] = std::to_string(levels) + "/" + std::to_string(catalogue * 10);
    payload["bp_st"] = season && season->premium ? 1 : 0;
    payload["bp_s"] = season ? season->number : 0;
}

// Joins name, rank and level, each in quotes, with ampersands: a cat named Tom with rank 0 and
// level 7 gives "Tom"&"1"&"7". Without a selected cat the name is empty and both numbers are 1.
std::string AnalyticsEvents::CatText() {
    const auto& hooks = GetHooks();
    const auto cat = hooks.selectedCat ? hooks.selectedCat() : nullptr;
    const std::string name = cat ? cat->Name() : std::string();
    const int32_t rank = std::max(1, cat ? cat->Rank() : 1);
    const int32_t level = std::max(1, cat ? cat->Level() : 1);
    return Quoted(name) + "&" + Quoted(std::to_string(rank)) + "&" + Quoted(std::to_string(level));
}

// Same quoted form as CatText, with the two strings of the mode selection; an unset hook gives two
// empty pairs of quotes.
std::string AnalyticsEvents::ModeText() {
    const auto& hooks = GetHooks();
    const auto selection = hooks.modeSelection ? hooks.modeSelection() : std::pair<std::string, std::string>{};
    return "\"" + selection.first + "\"&\"" + selection.second + "\"";
}

// The number has two meanings. For a Real price with a store product it is the product's index
// from the hook, or -1 if the hook is unset. Otherwise it is the price count, and 0 if the offer
// has no price.
int32_t AnalyticsEvents::PriceValue(const Offer& offer) {
    if (!offer.price) return 0;
    if (offer.price->Id() == kReal && !offer.storeProductId.empty()) {
        const auto& hooks = GetHooks();
        return hooks.productIndex ? hooks.productIndex(offer.storeProductId) : -1;
    }
    return offer.price->Count();
}

// Keyed by item name, so stacks of the same item add up: 5 and 10 of one name become 15. Starting
// from an object makes an offer without items yield {} and not null.
Json AnalyticsEvents::ContentsMap(const Offer& offer) {
    Json contents = Json::object();
    for (const auto& item : offer.items) {
        if (!item) continue;
        const std::string name = item->Name();
        contents[name] = contents.value(name, 0) + item->Count();
    }
    return contents;
}

// These strings are sent as slot values, so changing one changes the reported data. An unknown
// kind gives an empty string, not null.
const char* AnalyticsEvents::OfferKindName(int32_t kind) {
    switch (kind) {
        case 0: return "Constant";
        case 1: return "Daily";
        case 2: return "TemporaryOffer";
        case 3: return "ConstantOffer";
        default: return "";
    }
}

// The third value is 1 when the offer has no store product. The currency slot falls back to "Real"
// when the hook is unset, returns nothing or returns an empty string.
void AnalyticsEvents::SendOfferPurchase(InhouseAnalytics& a, const Offer& offer, int32_t stage) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    const auto currency = hooks.productCurrency ? hooks.productCurrency(offer.storeProductId) : std::nullopt;
    Send(a, kOfferPurchase,
         {PriceValue(offer), hooks.hasStorePurchases && hooks.hasStorePurchases() ? 1 : 0,
          offer.storeProductId.empty() ? 1 : 0, stage, offer.storeProductId,
          currency && !currency->empty() ? *currency : std::string("Real"), OfferKindName(offer.kind), offer.id,
          ContentsMap(offer)});
}

void AnalyticsEvents::SendCurrencyObtained(InhouseAnalytics& a, int32_t count, int32_t balance,
                                           const std::string& currency, const std::string& source) {
    Send(a, kCurrencyObtained, {count, balance, currency, source});
}

void AnalyticsEvents::SendCurrencySpent(InhouseAnalytics& a, int32_t count, int32_t balance,
                                        const std::string& currency, const std::string& reason) {
    Send(a, kCurrencySpent, {count, balance, currency, reason});
}

// Clan membership counts only inside a party, so partyInClan without inParty is sent as 0. The
// fifth value is the participants left after removing bots: 10 participants with 4 bots give 6.
void AnalyticsEvents::SendMatchStart(InhouseAnalytics& a, const MatchStart& match) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    const auto cat = hooks.selectedCat ? hooks.selectedCat() : nullptr;
    Send(a, kMatchStart,
         {cat ? cat->Id() : 0, match.inParty ? 1 : 0, match.inParty && match.partyInClan ? 1 : 0, match.bots,
          match.participants - match.bots, match.searchSeconds, CatText(), ModeText()});
}

// Ping and fps are -1 when there are no match counters, which keeps "not measured" apart from a
// real 0. Rewards that are not a JSON object, null included, are replaced by {}.
void AnalyticsEvents::SendMatchReward(InhouseAnalytics& a, int32_t result, int32_t duration, int32_t place,
                                      const Json& rewards) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    const auto counters = hooks.matchCounters ? hooks.matchCounters() : std::nullopt;
    Send(a, kMatchReward,
         {result, duration, place, counters ? Rounded(counters->averagePing) : -1,
          counters ? Rounded(counters->averageFps) : -1, CatText(), ModeText(),
          rewards.is_object() ? rewards : Json::object(),
          hooks.inBattleSnapshot ? hooks.inBattleSnapshot() : Json::object()});
}

// Uses the same -1 convention as SendMatchReward but its own order: minimum fps, maximum ping,
// average ping, average fps.
void AnalyticsEvents::SendMatchEnd(InhouseAnalytics& a, int32_t duration) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    const auto counters = hooks.matchCounters ? hooks.matchCounters() : std::nullopt;
    const auto cat = hooks.selectedCat ? hooks.selectedCat() : nullptr;
    Send(a, kMatchEnd,
         {duration, cat ? cat->Id() : 0, counters ? Rounded(counters->minFps) : -1,
          counters ? Rounded(counters->maxPing) : -1, counters ? Rounded(counters->averagePing) : -1,
          counters ? Rounded(counters->averageFps) : -1, CatText(), ModeText()});
}

// Null and empty texts differ here: a null one drops its slot, while an empty string is sent as a
// value.
void AnalyticsEvents::SendEvent10(InhouseAnalytics& a, int32_t number, const std::optional<std::string>& text1,
                                  const std::optional<std::string>& text2) {
    Send(a, kFunnel, {number, TextOrNull(text1), TextOrNull(text2)});
}

// Reports a step under the number of the match after those already played. With matchesPlayed 2,
// the format "match_{0}" becomes "match_3".
void AnalyticsEvents::SendFunnelStep(InhouseAnalytics& a, const std::string& format, int32_t matchesPlayed,
                                     bool always) {
    if (!a.IsEnabled()) return;
    // Widened before adding 1, so the largest int32 doesn't overflow.
    const int64_t n = static_cast<int64_t>(matchesPlayed) + 1;
    // Match number kFunnelMatches itself is still sent; later ones need the always flag.
    if (!always && n > kFunnelMatches) return;
    std::string text = format;
    // Replaces the first placeholder only; a format without one is sent unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    SendEvent10(a, 0, text, std::string());
}

void AnalyticsEvents::SendTutorialStep(InhouseAnalytics& a, int32_t stepIndex, const std::string& analyticsName,
                                       const std::string& tutorial) {
    if (analyticsName.empty()) return;
    SendEvent10(a, stepIndex, analyticsName, tutorial);
}

// An offer whose items total 0 is not reported. The second value is a pair of flags: 1 for a lobby
// banner, 2 for a lobby slot, so an offer with both sends 3.
void AnalyticsEvents::SendOffersCreated(InhouseAnalytics& a, const Offer& offer, double durationSeconds) {
    if (!a.IsEnabled() || offer.TotalCount() == 0) return;
    Send(a, kOffersCreated,
         {PriceValue(offer), (offer.lobbyBannerId.empty() ? 0 : 1) | (offer.lobbySlotId.empty() ? 0 : 2),
          Rounded(static_cast<float>(durationSeconds)), offer.id, OfferKindName(offer.kind), NameOf(offer.price),
          ContentsMap(offer)});
}

// Reports a shop visit with an optional map of the offers, keyed by offer id. No offers at all
// leave the map null, whereas a list whose offers are all skipped below still sends {}.
void AnalyticsEvents::SendShopVisit(InhouseAnalytics& a, int32_t kind, int32_t offerKind, int32_t seconds,
                                    const std::optional<std::string>& offerId,
                                    const std::optional<std::string>& fromTag, const std::vector<Offer>& offers) {
    if (!a.IsEnabled()) return;
    Json listed;  // null without offers: the slot is left out
    if (!offers.empty()) {
        listed = Json::object();
        for (const auto& offer : offers) {
            // The price is dereferenced further down and the id becomes the key, so an offer
            // lacking either can't be listed.
            if (offer.TotalCount() == 0 || !offer.price || offer.id.empty()) continue;
            // A repeated id is only logged; the assignment below then replaces the earlier offer's
            // entry.
            if (listed.contains(offer.id)) Engine::Debug::LogError("Duplicated offer name in analytics");
            Json contents = Json::array();
            for (const auto& item : offer.items) {
                if (item) contents.push_back(item->ToSaveString());
            }
            listed[offer.id] = Json{{"price", offer.price->Count()},
                                    {"currency", offer.price->Name()},
                                    {"contents", std::move(contents)}};
        }
    }
    // The offer's kind and id only for an offer click (kind 1).
    Send(a, kShopVisit,
         {kind, kind == 1 ? Json(offerKind) : Json(), seconds, kind == 1 ? TextOrNull(offerId) : Json(),
          TextOrNull(fromTag), std::move(listed)});
}

void AnalyticsEvents::SendOfferBuyAttempt(InhouseAnalytics& a, const Offer& offer) {
    if (!a.IsEnabled()) return;
    Send(a, kOfferBuyAttempt, {PriceValue(offer), offer.kind, NameOf(offer.price), offer.id, ContentsMap(offer)});
}

void AnalyticsEvents::SendDailyGiftItem(InhouseAnalytics& a, int32_t count, int32_t questTokens,
                                        const std::string& type, const std::string& name) {
    Send(a, kDailyGiftItem, {count, questTokens, type, name});
}

// A product id takes precedence over the price item: the amount becomes the product's index, or -1
// without the hook, and the currency becomes "Real". Otherwise count and name come from the price,
// or 0 and an empty name if it is null.
void AnalyticsEvents::SendChestObtained(InhouseAnalytics& a, int32_t chestId, const ItemParamsPtr& price,
                                        const std::string& source, const std::string& productId) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    int32_t paid = price ? price->Count() : 0;
    if (!productId.empty()) paid = hooks.productIndex ? hooks.productIndex(productId) : -1;
    Send(a, kChestObtained, {chestId, paid, source, !productId.empty() ? std::string("Real") : NameOf(price)});
}

// Adds up the rewards by kind and also builds a map from key to count. If a chest holds several
// cats or abilities, the cat and ability slots keep the last one, while the map has them all.
// Without a cat that slot is dropped; without an ability an empty string is sent.
void AnalyticsEvents::SendChestOpened(InhouseAnalytics& a, int32_t chestId, int32_t playerLevel,
                                      const Rewards& rewards) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    int64_t coins = 0, cards = 0, gems = 0, doublers = 0;
    std::optional<std::string> cat;
    std::string ability;
    Json keys = Json::object();
    for (const auto& reward : rewards) {
        if (!reward) continue;
        std::string key = reward->Name();
        switch (reward->ItemType()) {
            case ItemType::Currency:
                if (reward->Id() == kCoins) coins += reward->Count();
                if (reward->Id() == kGems) gems += reward->Count();
                if (reward->Id() == kDoublers) doublers += reward->Count();
                break;
            case ItemType::Cat:
                cat = key;
                break;
            case ItemType::CatCard:
                if (reward->Id() == kCatCard) {
                    // Cards are keyed by their cat, so 5 and 3 cards of a cat named Tom give
                    // "Tom_card": 8. If the owner is unknown or not a cat, the card's own name
                    // gets the suffix.
                    const auto owner = ItemCatalog::Instance().GetItemKey(reward->Owner());
                    key = (owner && owner->Type == ItemType::Cat ? owner->Name : key) + "_card";
                }
                cards += reward->Count();
                break;
            case ItemType::Ability:
                key = hooks.abilityId ? hooks.abilityId(reward->Id()) : key;
                ability = key;
                break;
            default:
                break;
        }
        // Two rewards under one key add up.
        keys[key] = keys.value(key, int64_t{0}) + reward->Count();
    }
    // The sums run in 64 bits and are cut to the int32 range only here, so intermediate totals
    // can't overflow.
    const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    Send(a, kChestOpened,
         {chestId, playerLevel, clamp(coins), clamp(cards), clamp(gems), clamp(doublers), TextOrNull(cat), ability,
          std::move(keys)});
}

// For a cat the item id goes out twice, in the first and second slots, and its rarity in the
// fourth; any other item sends 0 in the first and fourth.
void AnalyticsEvents::SendItemObtained(InhouseAnalytics& a, const std::shared_ptr<InventoryItem>& item,
                                       const ItemParamsPtr& price, ItemObtainSource source) {
    if (!a.IsEnabled() || !item) return;
    const bool isCat = dynamic_cast<const CatItem*>(item.get()) != nullptr;
    Send(a, kItemObtained,
         {isCat ? item->Id() : 0, item->Id(), price ? price->Count() : 0,
          isCat ? static_cast<int32_t>(item->Rarity()) : 0, item->Name(), EnumText::Name(item->Type()),
          EnumText::Name(source), NameOf(price)});
}

// A catId of -1 stands for no known cat: the -1 itself is sent, but rarity, level and rank are
// forced to 0 whatever the caller passed.
void AnalyticsEvents::SendCatCardsObtained(InhouseAnalytics& a, int32_t catId, int32_t cards, int32_t rarity,
                                           int32_t level, int32_t rank, bool fromDistribution,
                                           const std::string& catTextId, const std::string& role,
                                           const std::string& source) {
    const bool known = catId != -1;
    Send(a, kCatCardsObtained,
         {catId, cards, known ? rarity : 0, known ? level : 0, known ? rank : 0, fromDistribution ? 1 : 0, catTextId,
          role, source});
}

void AnalyticsEvents::SendEvent20(InhouseAnalytics& a, int32_t catId, int32_t level, int32_t cards, int32_t coins,
                                  int32_t experience, const std::string& catTextId, const std::string& role) {
    Send(a, kCatUpgraded, {catId, level, cards, coins, experience, catTextId, role});
}

void AnalyticsEvents::SendCatRankUp(InhouseAnalytics& a, int32_t catId, int32_t rank, const std::string& catTextId,
                                    const std::string& role) {
    Send(a, kCatRankUp, {catId, rank, catTextId, role});
}

void AnalyticsEvents::SendLevelUp(InhouseAnalytics& a, int32_t gems, int32_t cards, int32_t level) {
    Send(a, kLevelUp, {gems, cards, level});
}

// The trophy count is read from the slot at the moment of sending, so the call's place relative to
// a trophy change affects the value. It is 0 without a slot or entry, and the season days are -1
// without the hook.
void AnalyticsEvents::SendTrophyRoadReward(InhouseAnalytics& a, int32_t count, const std::string& itemName,
                                           int32_t mark, bool seasonal) {
    if (!a.IsEnabled()) return;
    const auto& hooks = GetHooks();
    int32_t trophies = 0;
    if (auto* trophy = ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy)) {
        if (auto entry = trophy->GetTrophies(*ItemParams::Create(TrophySlot::kPlayerTrophies))) trophies = entry->Count();
    }
    Send(a, kTrophyRoadReward,
         {trophies, hooks.trophyRoadSeasonDays ? hooks.trophyRoadSeasonDays() : -1, count, itemName,
          std::to_string(mark), seasonal ? "Seasonal" : "Constant"});
}

namespace {

// ip4: QuestTokens; ip5: every other item; sp4: the last currency, statistic or cat-card name.
struct RewardSummary {
    int32_t questTokens = 0;
    int32_t others = 0;
    std::string name;
};

// 50 QuestTokens, 100 Coins and 5 cat cards, in that order, give 50, 105 and the card's name.
RewardSummary Summarise(const AnalyticsEvents::Rewards& rewards) {
    int64_t quest = 0, other = 0;
    std::string name;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (reward->Id() == kQuestTokens) {
            quest += reward->Count();
            // Skips the rest so that quest tokens enter neither the other sum nor the name.
            continue;
        }
        other += reward->Count();
        const auto type = reward->ItemType();
        if (type == ItemType::Currency || type == ItemType::Stats || type == ItemType::CatCard) name = reward->Name();
    }
    return {static_cast<int32_t>(std::clamp<int64_t>(quest, INT32_MIN, INT32_MAX)),
            static_cast<int32_t>(std::clamp<int64_t>(other, INT32_MIN, INT32_MAX)), name};
}

}  // namespace

// The argument order differs from the sent order: the three summary values go between seasonNumber
// and needed, as the catalogue entry requires.
void AnalyticsEvents::SendItemsEvent(InhouseAnalytics& a, int32_t taskId, int32_t complexity, int32_t seasonNumber,
                                     int32_t needed, const std::string& type, const std::string& seasonName,
                                     const Rewards& rewards) {
    if (!a.IsEnabled()) return;
    const auto summary = Summarise(rewards);
    Send(a, kTaskIssued,
         {taskId, complexity, seasonNumber, summary.questTokens, summary.others, summary.name, needed, type,
          seasonName});
}

// Sends the same reward summary as SendItemsEvent, but has no needed value, so type follows the
// summary directly.
void AnalyticsEvents::SendBattlePassTaskEvent(InhouseAnalytics& a, int32_t taskId, int32_t complexity,
                                              int32_t seasonNumber, const Rewards& rewards, const std::string& type,
                                              const std::string& seasonName) {
    if (!a.IsEnabled()) return;
    const auto summary = Summarise(rewards);
    Send(a, kTaskChanged,
         {taskId, complexity, seasonNumber, summary.questTokens, summary.others, summary.name, type, seasonName});
}

void AnalyticsEvents::SendTaskProgress(InhouseAnalytics& a, int32_t taskId, int32_t complexity, int32_t price,
                                       int32_t questTokens, int32_t coins, int32_t progress) {
    Send(a, kTaskRefreshed, {taskId, complexity, price, questTokens, coins, progress});
}

void AnalyticsEvents::SendBattlePassLevelUp(InhouseAnalytics& a, bool premium, int32_t level, int32_t season,
                                            int32_t tokens, int32_t freeCount, int32_t paidCount,
                                            const std::string& seasonName, const std::string& freeItem,
                                            const std::string& paidItem) {
    Send(a, kBattlePassLevelUp,
         {premium ? 1 : 0, level, season, tokens, freeCount, paidCount, seasonName, freeItem, paidItem});
}

void AnalyticsEvents::SendBattlePassBought(InhouseAnalytics& a, int32_t price, int32_t level, int32_t season,
                                           const std::string& seasonName) {
    Send(a, kBattlePassBought, {price, level, season, seasonName});
}

void AnalyticsEvents::SendEvent31(InhouseAnalytics& a, const std::string& playerId, const std::string& action) {
    Send(a, kFriendAction, {playerId, action});
}

// The action text decides which fields are sent, by exact comparison. "ask to join" sends zeros
// and empty strings besides the action; "clan join" and "clan leave" blank only memberId; other
// actions send everything as given.
void AnalyticsEvents::SendEvent32(InhouseAnalytics& a, int32_t members, int32_t trophies, const std::string& action,
                                  const std::string& role, const std::string& memberId, const std::string& leader) {
    if (!a.IsEnabled()) return;
    const bool ask = action == "ask to join";
    const bool joinOrLeave = action == "clan join" || action == "clan leave";
    Send(a, kClanAction,
         {ask ? 0 : members, ask ? 0 : trophies, action, ask ? std::string() : role,
          ask || joinOrLeave ? std::string() : memberId, ask ? std::string() : leader});
}

void AnalyticsEvents::SendMatchSearchStopped(InhouseAnalytics& a, int32_t seconds) {
    if (!a.IsEnabled()) return;
    Send(a, kSearchStopped, {seconds, CatText(), ModeText()});
}

// The names are wrapped in an object, so two modes A and B give {"m":["A","B"]}. A missing list
// gives {"m":[]}, the same as an empty one.
void AnalyticsEvents::SendModeChosen(InhouseAnalytics& a, int32_t slot, const std::string& modeName,
                                     const std::optional<std::vector<std::string>>& modeNames) {
    if (!a.IsEnabled()) return;
    Json names = Json::array();
    if (modeNames) {
        for (const auto& name : *modeNames) names.push_back(name);
    }
    Send(a, kModeChosen, {slot, modeName, Json{{"m", std::move(names)}}});
}

// Sends only the first tutorial of the list; a null or empty list sends no event, which also keeps
// front() valid.
void AnalyticsEvents::SendEvent40(InhouseAnalytics& a, int32_t count, int32_t kind,
                                  const std::vector<std::string>* tutorials) {
    if (!a.IsEnabled() || !tutorials || tutorials->empty()) return;
    Send(a, kTutorialHint, {count, kind, tutorials->front()});
}

void AnalyticsEvents::SendBadConnection(InhouseAnalytics& a, int32_t level) {
    Send(a, kBadConnection, {level});
}

void AnalyticsEvents::SendWindowTime(InhouseAnalytics&, int32_t, const std::string&, const std::string&) {}

}  // namespace Quillory::Analytics
