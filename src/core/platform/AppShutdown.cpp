/*
 * Ends the application by asking the current world to quit.
 */
#include "core/platform/AppShutdown.h"

#include "platform/engine/World.h"

namespace ZAZozidur {

void AppShutdown::Quit() { Engine::World::Current().Quit(); }

}  // namespace ZAZozidur
