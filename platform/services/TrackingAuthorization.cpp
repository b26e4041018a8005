#include "platform/services/TrackingAuthorization.h"

#include "platform/engine/World.h"

namespace Services {

TrackingAuthorization& TrackingAuthorization::Current() { return Engine::World::Current().Get<TrackingAuthorization>(); }

}  // namespace Services
