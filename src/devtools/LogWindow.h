#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory {

class DebugLogWindow;

// The in-game log console's entry point, a component on a persistent object named "Console". Its
// panel is made on first use from its template, under the first child of the scene loader's object.
class LogWindow : public Engine::Behaviour {
public:
    struct Statics {
        bool enabled = false;
        Engine::Ref<LogWindow> instance;
        Engine::Ref<DebugLogWindow> window;
    };
    static constexpr const char* kTemplatePath = "Debug/DebugLogWindow";
    static constexpr const char* kObjectName = "Console";

    // The "Console" object's component, made on first call; it lives across scene loads.
    static LogWindow* Instance();
    static bool Enabled();
    // On: the console and its panel, which captures the log. Off: the panel is destroyed and
    // nothing is captured. (It hides the component's own switch: Behaviour::SetEnabled names that.)
    static void SetEnabled(bool on);
    // The panel, made on first use; null when its template or the scene loader is missing.
    static DebugLogWindow* Get();

    // A disabled console captures nothing; enabled again, its panel captures again.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillory
