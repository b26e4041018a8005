/*
 * Runs a window's life cycle: creation builds the back handler, subscribes to stack changes and
 * indexes the window components, and destruction unsubscribes. Each stack change in the world
 * reaches OnStackChanged, which times how long this window is on top and reports it when another
 * window takes over.
 */
#include "ui/WindowBase.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "ui/WindowsManager.h"

namespace Quillory::UI {

WindowsStack& WindowBase::Stack() const {
    if (WindowBase* p = _parentWindow.Get()) return p->OwnStack();
    return WindowsManager::RootStack();
}

// Clears first, so repeated calls do not pile up duplicates.
void WindowBase::BeforeSerialize() {
    componentsArray.clear();
    for (WindowComponent* c : gameObject()->GetComponents<WindowComponent>()) componentsArray.emplace_back(c);
}

void WindowBase::Created() {
    // Has to exist before Activated, which skips the back-key registration while the handler is
    // null.
    backHandler_ = std::make_unique<HardwareBackHandler>(windowTag, closeButton.Get());
    isShownForAnalytics_ = false;
    stackToken_ = WindowsStack::AddStackChangedHandler([this](WindowBase* w) { OnStackChanged(w); });
    subscribed_ = true;
    // A tree built at run time has no serialised list; collect it as serialisation would.
    if (componentsArray.empty()) BeforeSerialize();
    for (const auto& ref : componentsArray) {
        WindowComponent* c = ref.Get();
        if (!c) continue;
        // The dynamic type is the key, matching the exact-type lookup in GetWindowComponent.
        const std::type_index type(typeid(*c));
        // The first component of a type wins; a later one is logged and does not get its window
        // set here.
        if (components_.count(type)) {
            WindowsManager::Logger().LogError(
                Engine::Format("Window {0} has dublicated behaviour component {1}", WindowName(), Engine::DemangledName(typeid(*c))));
            continue;
        }
        components_.emplace(type, c);
        c->SetWindow(this);
    }
}

void WindowBase::Destroyed() {
    // The handler captures this, so it must not outlive the window. The flag keeps an unset token
    // from being removed.
    if (subscribed_) WindowsStack::RemoveStackChangedHandler(stackToken_);
    subscribed_ = false;
}

void WindowBase::Activated() {
    if (hardwareBack && backHandler_) backHandler_->Register();
}

void WindowBase::Deactivated() {
    if (hardwareBack && backHandler_) backHandler_->Unregister();
}

void WindowBase::OnStackChanged(WindowBase* changed) {
    // Already up to date here, because the manager's handler runs before the StackChanged
    // handlers.
    WindowBase* top = WindowsManager::TopWindow();
    if (!needSendAnalytic || !changed || !changed->needSendAnalytic || !top) return;
    if (top->gameObject()->name() == "SlidesUI") return;
    const float now = Engine::Time::time();
    // Any qualifying change that leaves this window on top restarts its clock.
    if (top == this) {
        isShownForAnalytics_ = true;
        shownSince_ = now;
        return;
    }
    if (!isShownForAnalytics_) return;
    // With the default rounding mode 2.5 gives 2 and 0.5 gives 0, so half a second goes unreported
    // while 0.6 counts as 1.
    const double rounded = std::nearbyint(static_cast<double>(now - shownSince_));  // halves to even
    // Converting a double outside the int32_t range is undefined, hence the clamp before the cast.
    const int32_t seconds = static_cast<int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
    isShownForAnalytics_ = false;
    if (seconds >= 1) {
        if (const auto& report = WindowsManager::GetWindowTimeReporter()) report(seconds, windowTag, changed->windowTag);
    }
}

void WindowBase::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<WindowBase>("WindowBase"));
}

}  // namespace Quillory::UI
