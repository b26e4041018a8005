/*
 * Loads the AnalyticsDemo scene in an offline client, calls its two button handlers directly and
 * reads back what the Firebase, Flurry and AppsFlyer service objects recorded. The demo sends
 * through a composite of its own, so the shared AnalyticsIds composite has to stay empty
 * throughout.
 */
#include <gtest/gtest.h>

#include "analytics/outside/AnalyticsDemo.h"
#include "analytics/outside/AnalyticsIds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/AppsFlyerSdk.h"
#include "platform/services/FirebaseSdk.h"
#include "platform/services/FlurrySdk.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Analytics::AnalyticsDemo;

TEST(AnalyticsDemoScene, ItsButtonsSendTheSampleEventsThroughEachAdapterOfItsOwnComposite) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene("AnalyticsDemo"));
    client.test().Step(3);
    auto* demo = client.world().FindObjectOfType<AnalyticsDemo>();
    ASSERT_NE(demo, nullptr);
    // Logged before any button is pressed. Flurry's list holds exactly the four sample events
    // later on, so this early one was not recorded.
    EXPECT_TRUE(client.test().HasLine("[FlurryAdapter.LogEventUnchecked] eventId: eventBeforeInitialization, IsInitialized: False"));
    EXPECT_EQ(demo->Composite().Count(), 4u);
    EXPECT_EQ(Quillory::Analytics::AnalyticsIds::Instance().Count(), 0u);  // the game's composite stays apart

    demo->OnLogEventButton();
    const std::vector<std::string> names{"eventWithNoParameters", "eventWithEmptyParameters", "eventWithOneParameter", "eventWithTwoParameters"};
    for (const auto* events : {&Services::FirebaseSdk::Current().events, &Services::FlurrySdk::Current().events,
                               &Services::AppsFlyerSdk::Current().events}) {
        // Fatal on purpose, because the loop and the parameter check below index up to element 3.
        ASSERT_EQ(events->size(), 4u);
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ((*events)[i].name, names[i]);
        EXPECT_EQ((*events)[3].parameters.size(), 2u);
    }
    EXPECT_TRUE(client.test().HasLine("[DebugAdapter.LogEventUnchecked] eventWithNoParameters"));
    EXPECT_EQ(Services::FlurrySdk::Current().userId, AnalyticsDemo::UserId);

    demo->OnLogErrorButton();
    const auto& errors = Services::FlurrySdk::Current().errors;
    // One error for each sample, with the parameterless one first and the two-parameter one last.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].id, "errorWithNoParameters");
    EXPECT_EQ(errors[3].parameters.size(), 2u);
    EXPECT_EQ(errors[3].errorClass, "AnalyticsDemo");
}

}  // namespace
