/*
 * Builds the clan request holder lazily in the current world's statics and starts the status
 * poller with it.
 */
#include "social/clans/ClansService.h"

#include "platform/engine/World.h"
#include "social/clans/ClanStatusPoller.h"

namespace Quillory::Clans {

ClansService& ClansService::Instance() {
    auto& s = Engine::World::Current().Statics<ClansService>();
    if (!s.instance) {
        s.instance = std::make_unique<ClansService>();
        // The instance is stored first, so a nested Instance() call finds it.
        ClanStatusPoller::Instance();
    }
    return *s.instance;
}

bool ClansService::Exists() { return Engine::World::Current().Statics<ClansService>().instance != nullptr; }

ClansService::ClansService() = default;

}  // namespace Quillory::Clans
