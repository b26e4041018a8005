/*
 * Turns a definition and a delay into a notification ready to send, and keeps the groups that
 * supply those delays. A group is made on the first request for its type and then shared through
 * the world's statics, next to the random generator. The manager's Reschedule asks for the group,
 * whose Build works out the delay and comes back here to CreateNotification. That step applies the
 * level, the priority and the quiet hours before the platform record is filled.
 */
#include "analytics/notifications/LocalNotificationScheduler.h"

#include <algorithm>

#include "analytics/notifications/LocalNotificationFacts.h"
#include "analytics/notifications/LocalNotificationsManager.h"
#include "analytics/notifications/QuestsNotificationProvider.h"
#include "analytics/notifications/ReturnNotificationProvider.h"
#include "analytics/notifications/SeasonNotificationProvider.h"
#include "analytics/notifications/ShopNotificationProvider.h"
#include "analytics/notifications/SocialNotificationProvider.h"
#include "analytics/notifications/TestNotificationProvider.h"
#include "analytics/notifications/TokensNotificationProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Services.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace LocalNotifications {

namespace {

LocalNotificationScheduler::Statics& S() { return Engine::World::Current().Statics<LocalNotificationScheduler>(); }

std::unique_ptr<LocalNotificationSchedulerAbstract> MakeGroup(LocalNotificationType type) {
    switch (type) {
        case LocalNotificationType::Test: return std::make_unique<TestNotificationProvider>();
        case LocalNotificationType::Return: return std::make_unique<ReturnNotificationProvider>();
        case LocalNotificationType::Quests: return std::make_unique<QuestsNotificationProvider>();
        case LocalNotificationType::Season: return std::make_unique<SeasonNotificationProvider>();
        case LocalNotificationType::Shop: return std::make_unique<ShopNotificationProvider>();
        case LocalNotificationType::Battle: return std::make_unique<TokensNotificationProvider>();
        case LocalNotificationType::Social: return std::make_unique<SocialNotificationProvider>();
        // None and numbers outside the enum end here.
        default: return nullptr;
    }
}

}  // namespace

LocalNotificationSchedulerAbstract* LocalNotificationScheduler::CreateProvider(LocalNotificationType type) {
    auto& groups = S().groups;
    if (auto it = groups.find(type); it != groups.end()) return it->second.get();
    auto group = MakeGroup(type);
    // A failure is not stored, so each later request for that type logs again.
    if (!group) {
        Engine::Debug::LogError(Engine::Format("Need implement LocalNotificationSchedulerAbstract for {0}",
                                               std::string(LocalNotificationTypeName(type))));
        return nullptr;
    }
    // Build stamps this type on what it makes and searches the kinds that Init registers, so both
    // steps come before the group is handed out.
    group->SetType(type);
    group->Init();
    return groups.emplace(type, std::move(group)).first->second.get();
}

bool LocalNotificationScheduler::IsInQuietHours(const Engine::DateTime& moment) {
    const int64_t t = moment.TimeOfDay().Ticks();
    const int64_t start = QuietHoursStart * Engine::TimeSpan::TicksPerHour;
    const int64_t end = QuietHoursEnd * Engine::TimeSpan::TicksPerHour;
    // The window crosses midnight, so either side of it counts: 23:30 passes the first test, 03:00
    // the second, and 08:00 exactly is already outside.
    if (end < start) return t >= start || t < end;
    return t >= start && t < end;
}

Engine::DateTime LocalNotificationScheduler::MoveOutOfQuietHours(const Engine::DateTime& moment) {
    if (!IsInQuietHours(moment)) return moment;
    const auto end = Engine::TimeSpan(QuietHoursEnd * Engine::TimeSpan::TicksPerHour);
    const auto date = moment.Date();
    // 03:00 moves to 08:00 of the same date; 23:30 is past the end hour and so moves to 08:00 of
    // the next date.
    if (moment.TimeOfDay().Ticks() < end.Ticks()) return date.Add(end);
    return date.AddDays(1).Add(end);
}

Engine::TimeSpan LocalNotificationScheduler::RandomOffset(int32_t minMinutes, int32_t maxMinutes) {
    // Bounds that come swapped are put in order.
    const int64_t low = int64_t{std::min(minMinutes, maxMinutes)} * 60;
    // Widened to 64 bits before the multiplication, so large minute values can't overflow.
    const int64_t high = int64_t{std::max(minMinutes, maxMinutes)} * 60;
    // The distribution requires its first bound not to exceed the second; minutes 10 and 5 draw
    // from 300 to 600 seconds.
    std::uniform_int_distribution<int64_t> draw(low, high);
    return Engine::TimeSpan::FromSeconds(draw(S().random));
}

bool LocalNotificationScheduler::EmojiSupported() {
    return Engine::Services::Of(Engine::World::Current()).Get<LocalNotificationFacts>().EmojiSupported();
}

std::string LocalNotificationScheduler::ChooseText(const std::string& withEmojiKey, const std::string& noEmojiKey) {
    return EmojiSupported() ? withEmojiKey : noEmojiKey;
}

Services::AndroidNotification LocalNotificationScheduler::BuildAndroidNotification(
    const Engine::DateTime& moment, const std::string& titleKey, const std::string& textKey,
    const std::map<std::string, std::string>& data) {
    Services::AndroidNotification n;
    n.fireTimeTicks = moment.Ticks();
    n.largeIcon = "large_icon";
    n.smallIcon = "small_icon";
    Engine::Json intent = Engine::Json::object();
    for (const auto& [k, v] : data) intent[k] = v;
    n.intentData = intent.dump();
    n.shouldAutoCancel = true;
    // An absent translation gives empty text here; Reschedule skips definitions that lack one
    // before it gets this far.
    n.title = Localisation::Localization::TryGet(titleKey).value_or("");
    n.text = Localisation::Localization::TryGet(textKey).value_or("");
    return n;
}

std::optional<ScheduledLocalNotification> LocalNotificationScheduler::CreateNotification(
    const LocalNotificationParams& definition, LocalNotificationType type, const LocalNotificationKindEntry& kind,
    Engine::TimeSpan delay) {
    auto& facts = Engine::Services::Of(Engine::World::Current()).Get<LocalNotificationFacts>();
    // The level must match exactly: with LevelOpen 5 a player at level 6 gets nothing, while 0 or
    // less admits every level.
    if (definition.LevelOpen > 0 && facts.PlayerLevel() != definition.LevelOpen) return std::nullopt;
    Engine::DateTime moment = Engine::DateTime::Now().Add(delay);
    auto& manager = LocalNotificationsManager::Instance();
    // The position in the configuration serves as the priority, lower being more important; an id
    // the configuration lacks is refused.
    const int32_t priority = manager.IndexOf(definition.Id);
    if (priority == -1) return std::nullopt;
    // Notifications shifted out of the same night all land on 08:00 sharp, where Limit keeps just
    // the first of them.
    if (manager.NeedsTimeShift(definition.Id)) moment = MoveOutOfQuietHours(moment);
    else if (IsInQuietHours(moment)) return std::nullopt;
    std::map<std::string, std::string> data = kind.data;
    // Kinds registered through AddKind carry no data, so the id itself becomes the marker: the key
    // UpdateTankTokens with the value 1, for example.
    if (data.empty()) data[definition.Id] = "1";
    auto notification = BuildAndroidNotification(moment, definition.AlertAction,
                                                 ChooseText(definition.WithEmojiLoc, definition.NoEmojiLoc), data);
    return ScheduledLocalNotification{definition.Id, type, priority, moment, std::move(notification)};
}

}  // namespace LocalNotifications
