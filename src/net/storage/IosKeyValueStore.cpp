/*
 * Instance hands out the store that the current engine world provides.
 */
#include "net/storage/IosKeyValueStore.h"

#include "platform/engine/World.h"

namespace Quillory {

IosKeyValueStore& IosKeyValueStore::Instance() { return Engine::World::Current().Get<IosKeyValueStore>(); }

}  // namespace Quillory
