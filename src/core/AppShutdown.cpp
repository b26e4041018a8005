/*
 * Forwards a quit request to the world current at the call.
 */
#include "core/AppShutdown.h"

#include "engine/World.h"

namespace ZAZozidur {

void AppShutdown::Quit() { Engine::World::Current().Quit(); }

}  // namespace ZAZozidur
