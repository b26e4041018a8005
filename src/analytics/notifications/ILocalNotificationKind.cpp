/*
 * Gives the notification kinds the facts of the current world and two guards that turn a past or
 * missing wait into a zero delay, which Build takes as nothing to schedule.
 */
#include "analytics/notifications/ILocalNotificationKind.h"

#include "analytics/notifications/LocalNotificationFacts.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace LocalNotifications {

LocalNotificationFacts& ILocalNotificationKind::Facts() {
    // Looked up on each call, so a kind holds no reference across a change of world.
    return Engine::Services::Of(Engine::World::Current()).Get<LocalNotificationFacts>();
}

Engine::TimeSpan ILocalNotificationKind::DelayFromSeconds(int64_t seconds) {
    return seconds < 1 ? Engine::TimeSpan(0) : Engine::TimeSpan::FromSeconds(seconds);
}

Engine::TimeSpan ILocalNotificationKind::ClampNonNegative(Engine::TimeSpan span) {
    return span.Ticks() > 0 ? span : Engine::TimeSpan(0);
}

}  // namespace LocalNotifications
