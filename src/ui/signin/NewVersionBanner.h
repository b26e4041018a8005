/*
 * Declares the new-version banner and the state that outlives a single window. The flags, close
 * action and current instance sit in per-world Statics, so callers can set the mode before any
 * banner exists; the object itself holds just its label, its back handler and a change count.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::UI {

// A forward declaration is enough here because shared_ptr may hold an incomplete type as a member.
class BackHandler;

// The window that announces a new version: forced (it cannot be closed) while the version is
// blocked, optional otherwise, and then shown at most three times in twelve hours.
class NewVersionBanner : public Engine::Behaviour, public Gui::ClickTarget {
public:
    using CloseAction = std::function<void()>;
    struct Statics {
        bool wasResumed = true;
        // Marks the current showing as one to be counted; Close reads it once and clears it.
        bool isOptionalShowing = false;
        // While set, U_Exit does nothing. Closing does not clear it.
        bool isForced = false;
        bool isShown = false;
        // Run by U_Exit after closing; destroying the object in another way does not run it.
        CloseAction closeAction;
        Engine::Ref<NewVersionBanner> instance;
    };
    static constexpr const char* kTemplatePath = "UI/NewVersionWindow";
    static constexpr const char* kBackContext = "New Version Banner";
    static constexpr const char* kShownTimesKey = "update-available-shown-times";
    static constexpr const char* kLastShownKey = "last-time-update-available-shown";
    static constexpr int32_t kShowings = 3;
    static constexpr int64_t kAllowanceHours = 12;

    Engine::Ref<Gui::Label> _labelVersion;

    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static NewVersionBanner* Instance() { return S().instance.Get(); }

    static void Show(Engine::Transform* parent, CloseAction onClose = {});
    static bool IsForced() { return S().isForced; }
    static void SetIsForced(bool on) { S().isForced = on; }
    static bool IsShown() { return S().isShown; }
    // This accessor and the next return references, so callers write the flags through them.
    static bool& WasResumed() { return S().wasResumed; }
    static bool& IsOptionalShowing() { return S().isOptionalShowing; }
    // The reminder allowance of the optional banner.
    static bool CanShowOptional();

    void U_Apply();
    void U_Exit();
    bool InvokeClick(std::string_view method) override;
    size_t ShownChanges() const { return shownChanges_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void ResetAllowance();
    static void CountShowing();
    void Close();

    std::shared_ptr<BackHandler> back_;
    // The number of version changes known at the last OnEnable; it does not follow later changes.
    size_t shownChanges_ = 0;
};

}  // namespace Quillory::UI
