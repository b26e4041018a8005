/*
 * Looks the notice up in the current engine world at each call.
 */
#include "net/ServerNotifications.h"

#include "platform/engine/World.h"

namespace Quillory {

ServerNotifications& ServerNotifications::Instance() { return Engine::World::Current().Get<ServerNotifications>(); }

}  // namespace Quillory
