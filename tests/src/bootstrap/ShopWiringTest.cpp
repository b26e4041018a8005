/*
 * Checks that the composition root connects the shop: loading the first scene must bring up the
 * store, the product catalogue and the offers, and the transaction cover must follow the purchase
 * event. A last test feeds store settings from files, including broken ones.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "economy/shop/InAppBlocker.h"
#include "economy/shop/InAppController.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/ResourcesOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/services/StorePurchase.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

}  // namespace

// The start-up launches the store, fills the catalogue and starts the offers with the shipped documents.
TEST(ShopWiring, TheStartUpStartsTheStoreAndTheOffers) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate(Bootstrap::FirstSceneName(tw.world())));
    // The start-up is spread over frames, so the world is stepped until the offers have started,
    // for 240 steps at most.
    ASSERT_TRUE(tw.StepUntil([] { return Quillory::ShopOffersManager::ControllersStarted(); }, 240));
    ASSERT_NE(Quillory::InAppController::Instance(), nullptr);
    EXPECT_TRUE(Quillory::InAppController::Instance()->IsInitialized());
    EXPECT_TRUE(Quillory::InAppProductCatalog::Instance().IsLoaded());
    // The counts and the price below are tied to the shipped documents, so a change to the
    // products or offers there has to be matched here.
    EXPECT_EQ(Quillory::InAppProductCatalog::Instance().AllProducts().size(), 26u);
    const auto offers = Quillory::ShopOffersManager::Resources()->Offers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->offer->Price()->ToSaveString(), "8001:119");
    EXPECT_EQ(Quillory::ShopOffersManager::ResourceOffers("coins").size(), 1u);
}

// The first scene's transaction cover stays across the scene loads and covers the screen while a
// store transaction runs.
TEST(ShopWiring, TheTransactionCoverLivesFromTheFirstSceneOn) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate(Bootstrap::FirstSceneName(tw.world())));
    // Waiting for the second scene first proves the point of the test: the cover is looked up only
    // after the scene that brought it has been replaced.
    ASSERT_TRUE(tw.StepUntil([&] { return tw.world().Scenes().GetActiveScene().name == "AuthorizationScene"; }, 240));
    auto* blocker = Quillory::InAppBlocker::Instance();
    ASSERT_NE(blocker, nullptr);
    ASSERT_TRUE(blocker->container && blocker->transactionLabel);
    EXPECT_FALSE(blocker->container->activeSelf());
    // The event is raised by hand, so no purchase is needed, and the cover must react inside the
    // call because no step follows. activeInHierarchy also requires its parents to be active,
    // which activeSelf would not show.
    Quillory::InAppController::S().OnPurchaseProcessStateChangedUI.Raise(true);
    EXPECT_TRUE(blocker->container->activeInHierarchy());
    EXPECT_FALSE(blocker->transactionLabel->text().empty());
    Quillory::InAppController::S().OnPurchaseProcessStateChangedUI.Raise(false);
    EXPECT_FALSE(blocker->container->activeSelf());
}

TEST(ShopWiring, StoreSettings) {
    Testing::TempDir dir;
    Testing::TestWorld tw;
    // Two proper values and one of the wrong type in the same file: the string must be passed over
    // without spoiling the other two.
    dir.Write("store.json", R"({"failLaunch": true, "leavePending": true, "refusePurchases": "yes"})");
    Bootstrap::ConfigureStorePurchase(dir / "store.json");
    auto& store = Services::StorePurchase::Current();
    EXPECT_TRUE(store.failLaunch);
    EXPECT_TRUE(store.leavePending);
    EXPECT_FALSE(store.refusePurchases);  // not a boolean
    dir.Write("bad.json", "[1");
    Bootstrap::ConfigureStorePurchase(dir / "bad.json");
    EXPECT_TRUE(tw.HasLineContaining("store settings are not a JSON object"));
    // A file that does not exist has to be tolerated; an exception escaping from here would fail
    // the test.
    Bootstrap::ConfigureStorePurchase(dir / "missing.json");
}
