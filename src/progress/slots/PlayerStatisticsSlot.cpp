/*
 * Stores one statistic value, then raises the general event and after it the keyed one, both held
 * per world.
 */
#include "progress/slots/PlayerStatisticsSlot.h"

#include "platform/engine/World.h"

namespace Quillory {

Engine::Event<>& PlayerStatisticsSlot::StatisticsChanged() {
    return Engine::World::Current().Statics<PlayerStatisticsSlot>().StatisticsChanged;
}

Engine::Event<const std::string&, const Engine::Json&>& PlayerStatisticsSlot::StatisticChanged() {
    return Engine::World::Current().Statics<PlayerStatisticsSlot>().StatisticChanged;
}

void PlayerStatisticsSlot::SetValue(const std::string& key, const Engine::Json& value) {
    values_[key] = value;
    // Copied before any handler runs, so StatisticChanged carries the value that was set even if a
    // StatisticsChanged handler alters its source.
    const Engine::Json copy = value;
    StatisticsChanged().Raise();
    StatisticChanged().Raise(key, copy);
}

}  // namespace Quillory
