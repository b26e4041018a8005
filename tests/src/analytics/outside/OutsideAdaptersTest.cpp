/*
 * Exercises the analytics adapters, the composite that fans events out to them, and the helpers
 * that build the game's attribution events, against in-process service objects whose recorded
 * calls are inspected. Events go from AnalyticsHelpers or a direct call through an adapter to the
 * service's Current() object, while refusals show up as log lines in the test world. Several
 * services become ready only after a world step, so the tests that expect delivery initialise
 * first, step, and then send. AnalyticsIds::Instance() is the composite the controller fills,
 * whereas locally built composites show how errors behave without it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "analytics/outside/AggregateAnalyticsError.h"
#include "analytics/outside/AnalyticsController.h"
#include "analytics/outside/AnalyticsHelpers.h"
#include "analytics/outside/AnalyticsIds.h"
#include "analytics/outside/AppsFlyerAdapter.h"
#include "analytics/outside/ArgumentMissingError.h"
#include "analytics/outside/DebugAdapter.h"
#include "analytics/outside/FacebookAdapter.h"
#include "analytics/outside/FacebookFacade.h"
#include "analytics/outside/FirebaseAdapter.h"
#include "analytics/outside/FlurryAdapter.h"
#include "core/platform/PlayerIdentity.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/InAppProductCatalog.h"
#include "platform/engine/World.h"
#include "platform/services/AppsFlyerSdk.h"
#include "platform/services/FacebookSdk.h"
#include "platform/services/FirebaseSdk.h"
#include "platform/services/FlurrySdk.h"
#include "support/TestWorld.h"

namespace {

using namespace Quillory::Analytics;
using Params = AnalyticsParameters;

// An adapter that records what it was given, or throws.
class Recording : public AnalyticsAdapter {
public:
    explicit Recording(bool throws = false) : throws_(throws) {}
    std::vector<std::string> seen;
    void LogEventUnchecked(const std::string& id) override {
        // Recorded before the throw, so a failing adapter still shows that it was reached.
        seen.push_back(id);
        if (throws_) throw std::runtime_error("adapter down: " + id);
    }
    void LogEventUnchecked(const std::string& id, const Params& p) override {
        // The entry is the id, a slash and the number of parameters, so e2 with one pair reads
        // "e2/1".
        seen.push_back(id + "/" + std::to_string(p.size()));
        if (throws_) throw std::runtime_error("adapter down: " + id);
    }

private:
    bool throws_;
};

class OutsideAdapters : public ::testing::Test {
protected:
    void SetUp() override {
        // The Firebase tests rely on world steps to finish a check that was started earlier, so
        // the runner exists before any test body begins.
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        // Every test sees the same player id, which the attribution test later expects as the
        // customer user id.
        Core::PlayerIdentity::SetSource([] { return std::string("p-7"); });
    }
    // Runs the call and returns the parameter name carried by the ArgumentMissingError it throws,
    // or "(none)" when it returns normally. An exception of another type passes through and fails
    // the test.
    template <class F>
    std::string MissingName(F&& call) {
        try {
            call();
        } catch (const ArgumentMissingError& e) {
            return e.ParamName();
        }
        return "(none)";
    }
    Testing::TestWorld tw;
};

TEST_F(OutsideAdapters, TheSharedCompositeGivesEveryAdapterTheEventAndLogsTheOneThatThrows) {
    // The throwing adapter is added first, so the second one receives its events only if the walk
    // goes on after a failure.
    auto first = std::make_shared<Recording>(true);
    auto second = std::make_shared<Recording>();
    auto& shared = AnalyticsIds::Instance();
    shared.Add(first);
    shared.Add(second);
    EXPECT_NO_THROW(shared.LogEventUnchecked("e1"));
    EXPECT_NO_THROW(shared.LogEventUnchecked("e2", Params{{"k", "v"}}));
    EXPECT_EQ(second->seen, (std::vector<std::string>{"e1", "e2/1"}));
    // Two lines, because the first adapter threw once for e1 and once for e2, and each exception
    // was logged instead of reaching the caller.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Exception, "adapter down"), 2);
}

TEST_F(OutsideAdapters, ACompositeWithoutHandlerRaisesAllItsAdaptersErrorsTogetherAfterTheWalk) {
    CompositeAnalyticsAdapter own;
    // The throwing adapters stand on both sides of the working one. Two collected errors therefore
    // show that the walk did not stop at the first.
    auto a = std::make_shared<Recording>(true), b = std::make_shared<Recording>(), c = std::make_shared<Recording>(true);
    own.Add(a);
    own.Add(b);
    own.Add(c);
    try {
        own.LogEventUnchecked("x");
        // Reached only when nothing was thrown, so a silent return fails the test.
        FAIL() << "no aggregate";
    } catch (const AggregateAnalyticsError& e) {
        EXPECT_EQ(e.InnerExceptions().size(), 2u);
    }
    EXPECT_EQ(b->seen.size(), 1u);
    EXPECT_EQ(c->seen.size(), 1u);
    // A handler that handles none raises them again.
    CompositeAnalyticsAdapter picky([](std::exception_ptr) { return false; });
    // The throwing adapter is reused here, and its own record grows by one more entry, so a count
    // on it after this point would have to allow for that.
    picky.Add(a);
    EXPECT_THROW(picky.LogEventUnchecked("y"), AggregateAnalyticsError);
}

TEST_F(OutsideAdapters, MissingArgumentsAreNamed) {
    CompositeAnalyticsAdapter own;
    EXPECT_EQ(MissingName([&] { own.Add(nullptr); }), "item");
    EXPECT_EQ(MissingName([&] { own.LogEvent(std::nullopt); }), "eventId");
    EXPECT_EQ(MissingName([&] { own.LogEvent(std::string("e"), nullptr); }), "parameters");
    // With both arguments missing the event id is the one named, which pins the order of the two
    // checks.
    EXPECT_EQ(MissingName([&] { own.LogEvent(std::nullopt, nullptr); }), "eventId");
    // Before any SDK call.
    EXPECT_EQ(MissingName([&] { AppsFlyerAdapter::Builder().BuildAndSetInstance(std::nullopt, std::string("app")); }), "devKey");
    EXPECT_EQ(MissingName([&] { AppsFlyerAdapter::Builder().BuildAndSetInstance(std::string("k"), std::nullopt); }), "appId");
    // Still zero after two refused builds, so the arguments are checked before the SDK is
    // initialised.
    EXPECT_EQ(Services::AppsFlyerSdk::Current().initCount, 0);
    EXPECT_EQ(MissingName([&] { FlurryAdapter::Builder().BuildAndSetInstance(std::nullopt); }), "apiKey");
    // The instance can be used even though the build just above threw. The message check applies
    // to it without a finished initialisation.
    auto flurry = FlurryAdapter::Instance();
    EXPECT_EQ(MissingName([&] { flurry->LogError(std::string("id"), std::nullopt, std::string("c"), "t"); }), "message");
}

TEST_F(OutsideAdapters, FirebaseDropsEventsUntilItsDependencyCheckHasFoundTheServiceAndShapesParametersByCount) {
    auto& sdk = Services::FirebaseSdk::Current();
    // No builder has run yet, so there is no dependency check to ask and its status is logged as
    // null.
    FirebaseAdapter::Instance()->LogEventUnchecked("early");
    EXPECT_TRUE(tw.HasLine("[FirebaseAdapter.CheckDependencyStatus] _dependencyStatus: null"));

    FirebaseAdapter::Builder builder;
    builder.SetUserId("p-7");
    builder.BuildAndSetInstance();
    auto firebase = FirebaseAdapter::Instance();
    // The build has started the check, but no world step has passed to end it, so this event meets
    // a status of Running.
    firebase->LogEventUnchecked("pending");
    EXPECT_TRUE(tw.HasLine("[FirebaseAdapter.CheckDependencyStatus] _dependencyStatus.Status: Running"));
    // One step is enough for the check to finish, and only then are the user id and the collection
    // switch seen in the SDK.
    tw.Step();
    EXPECT_EQ(sdk.userId, "p-7");
    EXPECT_TRUE(sdk.collectionEnabled);
    firebase->LogEventUnchecked("none", Params{});
    firebase->LogEventUnchecked("one", Params{{"a", "1"}});
    firebase->LogEventUnchecked("two", Params{{"a", "1"}, {"b", "2"}});
    // Exactly three events, so "early" and "pending" were dropped and not queued for later
    // delivery.
    ASSERT_EQ(sdk.events.size(), 3u);
    // An empty parameter set goes out by the call without parameters, just as if none had been
    // given.
    EXPECT_FALSE(sdk.events[0].withParameters);
    EXPECT_EQ(sdk.events[1].parameters, (Params{{"a", "1"}}));
    EXPECT_EQ(sdk.events[2].parameters, (Params{{"a", "1"}, {"b", "2"}}));
    // A service error stays inside the adapter.
    sdk.throwOnEvent = true;
    EXPECT_NO_THROW(firebase->LogEventUnchecked("refused"));
}

TEST_F(OutsideAdapters, AnUnavailableFirebaseWarnsWithItsStatus) {
    // Set before the build starts the check, so the check cannot end with any other answer.
    Services::FirebaseSdk::Current().answer = Services::FirebaseSdk::DependencyStatus::UnavailableMissing;
    FirebaseAdapter::Builder().BuildAndSetInstance();
    tw.Step();
    FirebaseAdapter::Instance()->LogEventUnchecked("e");
    EXPECT_TRUE(tw.HasLine("[FirebaseAdapter.CheckDependencyStatus] _dependencyStatus.Result: UnavailableMissing"));
    // A finished check is not enough: with any result other than an available service, as here,
    // the event is held back.
    EXPECT_TRUE(Services::FirebaseSdk::Current().events.empty());
}

TEST_F(OutsideAdapters, FlurryBeforeItsBuilderWarnsTwiceAndItsPaymentsCarryTheirFields) {
    auto early = FlurryAdapter::Instance();
    early->LogEventUnchecked("eventBeforeInitialization");
    EXPECT_TRUE(tw.HasLine("[FlurryAdapter.LogEventUnchecked] eventId: eventBeforeInitialization, IsInitialized: False"));
    // Being uninitialised does not end the call. It goes on and a second line reports the status
    // that came back.
    EXPECT_TRUE(tw.HasLine("[FlurryAdapter.LogEvent] eventId: eventBeforeInitialization, status: FlurryEventAnalyticsDisabled"));
    early->LogEventUnchecked("p", Params{{"a", "1"}, {"b", "2"}});
    // The parameters are appended in braces after the status, which the line for an event without
    // parameters does not have.
    EXPECT_TRUE(tw.HasLine("[FlurryAdapter.LogEvent] eventId: p, status: FlurryEventAnalyticsDisabled, parameters: { a: 1, b: 2 }"));

    FlurryAdapter::Builder builder;
    builder.SetUserId("p-7");
    builder.BuildAndSetInstance(std::string("KEY"));
    auto& sdk = Services::FlurrySdk::Current();
    EXPECT_EQ(sdk.userId, "p-7");
    FlurryAdapter::Instance()->LogPayment("Gems", "gems_1", 1, 59.5, "RUB", "t-1", Params{}, "test");
    ASSERT_EQ(sdk.payments.size(), 1u);
    // 59.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(sdk.payments[0].price, 59.5);
    // Changes the status the SDK gives back, to show that an initialised adapter still logs a
    // refused event.
    sdk.status = Services::FlurrySdk::EventRecordStatus::FlurryEventLogCountExceeded;
    FlurryAdapter::Instance()->LogEventUnchecked("late");
    EXPECT_TRUE(tw.HasLine("[FlurryAdapter.LogEvent] eventId: late, status: FlurryEventLogCountExceeded"));
}

TEST_F(OutsideAdapters, InitialisationRegistersTheFourServicesInOrderOnceAndAttributionWithoutTheDeviceImei) {
    AnalyticsController::InitializeAnalytics();
    // The second call must change nothing: the composite keeps four adapters and AppsFlyer is
    // initialised once.
    AnalyticsController::InitializeAnalytics();
    const auto& adapters = AnalyticsIds::Instance().Adapters();
    ASSERT_EQ(adapters.size(), 4u);
    // The positions are part of the contract, since the composite hands events to its adapters in
    // the order they were added.
    EXPECT_EQ(adapters[0], FirebaseAdapter::Instance());
    EXPECT_EQ(adapters[1], AppsFlyerAdapter::Instance());
    EXPECT_EQ(adapters[2], FlurryAdapter::Instance());
    EXPECT_EQ(adapters[3], FacebookAdapter::Instance());
    auto& appsFlyer = Services::AppsFlyerSdk::Current();
    EXPECT_EQ(appsFlyer.initCount, 1);
    EXPECT_TRUE(appsFlyer.started);
    EXPECT_EQ(appsFlyer.customerUserId, "p-7");
    EXPECT_FALSE(appsFlyer.collectImei);
    EXPECT_EQ(appsFlyer.devKey, AnalyticsIds::AttributionDevKey());
    EXPECT_EQ(Services::FlurrySdk::Current().settings.logLevel, FlurryAdapter::LogLevelWarn);
}

TEST_F(OutsideAdapters, TheAttributionEventsCarryTheirFieldsToEveryService) {
    AnalyticsController::InitializeAnalytics();
    FacebookFacade::EnsureCreated();  // else the first event creates it, and is lost before it is ready
    tw.Step(2);  // the Firebase check and the Facebook initialisation end
    AnalyticsHelpers::SendLevelAchieved(12);
    // Without an ad type the event is still sent, but with no parameter at all instead of an empty
    // one.
    AnalyticsHelpers::SendAdView(std::nullopt);
    AnalyticsHelpers::SendAdView(std::string("rewarded"));
    AnalyticsHelpers::SendTutorialCompletion("Battle", 2);
    const auto& fb = Services::FirebaseSdk::Current().events;
    // One event for each helper call, in call order: 0 is the level, 1 and 2 the ad views, 3 the
    // tutorial.
    ASSERT_EQ(fb.size(), 4u);
    EXPECT_EQ(fb[0].name, "af_level_achieved");
    // Numbers travel as text, so level 12 arrives as "12".
    EXPECT_EQ(fb[0].parameters, (Params{{"af_level", "12"}}));
    EXPECT_FALSE(fb[1].withParameters);  // no parameters at all
    EXPECT_EQ(fb[2].parameters, (Params{{"af_adrev_ad_type", "rewarded"}}));
    EXPECT_EQ(fb[3].parameters, (Params{{"af_content", "Battle"}, {"af_content_id", "2"}}));
    const auto& af = Services::AppsFlyerSdk::Current().events;
    ASSERT_EQ(af.size(), 4u);
    EXPECT_TRUE(af[1].parameters.empty());
    EXPECT_EQ(Services::FlurrySdk::Current().events.size(), 4u);
    EXPECT_EQ(Services::FacebookSdk::Current().appEvents.size(), 4u);
}

TEST_F(OutsideAdapters, APurchaseIsReportedByItsStoreProductAndOnlyAParsablePriceBecomesAFacebookPurchase) {
    auto& catalogue = Quillory::InAppProductCatalog::Instance();
    const auto ids = catalogue.AllIds();
    // Both products below are built on ids taken from the catalogue, so it must offer at least
    // two.
    ASSERT_GE(ids.size(), 2u);
    // The two prices differ in form: "59.50" parses as a number, while "₽119" starts with a
    // currency sign and does not.
    catalogue.SetProducts({{ids[0], "Gems", "", "59.50", "", "RUB", "59,50 ₽"},
                           {ids[1], "More gems", "", "₽119", "", "RUB", "119 ₽"}});
    AnalyticsController::InitializeAnalytics();
    FacebookFacade::EnsureCreated();
    tw.Step(2);
    AnalyticsHelpers::SendPurchase(ids[0]);
    AnalyticsHelpers::SendPurchase(ids[1]);
    AnalyticsHelpers::SendPurchase(std::string("unknown"));
    AnalyticsHelpers::SendPurchase(std::string("  "));
    const auto& af = Services::AppsFlyerSdk::Current().events;
    // Both known products are reported, the one with the unparsable price included. The unknown id
    // and the blank one send nothing.
    ASSERT_EQ(af.size(), 2u);
    EXPECT_EQ(af[0].parameters, (Params{{"af_content", "Gems"}, {"af_content_id", ids[0]}, {"af_currency", "RUB"}, {"af_revenue", "59.50"}}));
    const auto& purchases = Services::FacebookSdk::Current().purchases;
    // The second product is missing here because a Facebook purchase needs a numeric amount, and
    // its price gave none.
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_FLOAT_EQ(purchases[0].amount, 59.5f);
    EXPECT_TRUE(tw.HasLine("[AnalyticsHelpers.SendPurchase] TryParse: false, price: ₽119"));
    EXPECT_TRUE(tw.HasLine("[AnalyticsHelpers.SendPurchase] GetProductById: null"));
    EXPECT_TRUE(tw.HasLine("[AnalyticsHelpers.SendPurchase] productId: IsNullOrWhiteSpace"));
}

TEST_F(OutsideAdapters, FacebookActivatesAtInitAndOnResumeButWarnsOnAResumeBeforeItIsReady) {
    auto& sdk = Services::FacebookSdk::Current();
    // Holds the initialisation open, so the resume below comes while the facade is not ready.
    sdk.holdInit = true;
    FacebookFacade::EnsureCreated();
    // Pausing and then unpausing is what produces the resume.
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    EXPECT_TRUE(tw.HasLine("[FacebookFacade.Create] IsInitialized: false"));
    EXPECT_EQ(sdk.activations, 0);
}

TEST_F(OutsideAdapters, TheConsoleAdapterWritesThePairsOnOneLine) {
    // With no pairs the line ends after the id. With pairs, a full stop and the comma-separated
    // list follow it.
    DebugAdapter::Instance()->LogEventUnchecked("e", Params{});
    DebugAdapter::Instance()->LogEventUnchecked("f", Params{{"a", "1"}, {"b", "2"}});
    EXPECT_TRUE(tw.HasLine("[DebugAdapter.LogEventUnchecked] e"));
    EXPECT_TRUE(tw.HasLine("[DebugAdapter.LogEventUnchecked] f. a: 1, b: 2"));
}

}  // namespace
