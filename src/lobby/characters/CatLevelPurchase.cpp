/*
 * Buys one level for a character by exchanging its cards and the player's coins for a level item,
 * with player experience added where possible. The checks and the exchange run between
 * BeginChanges and EndChanges, and the experience is deferred and shown only after a successful
 * exchange. Each failure returns the Result as first created.
 */
#include "lobby/characters/CatLevelPurchase.h"

#include <vector>

#include "core/settings/Defs.h"
#include "lobby/characters/CharactersLinks.h"
#include "platform/engine/Debug.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::Lobby {

namespace {
// Owner 0 is used for coins and experience, the character's id for its cards and level.
ItemParamsPtr Ref(int32_t id, int32_t count, int32_t owner) {
    auto p = ItemParams::Create(id, count);
    p->SetOwner(owner);
    return p;
}
}  // namespace

CatLevelPurchase::Result CatLevelPurchase::Buy(const std::shared_ptr<CatItem>& cat, Engine::Transform* parent,
                                               Engine::Transform* start) {
    Result result;
    const auto leveling = ItemEnvironment::Current().CharactersLeveling();
    if (!cat || !leveling) return result;
    // The row belongs to the level being left, so its costs and reward apply to the step from
    // level 4 to 5 when the character is at 4.
    const CatLevelRow& row = leveling->levels.Get(cat->Level());
    auto experience = Ref(kExperience, row.expReward, 0);
    auto& sync = ProgressSyncManager::Instance();
    auto& inv = InventoryManager::Instance();
    // Must be matched by one EndChanges on each path below, which is why the success branch closes
    // it before its own return.
    sync.BeginChanges(ProgressOperation::BuyCatLevel);
    auto cards = Ref(kCards, row.cardsToUpgrade, cat->Id());
    auto coins = Ref(kCoins, row.coinsToUpgrade, 0);
    auto level = Ref(kLevel, 1, cat->Id());
    if (cat->Level() < cat->MaxLevel() && inv.HasEnough(cards) && inv.HasEnough(coins) && inv.CanObtainFor(level)) {
        std::vector<ItemParamsPtr> gains{level};
        const auto experienceItem = experience->Item();
        // Experience is optional and does not block the purchase. A reward of 0 leaves the level
        // as the only gain and reports 0 experience; a reward of 20 that can be added joins the
        // same exchange.
        const bool withExperience = row.expReward > 0 && inv.CanObtainFor(experience) && experienceItem && experienceItem->CanAdd();
        if (withExperience) gains.push_back(experience);
        else if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Can't obtain player exp");
        if (inv.Exchange(gains, {cards, coins}, ItemObtainSource::CatUpgrade, ItemSpendReason::CatUpgrade)) {
            result.bought = true;
            // Read again after the exchange, while the costs still come from the row picked before
            // it.
            result.level = cat->Level();
            result.cards = row.cardsToUpgrade;
            result.coins = row.coinsToUpgrade;
            result.experience = withExperience ? row.expReward : 0;
            Analytics::AnalyticsEvents::SendEvent20(Analytics::InhouseAnalytics::Instance(), cat->Id(), result.level,
                                                    result.cards, result.coins, result.experience, cat->Name(),
                                                    cat->Role());
            sync.EndChanges();
            if (withExperience) {
                DeferredItemsChangingManager::Instance().Defer(experience);
                if (const auto& show = CharactersLinks::Current().showObtained) show({experience}, parent, start);
            }
            return result;
        }
    }
    sync.EndChanges();
    return result;
}

}  // namespace Quillory::Lobby
