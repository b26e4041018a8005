/*
 * Builds a readable status of the analytics, attribution, push and local notification services.
 * Most lines only read what the services have recorded, but for the last one the world is paused
 * and resumed to see what gets scheduled. A call therefore sets off whatever reacts to a pause.
 */
#include "bootstrap/OutsideServicesReport.h"

#include <map>

#include "analytics/notifications/LocalNotificationsManager.h"
#include "analytics/outside/AttributionManager.h"
#include "analytics/outside/FirebaseMessagingFacade.h"
#include "analytics/outside/TokenMetadataStore.h"
#include "core/platform/PlayerIdentity.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"
#include "platform/services/AppsFlyerSdk.h"
#include "platform/services/FacebookSdk.h"
#include "platform/services/FirebaseSdk.h"
#include "platform/services/FlurrySdk.h"
#include "platform/services/LocalNotificationCentre.h"

namespace Bootstrap {

namespace {

// "af_login ×1, af_level_achieved ×2" in the order first seen; "none" without events.
std::string Counts(const std::vector<Services::SdkEvent>& events) {
    // A vector keeps the names in the order first seen, which a map would sort. Events a, b, a
    // give "a x2, b x1".
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& e : events) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == e.name; });
        if (it == counts.end()) counts.emplace_back(e.name, 1);
        else ++it->second;
    }
    if (counts.empty()) return "none";
    std::string out;
    for (const auto& [name, n] : counts) out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(n);
    return out;
}

}  // namespace

std::vector<std::string> OutsideServicesReport::Lines(Engine::World& world) {
    Engine::World::Scope scope(world);
    std::vector<std::string> lines;
    lines.push_back("outside: Firebase events: " + Counts(Services::FirebaseSdk::Current().events));
    lines.push_back("outside: AppsFlyer events: " + Counts(Services::AppsFlyerSdk::Current().events));
    lines.push_back("outside: Flurry events: " + Counts(Services::FlurrySdk::Current().events));
    lines.push_back("outside: Facebook app events: " + Counts(Services::FacebookSdk::Current().appEvents));

    std::string player;
    // Both lookups below depend on this: without a known player neither storage is asked, and both
    // are reported as missing.
    const bool known = Core::PlayerIdentity::TryGetPlayerId(player);
    std::string sent;
    // The key is the prefix followed by the player id. Having a stored value is what counts as
    // confirmed, even if its text cannot be parsed.
    if (known && Quillory::PrefsStorage::Instance().TryGetString(
                     std::string(Quillory::Analytics::AttributionManager::SentKeyPrefix) + player, sent)) {
        // Parsing runs with exceptions off, so damaged text yields something that is not an object
        // and the status becomes "?". A text status keeps its JSON quotes because of dump().
        const Engine::Json data = Engine::JsonText::Parse(sent, nullptr, false);
        const auto status = data.is_object() && data.contains("af_status") ? data["af_status"].dump() : std::string("?");
        lines.push_back("outside: attribution sent and confirmed for " + player + " (af_status " + status + ")");
    } else {
        lines.push_back("outside: attribution not confirmed");
    }
    const auto record = known ? Quillory::Analytics::TokenMetadataStore::TryLoad(player) : std::nullopt;
    // A record without a token is reported as not registered too.
    if (record && record->TryGetToken()) {
        lines.push_back("outside: push token registered for " + player + " at " + record->Timestamp().ToString("u") +
                        " (language " + record->Language() + ", utc shift " + std::to_string(record->TimeZone()) + ")");
    } else {
        lines.push_back("outside: push token not registered");
    }

    // The application goes to the background: what the platform is handed, then back.
    std::vector<LocalNotifications::ScheduledLocalNotification> scheduled;
    // Listening for the pause only: the connection ends with this call.
    const auto connection = LocalNotifications::LocalNotificationsManager::S().NotificationsScheduled.Add(
        [&](const std::vector<LocalNotifications::ScheduledLocalNotification>& list) { scheduled = list; });
    // The handler has to run within this call, as the list is read right after it; if the event is
    // not raised, the report says 0. Resuming keeps the world from being left paused. The list is
    // declared before the connection, so it outlives the handler that refers to it.
    world.SetApplicationPause(true);
    world.SetApplicationPause(false);
    std::string list;
    for (const auto& n : scheduled) list += (list.empty() ? "" : ", ") + n.id + " at " + n.moment.ToString("s");
    // With nothing scheduled the brackets are left out and only the 0 is shown.
    lines.push_back("outside: notifications scheduled in the background: " + std::to_string(scheduled.size()) +
                    (list.empty() ? "" : " (" + list + ")") + ", channels registered " +
                    std::to_string(Services::LocalNotificationCentre::Current().channels.size()));
    return lines;
}

}  // namespace Bootstrap
