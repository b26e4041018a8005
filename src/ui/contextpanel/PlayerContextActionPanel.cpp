/*
 * Shows a small menu of actions beside a followed object and keeps it in place every frame. Show
 * replaces the panel of the current world and passes the actions to Setup, which fills the buttons
 * and prepares the layout. LateUpdate then spreads the layout over frames and starts following the
 * target once it is done. Action clicks close the panel at once, while the close button plays the
 * tweens backwards first.
 */
#include "ui/contextpanel/PlayerContextActionPanel.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/UICamera.h"
#include "ui/WidgetExtensions.h"

namespace Sources::Scripts::Infrastructure {

namespace {
void SetActive(Engine::GameObject* go, bool on) {
    // Skips objects that are already in the wanted state, so Follow can call this every frame
    // without switching anything needlessly.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T, class U>
void ReferenceList(Engine::ComponentRegistry::Builder<T>& b, const std::string& name,
                   std::vector<Engine::Ref<U>> T::*member) {
    b.Setter(name, [member](T& owner, const Engine::Json& j) {
        auto& list = owner.*member;
        // Every slot exists, empty, before a reference is resolved, as the callbacks below write
        // by index and not in order of arrival. Each entry is read as a string path.
        list.assign(j.size(), nullptr);
        for (size_t i = 0; i < j.size(); ++i) {
            Engine::Resources::Current().DeferReference(
                &owner, j[i].get<std::string>(),
                [member, i](Engine::Component& c, Engine::Object* target) {
                    (static_cast<T&>(c).*member)[i] = dynamic_cast<U*>(target);
                },
                Engine::ReferenceKind<U>());
        }
    });
}
}  // namespace

PlayerContextActionPanel::PlayerContextAction PlayerContextActionPanel::PlayerContextAction::FromKey(
    const std::string& key, std::function<void()> callback) {
    // The text is looked up here, once, so an action keeps the wording of the language in use when
    // it was made.
    return {Localisation::Localization::Get(key), std::move(callback)};
}

void PlayerContextActionPanel::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PlayerContextActionPanel>("PlayerContextActionPanel");
    ReferenceList(b, "buttons", &PlayerContextActionPanel::buttons);
    ReferenceList(b, "labels", &PlayerContextActionPanel::labels);
    ReferenceList(b, "rectsPreTableReposition", &PlayerContextActionPanel::rectsPreTableReposition);
    ReferenceList(b, "rectsPostTableReposition", &PlayerContextActionPanel::rectsPostTableReposition);
    b.Reference("closeButton", &PlayerContextActionPanel::closeButton)
        .Reference("tweenScale", &PlayerContextActionPanel::tweenScale)
        .Reference("tweenAlpha", &PlayerContextActionPanel::tweenAlpha)
        .Reference("body", &PlayerContextActionPanel::body)
        .Reference("table", &PlayerContextActionPanel::table)
        .Reference("UpArrowObj", &PlayerContextActionPanel::UpArrowObj)
        .Reference("DownArrowObj", &PlayerContextActionPanel::DownArrowObj);
}

PlayerContextActionPanel* PlayerContextActionPanel::Current() {
    return Engine::World::Current().Statics<PlayerContextActionPanel>().current.Get();
}

void PlayerContextActionPanel::Hide() {
    auto& current = Engine::World::Current().Statics<PlayerContextActionPanel>().current;
    // The reference is reset in the same call as Destroy, so Current gives null from here on,
    // whenever the object itself goes away.
    if (auto* panel = current.Get()) Engine::World::Current().Destroy(panel->gameObject());
    current.Reset();
}

PlayerContextActionPanel* PlayerContextActionPanel::Show(Engine::Transform* parent, Engine::Transform* followed,
                                                         const std::vector<PlayerContextAction>& actions,
                                                         const glm::vec3& offset) {
    // At most one panel is current per world. The old one is removed before the template is
    // loaded, so if Show fails afterwards no panel is left.
    Hide();
    auto& res = Engine::Resources::Current();
    auto t = res.LoadTemplate(kTemplatePath);
    if (!t) {
        Engine::Debug::LogError(std::string("[PlayerContextActionPanel.Show] No panel template at ") + kTemplatePath);
        return nullptr;
    }
    Engine::GameObject* go = res.Instantiate(*t, parent);
    auto* panel = go ? go->GetComponent<PlayerContextActionPanel>() : nullptr;
    if (!panel) {
        Engine::Debug::LogError("[PlayerContextActionPanel.Show] The panel template has no panel component");
        if (go) Engine::World::Current().Destroy(go);
        return nullptr;
    }
    // Made current before Setup, because LateUpdate does nothing for a panel that is not the
    // current one.
    Engine::World::Current().Statics<PlayerContextActionPanel>().current = panel;
    panel->Setup(followed, actions, offset);
    return panel;
}

void PlayerContextActionPanel::Setup(Engine::Transform* followed, const std::vector<PlayerContextAction>& actions,
                                     const glm::vec3& offset) {
    followed_ = followed;
    Gui::Button* first = nullptr;
    Gui::Button* last = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Gui::Button* button = buttons[i].Get();
        if (!button) continue;
        // Buttons beyond the actions are switched off. With four buttons and two actions, buttons
        // 0 and 1 are filled, 2 and 3 are hidden, and first and last end up as buttons 0 and 1.
        // Actions beyond the number of buttons are not shown.
        if (i >= actions.size()) {
            SetActive(button->gameObject(), false);
            continue;
        }
        SetActive(button->gameObject(), true);
        // Removes the handlers the button already had, so a click runs only what is added here.
        button->onClick.Clear();
        const auto& action = actions[i];
        if (action.callback) {
            button->onClick.Add(action.callback).Detach();
            // Added after the action's own callback, as a separate handler that closes the panel.
            button->onClick.Add([] { Hide(); }).Detach();
        }
        // An action without a callback stays visible with its text, but its button is disabled.
        button->SetIsEnabled(static_cast<bool>(action.callback));
        if (i < labels.size()) Quillory::UI::WidgetExtensions::SetText(labels[i].Get(), action.text);
        if (!first) first = button;
        last = button;
    }
    // The body stretches from the first used button to the last, so its height follows the number
    // of actions. When first is set, last is set as well, which makes the second use valid.
    if (auto* b = body.Get(); b && first) {
        b->topAnchor.target = first->transform();
        b->bottomAnchor.target = last->transform();
    }
    offset_ = offset;
    // Goes through HideAnimated, unlike the action buttons, which call Hide directly.
    if (auto* close = closeButton.Get()) close->onClick.Add([this] { HideAnimated(); }).Detach();
    SetActive(gameObject(), true);
    for (const auto& r : rectsPreTableReposition) {
        if (auto* w = r.Get()) w->UpdateAnchors();
    }
    UpdateAnchors();
    // Keeps the body almost invisible while its layout is unsettled; LateUpdate raises the alpha
    // to 1 after the table has been repositioned.
    if (auto* b = body.Get()) b->SetAlpha(0.01f);
}

