/*
 * Gives a newly obtained cat its first rank and level, and raises the rank when trophies arrive.
 * It listens to the inventory's ItemObtained event from SingletonAwake until OnDestroy, and
 * answers by obtaining further items through the same inventory.
 */
#include "economy/rewards/NewCatObtainerController.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory {

namespace {
constexpr int32_t kCatRank = 2003;
constexpr int32_t kCatLevel = 6003;
constexpr int32_t kCatTrophies = 7003;

// The owner ties the item to one cat: a new cat's rank and level carry that cat's id.
ItemParamsPtr Owned(int32_t id, int32_t count, int32_t owner) {
    auto item = ItemParams::Create(id, count);
    item->SetOwner(owner);
    return item;
}
}  // namespace

void NewCatObtainerController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NewCatObtainerController>("NewCatObtainerController");
}

void NewCatObtainerController::SingletonAwake() {
    token_ = InventoryManager::Instance().ItemObtained.Add(&NewCatObtainerController::OnItemObtained).Detach();
}

void NewCatObtainerController::OnDestroy() {
    // Zero means not subscribed; clearing the token afterwards keeps a second call from removing
    // it twice.
    if (token_) InventoryManager::Instance().ItemObtained.Remove(token_);
    token_ = 0;
}

void NewCatObtainerController::OnItemObtained(const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& obtained) {
    if (!obtained) return;
    if (obtained->ItemType() == ItemType::Cat) GrantNewCatItems(obtained->Id());
    if (obtained->Id() == kCatTrophies) {
        const int32_t rise = RankRise();
        // RankRise can be zero or negative, and neither may be granted as an item count.
        if (rise > 0) {
            InventoryManager::Instance().Obtain(Owned(kCatRank, rise, obtained->Owner()), nullptr,
                                                ItemObtainSource::CatRankUp);
        }
    }
}

void NewCatObtainerController::GrantNewCatItems(int32_t catId) {
    auto& inventory = InventoryManager::Instance();
    inventory.Obtain(Owned(kCatRank, 1, catId), nullptr, ItemObtainSource::NewCat);
    inventory.Obtain(Owned(kCatLevel, 1, catId), nullptr, ItemObtainSource::NewCat);
}

int32_t NewCatObtainerController::RankRise() {
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    const auto ranks = ItemEnvironment::Current().CharactersRanks();
    if (!cat || !ranks) return 0;
    const int32_t current = cat->Rank();
    const int32_t trophies = cat->Trophies();
    int32_t next = current;
    for (const auto& [rank, value] : ranks->ranks.parameters) {
        // Stops at the first rank whose value exceeds the trophies, or at maxRank. With values 10,
        // 20 and 30 for ranks 1 to 3, 12 trophies give rank 2, a rise of 1 from rank 1.
        if (rank != ranks->maxRank && value <= trophies) continue;
        next = rank;
        break;
    }
    return next - current;
}

}  // namespace Quillory
