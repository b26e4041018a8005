#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/logging/FeatureLogger.h"
#include "platform/engine/Ref.h"
#include "ui/WindowsStack.h"

namespace Quillory::UI {

class WindowBase;

// The root window stack and the window in front.
class WindowsManager {
public:
    // Reports how long a window stayed in front: (seconds, window tag, tag of the window that changed).
    using WindowTimeReporter = std::function<void(int32_t, const std::string&, const std::string&)>;

    struct Statics {
        Core::FeatureLogger Logger{"WindowsSystem", true};
        WindowsStack Stack;
        Engine::Ref<WindowBase> TopWindow;
        bool initialised = false;
        WindowTimeReporter windowTimeReporter;
    };

    static void Init();
    static WindowBase* TopWindow();
    static Core::FeatureLogger& Logger();
    static WindowsStack& RootStack();
    // "{A, B{C}}" for a root with A and B where B holds C; "" for an empty stack.
    static std::string DescribeStack(const WindowsStack& stack);

    // Where time-in-front reports go (the analytics layer installs it; none records nothing).
    static void SetWindowTimeReporter(WindowTimeReporter reporter);
    static const WindowTimeReporter& GetWindowTimeReporter();

private:
    static void RefreshTopWindow(WindowBase* changed);
    static Statics& S();
};

}  // namespace Quillory::UI
