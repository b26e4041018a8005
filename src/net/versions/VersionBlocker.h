#pragma once
#include <string>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Keeps the server's verdict that the running version is not current, so the block survives
// restarts until the application is updated or the server lifts it. One per world.
class VersionBlocker : public Core::DontDestroySingletonBehavior<VersionBlocker> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kBlockedKey = "blocked-not-actual-version";

    static bool IsBlocked();
    // True when the text names a version older than the running one or no version at all; an
    // empty text is not stale.
    static bool IsStale(const std::string& version);

    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    void OnVersionInfo();

    bool awoken_ = false;
    Engine::Event<>::Token infoToken_ = 0;
};

}  // namespace Quillory
