/*
 * Hands the registry to UpdatesChecker, then to VersionBlocker, and each registers itself under
 * its class name.
 */
#include "net/versions/NetVersionsComponents.h"

#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"

namespace Quillory {

void NetVersionsComponents::Register(Engine::ComponentRegistry& registry) {
    UpdatesChecker::Register(registry);
    VersionBlocker::Register(registry);
}

}  // namespace Quillory
