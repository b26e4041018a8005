#pragma once
#include <memory>
#include <string>

#include "analytics/outside/CompositeAnalyticsAdapter.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// The developer scene's component that exercises the adapters without the game: its own
// composite (no handler, so adapter errors reach it) of the console, Firebase, Flurry and
// AppsFlyer adapters with placeholder identifiers, and two buttons of sample events and errors.
class AnalyticsDemo : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* UserId = "1729";

    static std::string AppsFlyerAppId();
    static std::string FlurryApiKey();
    static std::string AppsFlyerDevKey();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnLogEventButton();
    void OnLogErrorButton();
    CompositeAnalyticsAdapter& Composite();

private:
    std::unique_ptr<CompositeAnalyticsAdapter> composite_;
};

}  // namespace Quillory::Analytics
