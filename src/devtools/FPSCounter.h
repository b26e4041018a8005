#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/tools/AverageCounter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The developer frame-rate overlay: once a second the frame rate, the realtime ping and the
// interval between movement-stream updates of the spectated player, each with its lowest and
// highest value since the overlay was enabled. It refreshes only in developer builds.
class FPSCounter : public Engine::Behaviour {
  public:
    using AverageCounter = Core::AverageCounter;

    // What the overlay reads of the match (filled by the composition root).
    struct Hooks {
        std::function<float()> pingMilliseconds;  // 0 or below: none
        // Seconds between the last two movement updates of the spectated player, when one is
        // spectated and alive.
        std::function<std::optional<float>()> spectatedStreamInterval;
    };
    struct Statics {
        Hooks hooks;
    };
    static Hooks& GetHooks();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> fpsLabel;
    Engine::Ref<Gui::Label> pingLabel;
    Engine::Ref<Gui::Label> streamlabel;
    Engine::Ref<Gui::Label> buildNumber;
    Engine::Ref<Engine::GameObject> buildNumberTexture;

    static void Register(Engine::ComponentRegistry& registry);

    void Reset();
    // "{label}: {average} ({min}-{max})", each rounded half to even; an untouched bound shows 0.
    static std::string FormatCounter(const std::string& label, const AverageCounter& counter);
    // One refresh of the three lines (the once-a-second step of Update).
    void Refresh(float frameSeconds);

    const AverageCounter& Fps() const { return fps_; }
    const AverageCounter& Ping() const { return ping_; }
    const AverageCounter& Stream() const { return stream_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    AverageCounter fps_{1};
    AverageCounter ping_{1};
    AverageCounter stream_{1};
    float lastRefresh_ = -std::numeric_limits<float>::max();
};

}  // namespace Quillory