void PlayerContextActionPanel::LateUpdate() {
    if (Current() != this) return;
    // This step comes before the check of anchorsRequested_, so the table is repositioned one
    // frame after the request. In the frame of the request only repositionPending_ is set; in the
    // next one the table is laid out and, without a new request, Follow runs in the same call.
    if (repositionPending_) {
        repositionPending_ = false;
        if (auto* t = table.Get()) t->Reposition();
        for (const auto& r : rectsPostTableReposition) {
            auto* w = r.Get();
            if (!w) continue;
            // These widgets are anchored anew only now, because the table has just moved its
            // contents.
            w->UpdateAnchors();
            if (auto* b = body.Get()) b->SetAlpha(1.0f);
            if (auto* ta = tweenAlpha.Get()) {
                ta->ResetToBeginning();
                ta->PlayForward();
            }
        }
    }
    if (anchorsRequested_) {
        anchorsRequested_ = false;
        repositionPending_ = true;
    } else if (!repositionPending_) {
        // Held back while a layout step is outstanding, since the placement uses the body's
        // height.
        Follow();
    }
}

void PlayerContextActionPanel::Follow() {
    Engine::Transform* target = followed_.Get();
    Gui::Widget* b = body.Get();
    const Gui::UICamera* camera = Gui::UICamera::Current();
    if (!target || !b || !camera) return;
    const float screenY = camera->WorldToScreen(target->position()).y;
    // With a screen height of 1080 the limit is 540: a target at 800 counts as upper, while one at
    // 300 or at exactly 540 counts as lower.
    const bool upperHalf = screenY > Gui::UICamera::ScreenSize().y * 0.5f;
    // The point is in the target's local space. For an upper target it lies 100 units below; for a
    // lower one it lies above by the body's height plus 100, so a body 200 high gives 300. Of the
    // offset only x is used.
    const glm::vec3 local = upperHalf ? glm::vec3(offset_.x, -100.0f, 0.0f)
                                      : glm::vec3(offset_.x, static_cast<float>(b->height()) + 100.0f, 0.0f);
    b->transform()->SetPosition(target->TransformPoint(local));
    // Exactly one of the two arrows is on, and it changes when the target crosses the middle of
    // the screen.
    SetActive(UpArrowObj.Get(), upperHalf);
    SetActive(DownArrowObj.Get(), !upperHalf);
}

void PlayerContextActionPanel::HideAnimated() {
    auto* ts = tweenScale.Get();
    // Without a scale tween there is no finish event to wait for, so the panel is removed at once.
    if (!ts) {
        Hide();
        return;
    }
    ts->SetEnabled(true);
    // The removal hangs on the scale tween alone; the alpha tween runs beside it and is optional.
    // The handler captures nothing and calls the static Hide, so it acts on the panel that is
    // current when the tween ends.
    ts->AddOnFinished([] { Hide(); }, true);
    ts->PlayReverse();
    if (auto* ta = tweenAlpha.Get()) {
        ta->SetEnabled(true);
        ta->PlayReverse();
    }
}

void PlayerContextActionPanel::ShowAnimated() {
    // Plays whichever of the two tweens is set; neither is rewound first, so each goes on from
    // where it stands.
    if (auto* ts = tweenScale.Get()) ts->PlayForward();
    if (auto* ta = tweenAlpha.Get()) ta->PlayForward();
}

}  // namespace Sources::Scripts::Infrastructure
