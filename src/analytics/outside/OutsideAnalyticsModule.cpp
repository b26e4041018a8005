/*
 * Connects the outside analytics services to the game at start-up. RegisterTypes makes the
 * component types known to the registry, while Wire hands boot steps and manager initialisers to
 * the loader and subscribes to game events, each of which is passed on to AnalyticsHelpers. Wire
 * ends by reading the optional settings file, whose values are written into the shared service
 * objects.
 */
#include "analytics/outside/OutsideAnalyticsModule.h"

#include <filesystem>
#include <fstream>

#include "analytics/outside/AnalyticsController.h"
#include "analytics/outside/AnalyticsDemo.h"
#include "analytics/outside/AnalyticsHelpers.h"
#include "analytics/outside/AppsFlyerTrackerCallbacks.h"
#include "analytics/outside/IDFAPermissionsPlugin.h"
#include "analytics/outside/RemotePushNotificationController.h"
#include "analytics/outside/UAds.h"
#include "core/scene/Loader.h"
#include "economy/shop/InAppController.h"
#include "net/AuthorizationManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AndroidDevice.h"
#include "platform/services/AppsFlyerSdk.h"
#include "platform/services/FirebaseSdk.h"
#include "platform/services/PushService.h"
#include "progress/player/MyPlayerInfo.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory::Analytics {

namespace {

// The stand-ins' settings of this data root, "platform/outside.json" (optional): the conversion
// data the attribution SDK delivers at start, the device's push token, and whether the Firebase
// check finds its dependencies.
void ConfigureStandIns(Engine::World& world) {
    auto& device = Services::AndroidDevice::Current();
    // The files directory sits in the client's data folder; a world without one has none.
    const auto& prefsFile = Engine::PlayerPrefs::Current().File();
    // Fills only an empty path, so a directory set earlier wins. With preferences at
    // "data/prefs.json" the result is "data/files".
    if (device.filesDir.empty() && !prefsFile.empty()) device.filesDir = (prefsFile.parent_path() / "files").string();
    const auto settings = world.resources().dataRoot() / "platform" / "outside.json";
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is treated like a
    // missing file and the services keep their present values.
    if (!std::filesystem::exists(settings, ec)) return;
    std::ifstream in(settings);
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next check turns into a logged error.
    const Engine::Json doc = Engine::JsonText::Parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("[OutsideAnalyticsModule] outside services settings are not a JSON object: " + settings.string());
        return;
    }
    // Text is taken as it is, and any other value is turned into its JSON text, so the receiver
    // gets a string either way. An explicit null is present and becomes "null".
    if (auto it = doc.find("conversionData"); it != doc.end())
        Services::AppsFlyerSdk::Current().conversionDataOnStart = it->is_string() ? it->get<std::string>() : it->dump();
    if (auto it = doc.find("pushToken"); it != doc.end() && it->is_string()) Services::PushService::Current().token = it->get<std::string>();
    // Only an explicit false changes the answer. A missing key, a true or a value of another type
    // leaves what was set before; true does not reset it.
    if (auto it = doc.find("firebaseAvailable"); it != doc.end() && it->is_boolean() && !it->get<bool>())
        Services::FirebaseSdk::Current().answer = Services::FirebaseSdk::DependencyStatus::UnavailableOther;
}

}  // namespace

void OutsideAnalyticsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AppsFlyerTrackerCallbacks::Register(registry);
    Vornica::RemotePushNotificationController::Register(registry);
    AnalyticsDemo::Register(registry);
}

// Meant to run once per world: the handlers' tokens are not kept, so nothing here can unsubscribe
// them afterwards.
void OutsideAnalyticsModule::Wire(Engine::World& world) {
    using Core::Loader;
    // The advertising library is probed once; a library without the function only logs.
    Loader::AddBootStep(2, "AdvertisingProbe", [] { UAds::GetPlacementState(); }, true);
    Loader::AddBootStep(4, "TrackingPermission", &IDFAPermissionsPlugin::RequestPermissionForIDFA);
    Loader::AddManagerInitializer("Analytics", &AnalyticsController::InitializeAnalytics);
    Loader::AddManagerInitializer("RemotePush", &Vornica::RemotePushNotificationController::EnsureCreated);

    AuthorizationManager::Authorized().Add([] { AnalyticsHelpers::SendLogin(); }).Detach();
    Player::MyPlayerInfo::LeveledUp().Add([](const Player::LevelUpResult& r) { AnalyticsHelpers::SendLevelAchieved(r.level); }).Detach();
    // The tutorial is reported both by its name and by the numeric value of its enum, so
    // renumbering TutorialId changes what is sent.
    TutorialSystem::CompletionReported()
        .Add([](TutorialId id) { AnalyticsHelpers::SendTutorialCompletion(TutorialIdName(id), static_cast<int32_t>(id)); })
        .Detach();
    // Only the product id is forwarded; the list of items granted is ignored.
    InAppController::S().OnPurchaseSuccesfullUI.Add(
        [](const std::string& productId, const std::vector<ItemParamsPtr>&) { AnalyticsHelpers::SendPurchase(productId); }).Detach();
    ConfigureStandIns(world);
}

}  // namespace Quillory::Analytics
