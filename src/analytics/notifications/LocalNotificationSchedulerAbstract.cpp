/*
 * Holds a group's kinds by name and builds the notification of a definition whose Id equals such a
 * name: the kind gives the delay, a random offset may be added, and the scheduler makes the rest.
 */
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

#include "analytics/notifications/LocalNotificationScheduler.h"

namespace LocalNotifications {

void LocalNotificationSchedulerAbstract::AddKind(const std::string& name, std::unique_ptr<const ILocalNotificationKind> kind) {
    if (!kinds_) kinds_.emplace();
    (*kinds_)[name] = LocalNotificationKindEntry{name, {}, std::move(kind)};
}

std::vector<ScheduledLocalNotification> LocalNotificationSchedulerAbstract::Build(const LocalNotificationParams& definition) {
    if (!kinds_) return {};
    const auto it = kinds_->find(definition.Id);
    if (it == kinds_->end() || !it->second.kind) return {};
    Engine::TimeSpan delay = it->second.kind->Delay();
    // Tested before the offset is added, because a positive offset would turn a kind's "not now"
    // into a real delay.
    if (delay.Ticks() <= 0) return {};
    // Both bounds must be nonzero, so 0 and 30 leave the delay as it is.
    if (definition.MinOffset != 0 && definition.MaxOffset != 0)
        delay = Engine::TimeSpan(delay.Ticks() + LocalNotificationScheduler::RandomOffset(definition.MinOffset, definition.MaxOffset).Ticks());
    auto made = LocalNotificationScheduler::CreateNotification(definition, type_, it->second, delay);
    if (!made) return {};
    return {std::move(*made)};
}

}  // namespace LocalNotifications
