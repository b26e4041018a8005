/*
 * Schedules the reminders when the application pauses or quits and withdraws them when it returns.
 * Create makes the one manager of the world, which subscribes to the pause, quit and configuration
 * events and loads its definitions. Reschedule walks those definitions in order, collects what
 * their groups build, passes the list through Limit and sends the rest on Android. While a
 * notification is built, the scheduler calls back into IndexOf and NeedsTimeShift, so the config
 * and its index have to be in place by then.
 */
#include "analytics/notifications/LocalNotificationsManager.h"

#include <algorithm>

#include "analytics/notifications/LocalNotificationScheduler.h"
#include "core/platform/StorePlatform.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/services/LocalNotificationCentre.h"

namespace LocalNotifications {

namespace {

bool IsAndroid() { return Core::StorePlatform::RuntimePlatformCode() == Core::StorePlatform::AndroidPlatformCode; }

// Read only by the verbose log lines, which release builds compile out.
[[maybe_unused]] std::string Describe(const std::vector<ScheduledLocalNotification>& list) {
    std::string out;
    for (const auto& n : list) {
        out += Engine::Format("id: {0} scheduledMoment: {1} priority: {2} {3} , ", n.id, n.moment.ToString("s"), n.priority,
                              "title: " + n.notification.title + " text: " + n.notification.text);
    }
    return out;
}

int64_t DayNumber(const Engine::DateTime& moment) {
    const int64_t ticks = moment.Ticks() - Engine::DateTime::UnixEpochTicks;
    const int64_t day = Engine::TimeSpan::TicksPerDay;
    // Rounds down for moments before 1970 too: one tick before the epoch gives -1. Plain division
    // would round toward zero and merge the days on either side of the epoch.
    return ticks >= 0 ? ticks / day : -((-ticks + day - 1) / day);
}

}  // namespace

LocalNotificationsManager::Statics& LocalNotificationsManager::S() {
    return Engine::World::Current().Statics<LocalNotificationsManager>();
}

void LocalNotificationsManager::Create() {
    auto& s = S();
    if (s.instance) return;
    // The instance is stored before anything is loaded, so a ConfigLoaded listener that calls
    // Instance gets this manager instead of starting Create again.
    s.instance.reset(new LocalNotificationsManager());
    s.instance->Subscribe();
    s.instance->LoadConfig();
    // A start is a return to the foreground too, so what is still pending with the platform is
    // withdrawn.
    CancelAll();
}

LocalNotificationsManager& LocalNotificationsManager::Instance() {
    if (!S().instance) Create();
    return *S().instance;
}

// The handlers find the manager of their world: it lives as long as the world, whose teardown
// takes the events with it, so nothing is unsubscribed (the events may be gone first).
void LocalNotificationsManager::Subscribe() {
    pauseToken_ = Core::CoroutineRunner::AddPauseHandler([](bool paused) {
        if (auto* m = S().instance.get()) m->SetPaused(paused);
    });
    quitToken_ = Core::CoroutineRunner::AddQuitHandler([] {
        // After a pause the notifications are already handed over; rescheduling on quit as well
        // would send them a second time.
        if (auto* m = S().instance.get(); m && !m->paused_) m->Reschedule();
    });
    configToken_ = Quillory::ConfigSystem::AddConfigReceived([](const Quillory::ConfigDescriptor& d) {
        if (d.ConfigId() != Quillory::ConfigId::LocalNotifications) return;
        if (auto* m = S().instance.get()) m->LoadConfig();
    });
}

void LocalNotificationsManager::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) Reschedule();
    else CancelAll();
}

void LocalNotificationsManager::LoadConfig() {
    LoadConfigText(Quillory::ConfigSystem::GetConfigJson(Quillory::ConfigId::LocalNotifications));
}

void LocalNotificationsManager::LoadConfigText(const std::string& text) {
    // A text that is not JSON reads as none, like a document that holds null.
    config_ = LocalNotificationsConfig::Parse(text);
    // Without a config Reschedule does nothing, and ConfigLoaded is not raised.
    if (!config_) {
        Engine::Debug::LogError("[LocalNotification20] ---- _config == null");
        return;
    }
    S().ConfigLoaded.Raise();
    RebuildIndex();
}

void LocalNotificationsManager::UseTestConfig() {
    LocalNotificationsConfig config;
    config.CountInDay = 3;
    LocalNotificationParams p;
    p.Id = "UpdateTankTokens";
    p.Enabled = true;
    // With the shift on, the test notification moves to 08:00 instead of being dropped at night.
    p.NeedModifierTime = true;
    p.Type = LocalNotificationType::Battle;
    p.AlertAction = "local_notif_test_3";
    p.NoEmojiLoc = "local_notif_test_1";
    p.WithEmojiLoc = "local_notif_test_2";
    config.definitions.push_back(p);
    config_ = std::move(config);
    S().ConfigLoaded.Raise();
    RebuildIndex();
}

void LocalNotificationsManager::RebuildIndex() {
    index_.clear();
    ids_.clear();
    if (!config_) return;
    for (const auto& d : config_->definitions) {
        // These are pointers into config_->definitions, not copies: they hold only while that
        // vector is left alone.
        index_[d.Id] = &d;
        ids_.push_back(d.Id);
    }
}

