#include "net/ServerNotifications.h"

#include "engine/World.h"

namespace Quillory::Net {

ServerNotifications& ServerNotifications::Instance() { return Engine::World::Current().Get<ServerNotifications>(); }

}  // namespace Quillory::Net
