#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

#include "analytics/notifications/LocalNotificationFacts.h"
#include "analytics/notifications/LocalNotificationScheduler.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace LocalNotifications {

Engine::TimeSpan LocalNotificationSchedulerAbstract::DelayFromSeconds(int64_t seconds) {
    return seconds < 1 ? Engine::TimeSpan(0) : Engine::TimeSpan::FromSeconds(seconds);
}

Engine::TimeSpan LocalNotificationSchedulerAbstract::ClampNonNegative(Engine::TimeSpan span) {
    return span.Ticks() > 0 ? span : Engine::TimeSpan(0);
}

LocalNotificationFacts& LocalNotificationSchedulerAbstract::Facts() {
    return Engine::Services::Of(Engine::World::Current()).Get<LocalNotificationFacts>();
}

void LocalNotificationSchedulerAbstract::AddKind(const std::string& name, std::function<Engine::TimeSpan()> delay) {
    if (!kinds_) kinds_.emplace();
    (*kinds_)[name] = LocalNotificationKindEntry{name, {}, std::move(delay), nullptr};
}

std::vector<ScheduledLocalNotification> LocalNotificationSchedulerAbstract::Build(const LocalNotificationParams& definition) {
    if (!kinds_) return {};
    const auto it = kinds_->find(definition.Id);
    if (it == kinds_->end() || !it->second.delay) return {};
    Engine::TimeSpan delay = it->second.delay();
    if (delay.Ticks() <= 0) return {};
    if (definition.MinOffset != 0 && definition.MaxOffset != 0)
        delay = Engine::TimeSpan(delay.Ticks() + LocalNotificationScheduler::RandomOffset(definition.MinOffset, definition.MaxOffset).Ticks());
    auto made = LocalNotificationScheduler::CreateNotification(definition, type_, it->second, delay);
    if (!made) return {};
    return {std::move(*made)};
}

}  // namespace LocalNotifications