int32_t LocalNotificationsManager::IndexOf(const std::string& id) const {
    if (!config_) return -1;
    // The place in the list is the priority, so the search goes by position; index_ has no
    // positions to offer.
    for (size_t i = 0; i < config_->definitions.size(); ++i)
        if (config_->definitions[i].Id == id) return static_cast<int32_t>(i);
    return -1;
}

bool LocalNotificationsManager::NeedsTimeShift(const std::string& id) const {
    const auto it = index_.find(id);
    return it != index_.end() && it->second->NeedModifierTime;
}

// All three keys must resolve, whichever text the device will show, because emoji support is asked
// only later, in ChooseText.
bool LocalNotificationsManager::HasTranslations(const LocalNotificationParams& d) const {
    using Localisation::Localization;
    if (!Localization::TryGet(d.AlertAction)) {
        Engine::Debug::LogError(Engine::Format("[LocalNotification20] ---- Not localization for AlertAction: {0} for LN id {1}", d.AlertAction, d.Id));
        return false;
    }
    if (!Localization::TryGet(d.NoEmojiLoc)) {
        Engine::Debug::LogError(Engine::Format("[LocalNotification20] ---- Not localization for NoEmojiLoc: {0} for LN id {1}", d.NoEmojiLoc, d.Id));
        return false;
    }
    if (!Localization::TryGet(d.WithEmojiLoc)) {
        Engine::Debug::LogError(Engine::Format("[LocalNotification20] ---- Not localization for WithEmojiLoc: {0} for LN id: {1}", d.WithEmojiLoc, d.Id));
        return false;
    }
    return true;
}

std::vector<ScheduledLocalNotification> LocalNotificationsManager::Limit(std::vector<ScheduledLocalNotification> all,
                                                                         int32_t countInDay) {
    // One per moment: the list is in priority order, so the first of each moment stays.
    std::vector<ScheduledLocalNotification> unique;
    for (auto& n : all) {
        // Only exactly equal moments clash, as with two notifications shifted to the same 08:00;
        // one second apart, both stay.
        const bool taken = std::any_of(unique.begin(), unique.end(), [&](const auto& u) { return u.moment == n.moment; });
        if (!taken) unique.push_back(std::move(n));
    }
    // The daily allowance, per wall-clock day, the days in the order they first occur.
    std::vector<std::pair<int64_t, std::vector<ScheduledLocalNotification>>> days;
    for (auto& n : unique) {
        const int64_t day = DayNumber(n.moment);
        auto it = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.first == day; });
        // The iterator is taken from insert because growing the vector may invalidate the old one.
        if (it == days.end()) it = days.insert(days.end(), {day, {}});
        it->second.push_back(std::move(n));
    }
    std::vector<ScheduledLocalNotification> result;
    for (auto& [day, group] : days) {
        // The size is cast to a signed type so that a negative allowance compares as smaller
        // instead of turning into a huge unsigned number.
        if (static_cast<int64_t>(group.size()) > countInDay) {
            // Over the allowance, the lowest priority numbers win: 5, 1 and 3 with an allowance of
            // 2 leave 1 and 3. A day within the allowance keeps its incoming order.
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.priority < b.priority; });
            group.resize(static_cast<size_t>(std::max(countInDay, 0)));
        }
        for (auto& n : group) result.push_back(std::move(n));
    }
    return result;
}

void LocalNotificationsManager::Reschedule() {
    if (!config_) return;
    std::vector<ScheduledLocalNotification> all;
    for (const auto& d : config_->definitions) {
        // Translations are checked before Enabled, so a missing key is logged for disabled
        // definitions too.
        if (!HasTranslations(d) || !d.Enabled) continue;
        auto* group = LocalNotificationScheduler::CreateProvider(d.Type);
        if (!group) continue;
        for (auto& n : group->Build(d)) all.push_back(std::move(n));
    }
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log(Engine::Format("[LocalNotification20] All LN: Count: {0} __{1}", static_cast<int32_t>(all.size()), Describe(all)));
    // The list was collected in definition order, which is the priority order Limit relies on to
    // choose among equal moments.
    auto result = Limit(std::move(all), config_->CountInDay);
    if (IsAndroid())
        for (const auto& n : result) Send(n);
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log(Engine::Format("[LocalNotification20] RESULT LN: Count: {0} __{1}", static_cast<int32_t>(result.size()), Describe(result)));
    // Raised on every platform with the limited list, even when it is empty or nothing was sent.
    S().NotificationsScheduled.Raise(result);
}

const Infrastructure::NotificationChannelRecord& LocalNotificationsManager::GetChannel() {
    auto& s = S();
    // Registered on first use and kept in the world's statics, so later sends reuse the same
    // channel.
    if (!s.channel) {
        Services::NotificationChannel channel{"all", "All", "Important events", 4, 1};
        s.channel = Infrastructure::NotificationChannelRecord::Register(channel);
    }
    return *s.channel;
}

void LocalNotificationsManager::Send(const ScheduledLocalNotification& notification) {
    const auto& channel = GetChannel();
    Services::LocalNotificationCentre::Current().SendNotification(notification.notification, channel.Channel().id);
}

void LocalNotificationsManager::CancelAll() {
    if (IsAndroid()) Services::LocalNotificationCentre::Current().CancelAllNotifications();
}

}  // namespace LocalNotifications
