/*
 * Declares the window through which the player settles a conflict between two progresses. Callers
 * open it with the static Show, fill the two views, and wait on ChoiceTask for the result. A click
 * or a cancellation settles that task once, and the window then closes.
 */
#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ClickTarget.h"
#include "ui/choice/IProgressChoice.h"
#include "ui/choice/ProgressChoise.h"
#include "ui/choice/ProgressViewBase.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

namespace UI {
class BackHandler;
}

// The window that shows the local and the other progress side by side and lets the player pick.
class ChooseProgressWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    enum class Side : int32_t { Local = 0, Server = 1 };
    // Kept per world, not per process; isShown is a flag of its own, set by Show and cleared by
    // Hide and OnDestroy.
    struct Statics {
        Engine::Ref<ChooseProgressWindow> instance;
        bool isShown = false;
    };
    static constexpr const char* TemplatePath = "Prefabs/ChooseProgressWindow";
    static constexpr const char* kBackContext = "Choose progress window";

    Engine::Ref<ProgressViewBase> LocalProgressView;
    Engine::Ref<ProgressViewBase> ServerProgressView;

    static void Register(Engine::ComponentRegistry& registry);
    static ChooseProgressWindow* Show(Engine::Transform* parent, ProgressChoise windowType);
    static void Hide();
    static bool IsShown();
    static ChooseProgressWindow* Instance();

    // Ends with a result after a pick, or canceled when the window is closed or destroyed without
    // one.
    Engine::Task<ProgressChoiceResult> ChoiceTask();
    bool Closable() const { return closable_; }
    void SetClosable(bool on) { closable_ = on; }
    ProgressChoise Kind() const { return kind_; }

    void U_ChooseLocalClick();
    void U_ChooseServerClick();
    // Confirms the side held in picked_; the two choose handlers set it and then come here.
    void U_ConfirmClick();
    void U_Close();
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Statics& S();
    Engine::TaskCompletionSource<ProgressChoiceResult>& Completion();

    std::optional<Engine::TaskCompletionSource<ProgressChoiceResult>> completion_;
    // False at first, so a new window can only be left by a pick until SetClosable(true) is
    // called.
    bool closable_ = false;
    std::unique_ptr<IProgressChoice> options_;
    ProgressChoise kind_ = ProgressChoise::None;
    Engine::Ref<Engine::Transform> parent_;
    std::shared_ptr<UI::BackHandler> back_;
    // Starts at Local, so confirming without choosing a side keeps the local progress.
    Side picked_ = Side::Local;
};

}  // namespace Quillory
