/*
 * Creates the styling logger on first use and keeps it in the current world's Statics.
 */
#include "ui/styles/UIStyleSystem.h"

#include "platform/engine/World.h"

namespace UIStyleSystem {

Core::FeatureLogger& UIStyleSystem::Logger() {
    auto& s = Engine::World::Current().Statics<UIStyleSystem>();
    if (!s.logger) s.logger.emplace("UIStyleSystem", true);
    return *s.logger;
}

}  // namespace UIStyleSystem
