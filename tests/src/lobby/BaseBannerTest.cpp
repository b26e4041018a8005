/*
 * Checks that a banner reports the steps of its life to its handlers, and that a click on its
 * button reaches the Hide() of the derived class. ClosingBanner counts the call and passes it on
 * to BaseBanner, which switches the holder off and reports the hiding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/BaseBanner.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory;

namespace {

struct ClosingBanner : BaseBanner {
    int ownHides = 0;
    void Hide() override {
        ++ownHides;
        BaseBanner::Hide();
    }
};

TEST(BaseBannerTest, ItsLifeIsReportedAndTheButtonRunsABannersOwnHide) {
    Testing::TestWorld tw;
    Engine::GameObject* go = Engine::GameObject::Create("Banner");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder", go->transform());
    holder->SetActive(false);
    auto* banner = go->AddComponent<ClosingBanner>();
    banner->_holder = Engine::Ref<Engine::GameObject>(holder);
    std::vector<std::string> seen;
    auto note = [&seen, banner](const char* what) {
        // A report that passes some other banner is recorded as "other", so the list checks the
        // argument as well as the order.
        return [&seen, banner, what](BaseBanner* b) { seen.push_back(b == banner ? what : "other"); };
    };
    banner->AddShownHandler(note("shown")).Detach();
    banner->AddHiddenHandler(note("hidden")).Detach();
    banner->AddEnabledHandler(note("enabled")).Detach();
    banner->AddDisabledHandler(note("disabled")).Detach();
    banner->AddDestroyedHandler(note("destroyed")).Detach();

    banner->Show();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(banner->InvokeClick("U_Hide"));
    EXPECT_EQ(banner->ownHides, 1);
    EXPECT_FALSE(holder->activeSelf());
    banner->SetEnabled(false);
    banner->SetEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "hidden", "disabled", "enabled"}));
    // The handlers hold a reference to seen, which is declared after the world and so goes away
    // before it. Destroying the banner here lets its last report arrive while the list still
    // exists.
    tw.world().Destroy(go);
    tw.Step();
    ASSERT_FALSE(seen.empty());
    // Only the last report is compared, since destroying may raise others before it.
    EXPECT_EQ(seen.back(), "destroyed");
}

}  // namespace
