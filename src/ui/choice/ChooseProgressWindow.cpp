/*
 * Opens the progress-choice window, hands the player's pick to whoever waits on its task, and
 * closes it again. Show finds or creates the one window of the current world and marks it as
 * shown; the click handlers settle the task and then call Hide. The instance and the shown flag
 * live in per-world statics, so callers can ask about the window without holding it. The back
 * action goes through U_Close and so obeys the closable flag.
 */
#include "ui/choice/ChooseProgressWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/BackSystem.h"
#include "ui/choice/ProgressChoiceOptions.h"

namespace Quillory {

namespace {

void SetLayerRecursively(Engine::Transform* t, int32_t layer) {
    t->gameObject()->SetLayer(layer);
    for (int32_t i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i), layer);
}

}  // namespace

ChooseProgressWindow::Statics& ChooseProgressWindow::S() { return Engine::World::Current().Statics<ChooseProgressWindow>(); }

void ChooseProgressWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChooseProgressWindow>("ChooseProgressWindow")
        .Reference("LocalProgressView", &ChooseProgressWindow::LocalProgressView)
        .Reference("ServerProgressView", &ChooseProgressWindow::ServerProgressView);
}

bool ChooseProgressWindow::IsShown() { return S().isShown; }
ChooseProgressWindow* ChooseProgressWindow::Instance() { return S().instance.Get(); }

ChooseProgressWindow* ChooseProgressWindow::Show(Engine::Transform* parent, ProgressChoise windowType) {
    auto& s = S();
    ChooseProgressWindow* window = s.instance.Get();
    if (!window) {
        auto& res = Engine::Resources::Current();
        auto t = res.LoadTemplate(TemplatePath);
        if (!t) {
            Engine::Debug::LogError(std::string("[ChooseProgressWindow] no template at ") + TemplatePath);
            return nullptr;
        }
        Engine::GameObject* go = res.Instantiate(*t, parent);
        window = go ? go->GetComponent<ChooseProgressWindow>() : nullptr;
        if (!window) {
            Engine::Debug::LogError(std::string("[ChooseProgressWindow] the template has no window: ") + TemplatePath);
            // An object without the window component is destroyed, so a failed Show leaves nothing
            // behind under the parent.
            if (go) Engine::World::Current().Destroy(go);
            return nullptr;
        }
        s.instance = window;
    } else if (parent) {
        // A window that is already open moves under the new parent. Its local transform is reset
        // to origin, unit scale and identity rotation, and the whole subtree takes over the
        // parent's layer.
        Engine::Transform* t = window->transform();
        t->SetParent(parent, false);
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        SetLayerRecursively(t, parent->gameObject()->layer());
    }
    s.isShown = true;
    window->options_ = std::make_unique<ProgressChoiceOptions>();
    window->kind_ = windowType;
    window->parent_ = parent;
    return window;
}

void ChooseProgressWindow::Hide() {
    auto& s = S();
    s.isShown = false;
    if (auto* w = s.instance.Get()) {
        // Deactivated before it is handed to Destroy, so the window is out of use whenever the
        // destruction itself takes place.
        w->gameObject()->SetActive(false);
        Engine::World::Current().Destroy(w->gameObject());
    }
    s.instance = nullptr;
}

Engine::TaskCompletionSource<ProgressChoiceResult>& ChooseProgressWindow::Completion() {
    // Created on first use, so a click and a later ChoiceTask call share the same completion
    // whichever comes first.
    if (!completion_) completion_.emplace();
    return *completion_;
}

Engine::Task<ProgressChoiceResult> ChooseProgressWindow::ChoiceTask() { return Completion().GetTask(); }

void ChooseProgressWindow::U_ChooseLocalClick() {
    picked_ = Side::Local;
    U_ConfirmClick();
}

void ChooseProgressWindow::U_ChooseServerClick() {
    picked_ = Side::Server;
    U_ConfirmClick();
}

void ChooseProgressWindow::U_ConfirmClick() {
    if (!options_) options_ = std::make_unique<ProgressChoiceOptions>();
    // Settled before Hide, because OnDestroy cancels a completion that is still open. With picked_
    // at Server the waiting code receives UseLocal false and UseServer true.
    Completion().TrySetResult(picked_ == Side::Local ? options_->ChooseLocal() : options_->ChooseServer());
    Hide();
}

void ChooseProgressWindow::U_Close() {
    // While the window is not closable, neither the close button nor the back action has an
    // effect, and the task stays open.
    if (!closable_) return;
    Completion().TrySetCanceled();
    Hide();
}

bool ChooseProgressWindow::InvokeClick(std::string_view method) {
    if (method == "U_ChooseLocalClick") U_ChooseLocalClick();
    else if (method == "U_ChooseServerClick") U_ChooseServerClick();
    else if (method == "U_ConfirmClick") U_ConfirmClick();
    else if (method == "U_Close") U_Close();
    else return false;
    return true;
}

void ChooseProgressWindow::OnEnable() {
    // Drops an earlier registration first, so enabling the window again never leaves two back
    // handlers of its own.
    if (back_) back_->Dispose();
    back_.reset();
    if (auto* back = UI::BackSystem::Instance()) back_ = back->Register([this] { U_Close(); }, kBackContext);
}

void ChooseProgressWindow::OnDisable() {
    if (back_) back_->Dispose();
    back_.reset();
}

void ChooseProgressWindow::OnDestroy() {
    // Releases code that waits on the task when the window goes away without a pick. After a pick
    // the result is already set and this changes nothing.
    if (completion_) completion_->TrySetCanceled();
    auto* w = Engine::World::CurrentOrNull();
    // The world may already be gone at this point, hence CurrentOrNull. The statics are cleared
    // only while they still point at this window, so a newer one keeps its entry.
    if (w && w->Statics<ChooseProgressWindow>().instance.Get() == this) {
        w->Statics<ChooseProgressWindow>().instance = nullptr;
        w->Statics<ChooseProgressWindow>().isShown = false;
    }
}

}  // namespace Quillory
