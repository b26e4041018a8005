/*
 * Checks how offer records take the numbered lobby positions that a config document names. The
 * fixture delivers a document with two positions, initialises one controller and counts its change
 * events. The test then places records one after another and reads the whole assignment back
 * through Describe(), so each expected string depends on what the earlier Place calls left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../progress/InventoryFixture.h"
#include "economy/shop/OffersLobbySlotsController.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/Resources.h"
#include "progress/items/OfferProduct.h"

using namespace Quillory;
using Engine::Json;

namespace {

class LobbySlots : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        // Delivered before Init, so the controller starts with "chest" as position 1 and "gems" as
        // position 2.
        const Json doc{{"parameters", {{"chest", {{"num", 1}}}, {"gems", {{"num", 2}}}}}};
        const Json payload{{"ShopOffersLobbySlotsConfig_v_1", {{"val", doc.dump()}, {"hash", "l"}}}};
        ConfigSystem::Instance().OnConfigInfo(&payload);
        slots.Init();
        slots.SlotsChanged.Add([this] { ++changes; }).Detach();
    }
    static std::shared_ptr<ShopOfferRecord> Record(const std::string& id, const std::string& slot) {
        OfferDefinition definition;
        definition.lobbySlotID = slot;
        ShopOffer::Products products{std::make_shared<ItemProduct>("gems_10", ProductType::Item, ItemParams::Create(2001, 10))};
        return std::make_shared<ShopOfferRecord>(std::make_shared<ShopOffer>(
            OfferType::Calendary, id, definition, products, ItemParams::Create(1001, 50), "", OfferLifetime::TemporaryOffer));
    }
    OffersLobbySlotsController slots;
    int changes = 0;
};

}  // namespace

TEST_F(LobbySlots, FirstComeFirstServedUntilBought) {
    auto first = Record("a", "chest"), second = Record("b", "chest"), other = Record("c", "gems"), none = Record("d", "");
    slots.Place(first);
    slots.Place(second);
    slots.Place(other);
    slots.Place(none);
    EXPECT_EQ(slots.Describe(), " [1 a] [2 c]");
    // Only first and other change the assignment: second finds "chest" taken, and none names no
    // slot.
    EXPECT_EQ(changes, 2);
    first->done = true;
    slots.Place(first);  // a bought record frees its position
    EXPECT_EQ(slots.Describe(), " [2 c]");
    slots.Place(second);
    EXPECT_EQ(slots.Describe(), " [1 b] [2 c]");
    second->offer.reset();  // no longer valid
    slots.Place(second);
    EXPECT_EQ(slots.Describe(), " [2 c]");
    // Three more changes after the first two: a leaves, b enters, b leaves, so 2 + 3 = 5.
    EXPECT_EQ(changes, 5);
}
