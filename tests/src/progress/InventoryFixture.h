/*
 * Gives the inventory tests a small balance and a fixture that puts it to work. SetUp has a fixed
 * order: the progress world, the inventory's registration, the balance, then empty slots. After
 * that a test builds references with Ref, acts through Inv() and reads the outcome from the slots
 * and from the pending commands of the sync manager. The commands may stand alone or inside a
 * snapshot, and the id helpers hide that difference.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/IBalanceConfigs.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"

// Cats level 1 to 5 with 10, 20, 30 and 40 cards a level (100 cards from level 1 to the top).
class InventoryBalance : public Quillory::IBalanceConfigs {
  public:
    // The member initialisers below run before this body, so leveling already points to a config
    // here. Level 5 has no entry of its own, because cards are listed for the step up from a level
    // and nothing lies above the top.
    InventoryBalance() {
        leveling->maxLevel = 5;
        for (int32_t level = 1; level <= 4; ++level)
            leveling->levels.parameters[level].cardsToUpgrade = level * 10;
    }
    std::shared_ptr<Quillory::CharactersLevelingConfig> leveling =
        std::make_shared<Quillory::CharactersLevelingConfig>();
    std::shared_ptr<Quillory::CharactersRanksConfig> ranks =
        std::make_shared<Quillory::CharactersRanksConfig>();
    std::shared_ptr<Quillory::CharactersInfoConfig> info = std::make_shared<Quillory::CharactersInfoConfig>();
    std::shared_ptr<Quillory::PlayerLevelingBalance> player =
        std::make_shared<Quillory::PlayerLevelingBalance>();
    // Users get a read-only view of the same object that the public member holds, so a change a
    // test makes through the member is seen by them.
    std::shared_ptr<const Quillory::CharactersLevelingConfig> CharactersLeveling() override {
        return leveling;
    }
    std::shared_ptr<const Quillory::CharactersRanksConfig> CharactersRanks() override { return ranks; }
    std::shared_ptr<const Quillory::CharactersInfoConfig> CharactersInfo() override { return info; }
    std::shared_ptr<const Quillory::PlayerLevelingBalance> PlayerLeveling() override { return player; }
};

// The progress world with this world's inventory registered, empty slots and the balance above.
class InventoryFixture : public ProgressFixture {
  protected:
    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kGems = 2001;
    static constexpr int32_t kCat = 10002;  // Bomber
    static constexpr int32_t kCards = 2004;
    static constexpr int32_t kChest = 1006;

    void SetUp() override {
        ProgressFixture::SetUp();
        Quillory::InventoryManager::Register();
        // The environment keeps the address of a member of this fixture, so the balance is valid
        // only as long as the fixture is.
        Quillory::ItemEnvironment::Current().balance = &balance;
        Quillory::ProgressSlotRegistry::ClearAllSlots();
    }
    // Takes the address back before the balance member is destroyed.
    void TearDown() override { Quillory::ItemEnvironment::Current().balance = nullptr; }

    Quillory::InventoryManager& Inv() { return Quillory::InventoryManager::Instance(); }
    Quillory::ProgressSyncManager& M() { return Quillory::ProgressSyncManager::Instance(); }
    // Gives the live slot. Setting a balance here bypasses the inventory and sends no command,
    // which makes it the way to prepare holdings quietly.
    Quillory::CurrencySlot& Currency() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::CurrencySlot>(
            Quillory::ProgressSlotId::Currency);
    }
    Quillory::ItemsSlot& Items() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::ItemsSlot>(Quillory::ProgressSlotId::Items);
    }
    // Makes a new reference on each call, so an owner set on one does not reach another. Owner 0
    // is the player; the id of a cat makes that cat the owner.
    static Quillory::ItemParamsPtr Ref(int32_t id, int32_t count = 1, int32_t owner = 0) {
        auto p = Quillory::ItemParams::Create(id, count);
        p->SetOwner(owner);
        return p;
    }
    // The count of 1 is only there to form a reference. The id and the owner decide what is
    // counted.
    int32_t Count(int32_t id, int32_t owner = 0) { return Inv().GetCount(*Ref(id, 1, owner)); }
    // The command numbers of every message in the pending list, a snapshot's inner ones in place.
    std::vector<int32_t> SentIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : M().PendingCommands()) {
            const auto& m = *entry.message;
            // 63 is a snapshot, which holds its commands under "p" and "c". They are listed in its
            // place, so a batch and single messages read alike; the snapshot's own number is left
            // out.
            if (m["id"] == 63) {
                for (const auto& inner : m["p"]["c"]) ids.push_back(inner["id"].get<int32_t>());
            } else {
                ids.push_back(m["id"].get<int32_t>());
            }
        }
        return ids;
    }
    // Event ids of the analytics commands, in order.
    std::vector<int32_t> AnalyticsIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : M().PendingCommands()) {
            const auto& m = *entry.message;
            // A lone message is wrapped in an array of one so that the loop below can treat it
            // like the contents of a snapshot.
            const Engine::Json single = Engine::Json::array({m});
            for (const auto& c : m["id"] == 63 ? m["p"]["c"] : single) {
                if (c["id"] == 777) ids.push_back(c["p"]["eid"].get<int32_t>());
            }
        }
        return ids;
    }

    InventoryBalance balance;
};
