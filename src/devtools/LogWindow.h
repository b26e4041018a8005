#pragma once
#include "platform/engine/Ref.h"

namespace Quillory {

class DebugLogWindow;

// The accessor of the in-game log window: created on first use from its template, under the first
// child of the scene loader's object.
class LogWindow {
public:
    struct Statics {
        bool enabled = false;
        Engine::Ref<DebugLogWindow> window;
    };
    static constexpr const char* kTemplatePath = "Debug/DebugLogWindow";

    static bool Enabled();
    static void SetEnabled(bool on);
    // The window, created on first use; null when its template or the scene loader is missing.
    static DebugLogWindow* Get();
};

}  // namespace Quillory
