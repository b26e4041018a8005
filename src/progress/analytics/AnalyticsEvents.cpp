#include "progress/analytics/AnalyticsEvents.h"

#include "progress/analytics/InhouseAnalytics.h"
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

namespace {
constexpr int32_t kCatCards = 2004;
}  // namespace

void AnalyticsEvents::AddCommonParameters(Json& event) {
    int32_t level = 0, trophies = 0, cats = 0, season = 0;
    int64_t cards = 0;
    bool passActive = false;
    if (auto* leveling = ProgressSlotRegistry::GetAs<LevelingSlot>(ProgressSlotId::Leveling)) level = leveling->Level();
    if (auto* trophy = ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy)) {
        if (auto entry = trophy->GetTrophies(*ItemParams::Create(TrophySlot::kPlayerTrophies))) {
            trophies = entry->Count();
        }
    }
    if (auto* items = ProgressSlotRegistry::GetAs<ItemsSlot>(ProgressSlotId::Items)) {
        for (const auto& item : items->AllItems()) {
            if (item->ItemType() == ItemType::Cat) ++cats;
            if (item->Id() == kCatCards) cards += item->Count();
        }
    }
    if (auto* pass = ProgressSlotRegistry::GetAs<BattlePassSlot>(ProgressSlotId::BattlePass)) {
        season = pass->CurrentSeason();
        passActive = pass->IsActive();
    }
    event["game_mode"] = "";
    event["level"] = level;
    event["trophies"] = trophies;
    event["cats"] = cats;
    event["cards"] = cards;
    event["bp_season"] = season;
    event["bp_active"] = passActive ? 1 : 0;
}

void AnalyticsEvents::SendCurrencyObtained(int32_t amount, int32_t balance, const std::string& currency,
                                           const std::string& source) {
    InhouseAnalytics::Instance().Send(
        kCurrencyObtained,
        Json{{"amount", amount}, {"balance", balance}, {"currency", currency}, {"source", source}});
}

void AnalyticsEvents::SendCurrencySpent(int32_t amount, int32_t balance, const std::string& currency,
                                        const std::string& reason) {
    InhouseAnalytics::Instance().Send(
        kCurrencySpent,
        Json{{"amount", amount}, {"balance", balance}, {"currency", currency}, {"reason", reason}});
}

void AnalyticsEvents::SendItemObtained(const std::shared_ptr<InventoryItem>& item,
                                       const ItemParamsPtr& sourceItem, ItemObtainSource source) {
    if (!item) return;
    const bool isCat = dynamic_cast<const CatItem*>(item.get()) != nullptr;
    InhouseAnalytics::Instance().Send(kItemObtained,
                                      Json{{"cat_id", isCat ? item->Id() : 0},
                                           {"item_id", item->Id()},
                                           {"source_count", sourceItem ? sourceItem->Count() : 0},
                                           {"rarity", item->RarityName()},
                                           {"item_name", item->Name()},
                                           {"item_type", EnumText::Name(item->Type())},
                                           {"source", EnumText::Name(source)},
                                           {"source_name", sourceItem ? sourceItem->Name() : ""}});
}

void AnalyticsEvents::SendChestObtained(int32_t chestId, const ItemParamsPtr& sourceItem,
                                        const std::string& source, const std::string& productId) {
    int32_t count = sourceItem ? sourceItem->Count() : 0;
    std::string name = sourceItem ? sourceItem->Name() : "";
    if (!productId.empty()) {
        // The store's price of the product is not known here.
        count = 0;
        name = "Real";
    }
    InhouseAnalytics::Instance().Send(
        kChestObtained,
        Json{{"chest_id", chestId}, {"source_count", count}, {"source_name", name}, {"source", source}});
}

void AnalyticsEvents::SendCatCardsObtained(int32_t catId, int32_t cards, const std::string& rarity,
                                           int32_t level, int32_t rank, bool fromDistribution,
                                           const std::string& catName, const std::string& role,
                                           const std::string& source) {
    InhouseAnalytics::Instance().Send(kCatCardsObtained, Json{{"cat_id", catId},
                                                              {"cards", cards},
                                                              {"rarity", rarity},
                                                              {"level", level},
                                                              {"rank", rank},
                                                              {"distribution", fromDistribution ? 1 : 0},
                                                              {"cat_name", catName},
                                                              {"role", role},
                                                              {"source", source}});
}

void AnalyticsEvents::SendEvent10(int32_t number, const std::string& text1, const std::string& text2) {
    InhouseAnalytics::Instance().Send(kEvent10, Json{{"ip1", number}, {"sp1", text1}, {"sp2", text2}});
}

void AnalyticsEvents::SendMatchStarted(const std::string& modeText) {
    InhouseAnalytics::Instance().Send(kMatchStart, Json{{"sp2", modeText}});
}

void AnalyticsEvents::SendMatchDuration(int32_t seconds, int32_t averagePing, int32_t averageFrameRate) {
    InhouseAnalytics::Instance().Send(kMatchEnd, Json{{"ip1", seconds}, {"ip5", averagePing}, {"ip6", averageFrameRate}});
}

}  // namespace Quillory::Analytics
