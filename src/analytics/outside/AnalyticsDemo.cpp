/*
 * Drives the analytics adapters from a developer component. Awake logs an event through Flurry
 * before anything here has been built, Start builds the adapters and adds them to the component's
 * own composite, and the two buttons send samples with no list, an empty list, one parameter and
 * two. Events go through the composite, while errors and session ids use Flurry directly.
 */
#include "analytics/outside/AnalyticsDemo.h"

#include "analytics/outside/AppsFlyerAdapter.h"
#include "analytics/outside/DebugAdapter.h"
#include "analytics/outside/FirebaseAdapter.h"
#include "analytics/outside/FlurryAdapter.h"
#include "core/platform/AppShutdown.h"
#include "core/platform/StorePlatform.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "platform/ui/Input.h"

namespace Quillory::Analytics {

namespace {

bool MobilePlatform() {
    const int32_t code = Core::StorePlatform::TargetPlatform;
    return code == Core::StorePlatform::IPhonePlatformCode || code == Core::StorePlatform::AndroidPlatformCode;
}

}  // namespace

void AnalyticsDemo::Register(Engine::ComponentRegistry& registry) { registry.Register<AnalyticsDemo>("AnalyticsDemo"); }

std::string AnalyticsDemo::AppsFlyerAppId() { return MobilePlatform() ? "com.corvane.infrastructure" : ""; }

std::string AnalyticsDemo::FlurryApiKey() {
    if (Core::StorePlatform::TargetPlatform == Core::StorePlatform::IPhonePlatformCode) return "FlurryApiKeyIos______";
    if (Core::StorePlatform::TargetPlatform == Core::StorePlatform::AndroidPlatformCode) return "FlurryApiKeyAndroid_";
    return "";
}

std::string AnalyticsDemo::AppsFlyerDevKey() { return "AppsFlyerDevKeyPlaceholder"; }

CompositeAnalyticsAdapter& AnalyticsDemo::Composite() {
    // Created on first use, so a button pressed before Start meets an empty composite rather than
    // a null pointer.
    if (!composite_) composite_ = std::make_unique<CompositeAnalyticsAdapter>();
    return *composite_;
}

void AnalyticsDemo::Awake() {
    Engine::Debug::Log("[AnalyticsDemo.Awake]");
    // Awake comes before Start, so this event reaches the Flurry instance before
    // BuildAndSetInstance has run here.
    FlurryAdapter::Instance()->LogEvent(std::string("eventBeforeInitialization"));
}

// The steps share no guard, unlike AnalyticsController's: a throwing build ends Start and the
// later adapters are not added.
void AnalyticsDemo::Start() {
    auto& composite = Composite();
    Engine::Debug::Log("[AnalyticsDemo.Start] Initializing DebugAdapter...");
    composite.Add(DebugAdapter::Instance());
    Engine::Debug::Log("[AnalyticsDemo.Start] Initializing FirebaseAdapter...");
    FirebaseAdapter::Builder firebase;
    firebase.BuildAndSetInstance();
    composite.Add(FirebaseAdapter::Instance());
    Engine::Debug::Log("[AnalyticsDemo.Start] Initializing FlurryAdapter...");
    FlurryAdapter::Builder flurry;
    flurry.WithCrashReporting(true).WithLogEnabled(false).WithLogLevel(FlurryAdapter::LogLevelWarn);
    flurry.BuildAndSetInstance(FlurryApiKey());
    // Flurry's id is set on the finished instance, so it must follow the build; AppsFlyer takes
    // its id through the builder beforehand.
    FlurryAdapter::Instance()->SetUserId(UserId);
    composite.Add(FlurryAdapter::Instance());
    Engine::Debug::Log("[AnalyticsDemo.Start] Initializing AppsFlyerAdapter...");
    AppsFlyerAdapter::Builder appsFlyer;
    appsFlyer.SetCustomerUserId(UserId);
    appsFlyer.BuildAndSetInstance(AppsFlyerDevKey(), AppsFlyerAppId());
    composite.Add(AppsFlyerAdapter::Instance());
    Engine::Debug::Log("[AnalyticsDemo.Start] All adapters are initialized.");
}

void AnalyticsDemo::Update() {
    // Acts on the key's release, so holding Escape does not quit until it is let go.
    if (Gui::Input::Of(*world()).GetKeyUp(Gui::KeyCode::Escape)) ZAZozidur::AppShutdown::Quit();
}

void AnalyticsDemo::OnLogEventButton() {
    Engine::Debug::Log("[AnalyticsDemo.OnLogEventButton] SessionId: " + FlurryAdapter::Instance()->GetSessionId());
    auto& composite = Composite();
    composite.LogEvent(std::string("eventWithNoParameters"));
    AnalyticsParameters parameters;
    // An empty list is still a list: its pointer is not null, which makes this a different case
    // from missing parameters.
    composite.LogEvent(std::string("eventWithEmptyParameters"), &parameters);
    const auto now = Engine::DateTime::UtcNow();
    parameters.emplace_back("UtcNow", now.ToString("u"));
    composite.LogEvent(std::string("eventWithOneParameter"), &parameters);
    // Milliseconds become whole seconds, 1700000000123 giving 1700000000; the same list keeps
    // growing, so this event carries UtcNow too.
    parameters.emplace_back("unixTimeSeconds", std::to_string(Engine::WallClock::NowUnixMs() / 1000));
    composite.LogEvent(std::string("eventWithTwoParameters"), &parameters);
}

void AnalyticsDemo::OnLogErrorButton() {
    auto flurry = FlurryAdapter::Instance();
    Engine::Debug::Log("[AnalyticsDemo.OnLogErrorButton] SessionId: " + flurry->GetSessionId());
    const std::string message = "Test error", errorClass = "AnalyticsDemo", caller = "OnLogErrorButton";
    flurry->LogError(std::string("errorWithNoParameters"), message, errorClass, caller);
    AnalyticsParameters parameters;
    // The list starts empty and gains an entry before each of the last two calls, so the four
    // errors differ only in id and parameters.
    flurry->LogError(std::string("errorWithEmptyParameters"), message, errorClass, &parameters, caller);
    parameters.emplace_back("UtcNow", Engine::DateTime::UtcNow().ToString("u"));
    flurry->LogError(std::string("errorWithOneParameter"), message, errorClass, &parameters, caller);
    parameters.emplace_back("unixTimeSeconds", std::to_string(Engine::WallClock::NowUnixMs() / 1000));
    flurry->LogError(std::string("errorWithTwoParameters"), message, errorClass, &parameters, caller);
}

}  // namespace Quillory::Analytics
