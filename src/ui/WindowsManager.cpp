/*
 * Tracks the front window of the current world. Init hooks RefreshTopWindow to the manager event
 * of WindowsStack, and from then on each push or removal stores the deepest last window of the
 * root stack as TopWindow.
 */
#include "ui/WindowsManager.h"

#include "platform/engine/World.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

WindowsManager::Statics& WindowsManager::S() { return Engine::World::Current().Statics<WindowsManager>(); }

void WindowsManager::Init() {
    Statics& s = S();
    // A second call must not add the refresh handler again.
    if (s.initialised) return;
    s.initialised = true;
    WindowsStack::AddManagerStackChangedHandler(&WindowsManager::RefreshTopWindow);
}

// The argument is ignored because the change may lie in a nested stack; the top is searched afresh
// from the root.
void WindowsManager::RefreshTopWindow(WindowBase*) { S().TopWindow = S().Stack.LastWindow(); }

WindowBase* WindowsManager::TopWindow() { return S().TopWindow.Get(); }
Core::FeatureLogger& WindowsManager::Logger() { return S().Logger; }
WindowsStack& WindowsManager::RootStack() { return S().Stack; }

std::string WindowsManager::DescribeStack(const WindowsStack& stack) {
    const auto own = stack.EnumerateOwnWindows();
    if (own.empty()) return "";
    std::string out = "{";
    for (size_t i = 0; i < own.size(); ++i) {
        if (i) out += ", ";
        out += own[i]->WindowName();
        // Recurses into the child stack, which yields an empty string for a window without
        // children, so only its name appears.
        out += DescribeStack(own[i]->OwnStack());
    }
    return out + "}";
}

void WindowsManager::SetWindowTimeReporter(WindowTimeReporter reporter) { S().windowTimeReporter = std::move(reporter); }
// Can return an empty function, so callers test it before calling, as WindowBase does.
const WindowsManager::WindowTimeReporter& WindowsManager::GetWindowTimeReporter() { return S().windowTimeReporter; }

}  // namespace Quillory::UI
