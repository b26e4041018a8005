/*
 * Shows a two-way choice window and reports the answer through a task. Show creates or reuses the
 * instance held in the world's Statics and clears any earlier result; a caller then asks
 * ResultTask for the answer, and either button ends in Close, which completes the task and
 * destroys the window. ResultTask has to be called after Show and before the click, or the choice
 * reaches no one.
 */
#include "ui/accounts/StartNewGameWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "ui/BackSystem.h"
#include "ui/accounts/AccountsNeighbours.h"

namespace Quillory::UI {

StartNewGameWindow* StartNewGameWindow::Show(Engine::Transform* parent) {
    auto& s = Engine::World::Current().Statics<StartNewGameWindow>();
    StartNewGameWindow* w = s.shown.Get();
    if (!w) {
        auto& res = Engine::Resources::Current();
        const auto t = res.LoadTemplate(kTemplatePath);
        Engine::GameObject* go = t ? res.Instantiate(*t, parent) : nullptr;
        w = go ? go->GetComponent<StartNewGameWindow>() : nullptr;
        if (!w) {
            Engine::Debug::LogError(std::string("[StartNewGameWindow.Show] no window at ") + kTemplatePath);
            // The template may instantiate without carrying this component; the object is
            // destroyed so that no stray copy stays under the parent.
            if (go) Engine::World::Current().Destroy(go);
            return nullptr;
        }
        s.shown = w;
    } else if (parent) {
        Engine::Transform* t = w->transform();
        // The reused window is placed at the new parent's origin with unit scale and no rotation
        // (glm::quat takes w first), and takes the parent's layer. With a null parent it stays
        // where it is.
        t->SetParent(parent, false);
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        w->gameObject()->SetLayer(parent->gameObject()->layer());
    }
    s.isShown = true;
    w->hasOptions_ = true;
    // Drops the source of an earlier opening, so the next ResultTask call creates a new one.
    w->result_.reset();
    w->gameObject()->SetActive(true);
    return w;
}

bool StartNewGameWindow::IsShown() { return Engine::World::Current().Statics<StartNewGameWindow>().isShown; }
StartNewGameWindow* StartNewGameWindow::ShownInstance() {
    return Engine::World::Current().Statics<StartNewGameWindow>().shown.Get();
}

Engine::Task<StartNewGameWindow::Choice> StartNewGameWindow::ResultTask() {
    if (!result_) result_ = std::make_unique<Engine::TaskCompletionSource<Choice>>();
    return result_->GetTask();
}

void StartNewGameWindow::OnEnable() {
    if (back_) back_->Dispose();
    // Registered with no action, so a back press is taken up by this window without closing it.
    if (auto* back = BackSystem::Instance()) back_ = back->Register(nullptr, "StartNewGameWindow");
    auto& n = AccountsNeighbours::Current();
    if (auto* id = _idLabel.Get()) id->SetText("ID: " + n.LocalPlayerId());
    if (auto* name = _nameLabel.Get()) name->SetText(n.Nickname());
}

void StartNewGameWindow::OnDisable() {
    if (back_) back_->Dispose();
    back_.reset();
}

void StartNewGameWindow::Close(Choice choice) {
    // result_ exists only if ResultTask was called; otherwise the window just closes.
    if (hasOptions_ && result_) result_->TrySetResult(choice);
    auto& s = world()->Statics<StartNewGameWindow>();
    s.isShown = false;
    gameObject()->SetActive(false);
    world()->Destroy(gameObject());
    // Another window may have taken the slot, so it is cleared only if it still refers to this
    // one.
    if (s.shown.Get() == this) s.shown = nullptr;
}

bool StartNewGameWindow::InvokeClick(std::string_view method) {
    if (method == "U_StayClick") U_StayClick();
    else if (method == "U_CreateNewClick") U_CreateNewClick();
    else return false;
    return true;
}

void StartNewGameWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StartNewGameWindow>("StartNewGameWindow")
        .Reference("_idLabel", &StartNewGameWindow::_idLabel)
        .Reference("_nameLabel", &StartNewGameWindow::_nameLabel);
}

}  // namespace Quillory::UI
