/*
 * Creates tutorial hints under one lobby layer and ties their visibility to the top window.
 * ShowPrefabHint builds a hint and sets its first state; from then on OnStackChanged shows or
 * hides it, called by the window stack's event and by LateUpdate, which also moves shown hints to
 * their targets. The stored references can become empty when a hint's object goes away, so the
 * other methods walk the list through Hints(), which leaves those out.
 */
#include "tutorial/HintsController.h"

#include <algorithm>

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "tutorial/BaseHint.h"
#include "tutorial/LobbyScreenTemplate.h"
#include "ui/WindowBase.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsStack.h"

namespace Quillory {

namespace {
// Held by the current world, so the instance is looked up per world.
HintsController::Statics& S() { return Engine::World::Current().Statics<HintsController>(); }
}  // namespace

void HintsController::Register(Engine::ComponentRegistry& registry) { registry.Register<HintsController>("HintsController"); }

HintsController* HintsController::Instance() {
    return LobbyScreenTemplate::ShowOnce(S().instance, kTemplate, "[HintsController]", "the hint layer");
}

void HintsController::Awake() {
    // OnDestroy builds the same key from this object to remove the stack handler again.
    const auto key = Engine::EventKey::Of(this);
    UI::WindowsStack::AddStackChangedHandler(key, [this](UI::WindowBase*) { OnStackChanged(); });
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] {
        for (BaseHint* hint : Hints()) hint->Relocalize();
    }));
    subscribed_ = true;
}

void HintsController::OnDestroy() {
    // Without a previous Awake there is no handler to remove, and a second call does nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    UI::WindowsStack::RemoveStackChangedHandler(Engine::EventKey::Of(this));
}

// Returns a separate list of plain pointers, so a caller's loop is not disturbed when hints_
// changes. The pointers are for immediate use, not for keeping.
std::vector<BaseHint*> HintsController::Hints() const {
    std::vector<BaseHint*> out;
    for (const auto& h : hints_)
        if (BaseHint* hint = h.Get()) out.push_back(hint);
    return out;
}

BaseHint* HintsController::ShowPrefabHint(const std::string& name, Engine::Transform* target, UI::WindowBase* window,
                                          const std::optional<std::string>& textKey) {
    const auto tpl = Engine::Resources::Current().LoadTemplate(kHintsFolder + name);
    if (!tpl) {
        Engine::Debug::LogError("[HintsController] Can't load PrefabHint! Check it exists in Tutorials/Hints/PrefabHints/");
        return nullptr;
    }
    auto* go = ::Core::CommonUtils::InstantiateUnder(tpl.get(), transform(), false);
    auto* hint = go ? go->GetComponent<PrefabHint>() : nullptr;
    if (!hint) {
        Engine::Debug::LogError("[HintsController] Missed PrefabHint component on " + name);
        // The object has already been created under the layer, so it is destroyed here instead of
        // staying behind without a hint.
        if (go) world()->Destroy(go);
        return nullptr;
    }
    hint->Init(target, window, textKey);
    // A hint without a window starts hidden even if there is no top window either; OnStackChanged
    // applies the same non-null rule.
    if (window && window == UI::WindowsManager::TopWindow()) hint->Show();
    else hint->Hide();
    hints_.emplace_back(hint);
    return hint;
}

void HintsController::RemoveHint(BaseHint* hint) {
    if (!hint) return;
    // Drops this hint's entry together with any whose object is gone. This comes before the
    // destruction, so Hints() no longer returns the hint from here on.
    hints_.erase(std::remove_if(hints_.begin(), hints_.end(), [hint](const auto& h) { return !h || h.Get() == hint; }),
                 hints_.end());
    hint->Hide();
    world()->Destroy(hint->gameObject());
}

void HintsController::OnStackChanged() {
    UI::WindowBase* top = UI::WindowsManager::TopWindow();
    for (BaseHint* hint : Hints()) {
        const bool onTop = hint->Window() && hint->Window() == top;
        // Show and Hide are called only when the state differs, so the call in every frame does
        // not repeat them.
        if (!onTop && hint->IsShown()) hint->Hide();
        else if (onTop && !hint->IsShown()) hint->Show();
    }
}

void HintsController::LateUpdate() {
    // The top window may settle after the stack's change event: the same rule once a frame.
    OnStackChanged();
    // Follows the visibility pass, so a hint shown in this frame is also placed in it. A hint
    // without a target keeps its position.
    for (BaseHint* hint : Hints())
        if (hint->IsShown())
            if (Engine::Transform* target = hint->Target()) hint->transform()->SetPosition(target->position());
}

}  // namespace Quillory
