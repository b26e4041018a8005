/*
 * Checks how an obtained amount is divided into flying icons and how the visible item count
 * catches up as they land. The split is tested alone as a pure calculation. The other tests load
 * the real lobby, where coins are already in the inventory but deferred, so the visible count
 * hides them until the controller releases them. They end with the visible count equal to the
 * baseline plus the obtained amount, however the flight ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemsObtainingIndicaitionsPanel.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "lobby/LobbyController.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"
#include "ui/WindowsManager.h"

using namespace Quillory;

TEST(ItemsObtainingIndications, AnAmountIsSplitOverItsIcons) {
    struct Case {
        int32_t id, count, inIndication, maxIndications;
        int32_t per, full, rest, views;
    };
    // The amount per icon is rounded: 45 over 20 is 2.25 and gives 2, while 40 over 15 is 2.67 and
    // gives 3. What the full icons leave over goes into one more icon, so 45 needs 22 + 1 = 23
    // views, which is more than the setting of 20. The spread is therefore no hard limit on the
    // views.
    const Case cases[] = {
        {1001, 100, 1, 20, 5, 20, 0, 20},  // defaults: 20 icons of 5
        {1001, 7, 1, 20, 1, 7, 0, 7},
        {1001, 45, 1, 20, 2, 22, 1, 23},   // 22 of 2 and one of 1
        {4003, 40, 1, 20, 3, 13, 1, 14},   // experience: spread over 15
        {2001, 3, 5, 20, 5, 0, 3, 1},      // less than one icon carries: one icon with all of it
        {1001, 0, 1, 20, 0, 0, 0, 0},
        {1001, 10, 1, 0, 10, 1, 0, 1},     // a zero spread never divides by zero
    };
    for (const Case& c : cases) {
        ItemObtainingIndicationSettings s;
        s.itemsCountInIndication = c.inIndication;
        s.maxIndicationsCount = c.maxIndications;
        const auto split = ItemsObtainingIndicaitionsPanel::SplitFor(c.id, c.count, s);
        EXPECT_EQ(split.per, c.per) << c.id << " x" << c.count;
        EXPECT_EQ(split.full, c.full) << c.id << " x" << c.count;
        EXPECT_EQ(split.rest, c.rest) << c.id << " x" << c.count;
        EXPECT_EQ(split.views, c.views) << c.id << " x" << c.count;
    }
}

namespace {

// QUIL_SOURCE_DIR must be defined by the build, since the world is set up from the real assets
// below it.
const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The shipped lobby with its indication controller; 100 coins obtained and held back.
struct IndicationsScene : ::testing::Test {
    Testing::TestWorld tw;
    ItemsObtainingIndicationsController* controller = nullptr;
    int32_t before = 0;

    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        ASSERT_TRUE(Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        // Makes the progress count as fully synchronised, with no server behind the test.
        ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
        UI::WindowsManager::Init();
        MyPlayerInfo::SetPlayerId("p1");
        ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("Lobby"));
        // Gives the lobby some frames to set itself up before its controller is asked for.
        tw.Step(3);
        controller = ItemsObtainingIndicationsController::Instance();
        ASSERT_NE(controller, nullptr);
        // Taken before the coins arrive, so it is the baseline for the later checks.
        before = Visible(1001);
        ASSERT_TRUE(InventoryManager::Instance().Obtain(ItemParams::Create(1001, 100), nullptr, ItemObtainSource::Dev));
        // Obtaining puts the 100 coins into the inventory and deferring holds them back from the
        // visible count, which is why that count must still equal before.
        D().Defer(ItemParams::Create(1001, 100));
        ASSERT_EQ(Visible(1001), before);
    }
    static DeferredItemsChangingManager& D() { return DeferredItemsChangingManager::Instance(); }
    static int32_t Visible(int32_t id) { return D().GetVisibleCount(ItemParams::Create(id)); }
    Engine::Transform* Start() {
        return Lobby::LobbyController::Instance()->transform()->Find("LobbyUI/Header/ProfileButton");
    }
    // Counts the icons that have left, unlike FlyingCount, which also includes those still waiting
    // for their turn.
    int32_t Launched() {
        int32_t n = 0;
        for (auto* v : Lobby::LobbyController::Instance()->gameObject()->GetComponentsInChildren<ItemObtainingIndicationView>(true)) {
            if (v->IsLaunched()) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(IndicationsScene, IconsAreThrownApartAndTheCounterCatchesUpAsTheyLand) {
    // 100 coins split into 20 icons of 5. All 20 count as flying at once although a single one has
    // been launched.
    controller->Show(nullptr, {ItemParams::Create(1001, 100)}, Start());
    EXPECT_EQ(controller->FlyingCount(), 20);
    EXPECT_EQ(Launched(), 1);  // the first at once, the others 0.1 s apart
    // A flying icon shows the item's picture.
    const std::string coinIcon = InventoryManager::Instance().CreateItem(*ItemParams::Create(1001))->Icon();
    // An empty name could match a texture without a name and make the comparison below worthless.
    ASSERT_FALSE(coinIcon.empty());
    for (auto* v : Lobby::LobbyController::Instance()->gameObject()->GetComponentsInChildren<ItemObtainingIndicationView>(true)) {
        if (!v->IsLaunched()) continue;
        ASSERT_TRUE(v->itemTexture && v->itemTexture->mainTexture());
        EXPECT_EQ(v->itemTexture->mainTexture()->name, coinIcon);
    }
    // After a few frames more than one icon is out but not all. At 0.1 s apart the twentieth
    // leaves 1.9 s after the first.
    tw.Step(7);
    EXPECT_GE(Launched(), 2);
    EXPECT_LT(Launched(), 20);
    // Waits until the last icon has landed, for at most 900 steps, so a stuck icon fails the test
    // instead of hanging it.
    ASSERT_TRUE(tw.StepUntil([&] { return controller->FlyingCount() == 0; }, 900));
    EXPECT_EQ(Visible(1001), before + 100);
    EXPECT_EQ(D().GetDeferred(ItemParams::Create(1001)), 0);
}

TEST_F(IndicationsScene, LeavingTheWindowLandsEveryIconAtOnce) {
    controller->Show(nullptr, {ItemParams::Create(1001, 100)}, Start());
    tw.Step(3);
    // Icons must still be in the air here, otherwise leaving the window would prove nothing.
    ASSERT_GT(controller->FlyingCount(), 0);
    Lobby::LobbyController::Instance()->ShowShopSlide();  // the main slide's window leaves the front
    tw.Step(3);
    EXPECT_EQ(controller->FlyingCount(), 0);
    // Landing early loses nothing: the whole amount becomes visible although the icons did not
    // finish their flight.
    EXPECT_EQ(Visible(1001), before + 100);
    EXPECT_EQ(Launched(), 0);
}

TEST_F(IndicationsScene, AnItemWithoutAPointOrAnIconShowsAtOnce) {
    ASSERT_TRUE(InventoryManager::Instance().Obtain(ItemParams::Create(2001, 4), nullptr, ItemObtainSource::Dev));
    D().Defer(ItemParams::Create(2001, 4));
    // Read after deferring, so the four new items are not in this baseline.
    const int32_t gems = Visible(2001);
    Lobby::LobbyController::Instance()->ShowShopSlide();  // no window with points in front
    // The slide does not change at once, so the test waits for it before showing anything.
    ASSERT_TRUE(tw.StepUntil([] { return Lobby::LobbyController::Instance()->CurrentSlideType() == UI::SlideType::Shop; }));
    controller->Show(nullptr, {ItemParams::Create(2001, 4)}, Start());
    // No step lies between Show and these checks, so the amount is released within the call
    // itself.
    EXPECT_EQ(controller->FlyingCount(), 0);
    EXPECT_EQ(Visible(2001), gems + 4);
}
