/*
 * Fetches the hooks from the current world, so its accounts screens share one set.
 */
#include "ui/accounts/AccountsNeighbours.h"

#include "platform/engine/World.h"

namespace Quillory::UI {

AccountsNeighbours& AccountsNeighbours::Current() { return Engine::World::Current().Get<AccountsNeighbours>(); }

}  // namespace Quillory::UI
