/*
 * Passes the registry on to UpdatesChecker and VersionBlocker, which add themselves under their
 * class names.
 */
#include "net/versions/NetVersionsModule.h"

#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"

namespace Quillory {

void NetVersionsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    UpdatesChecker::Register(registry);
    VersionBlocker::Register(registry);
}

}  // namespace Quillory
