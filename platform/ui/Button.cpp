/*
 * Turns touch events into a visible state and into clicks. OnPress and OnHover go through
 * SetState, which recolours the target widget and, for a Sprite, swaps its image. Click counts the
 * click and then notifies in a fixed order: the subclass hook, the onClick event, and last the
 * serialised calls. The Disabled state blocks all three inputs until SetState or SetIsEnabled
 * leaves it.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Sprite.h"

namespace Gui {

Widget* Button::Target() const {
    if (Widget* w = tweenTarget.Get()) return w;
    return GetComponent<Widget>();
}

void Button::Awake() {
    if (Widget* w = Target()) {
        // The widget's colour at this moment becomes the normal look, replacing any defaultColor
        // set earlier.
        defaultColor = w->color();
        if (auto* s = dynamic_cast<Sprite*>(w); s && normalSprite.empty()) normalSprite = s->spriteName();
    }
}

void Button::SetState(State s) {
    // Recorded before the widget check, so a button with nothing to recolour still tracks its
    // state.
    state_ = s;
    Widget* w = Target();
    if (!w) return;
    switch (s) {
        case State::Normal: w->SetColor(defaultColor); break;
        case State::Hover: w->SetColor(hover); break;
        case State::Pressed: w->SetColor(pressed); break;
        case State::Disabled: w->SetColor(disabledColor); break;
    }
    if (auto* sp = dynamic_cast<Sprite*>(w)) {
        // An empty sprite name means the image stays as it is.
        if (s == State::Disabled && !disabledSprite.empty()) sp->SetSpriteName(disabledSprite);
        else if (s != State::Disabled && !normalSprite.empty()) sp->SetSpriteName(normalSprite);
    }
}

void Button::Click() {
    if (!isEnabled()) return;
    ++clicks_;
    OnClicked();
    onClick.Raise();
    RunClickCalls();
}

void Button::RunClickCalls() {
    // A copy: a call may change this button's list (a window rebuilt under it).
    const std::vector<ClickCall> calls = clickCalls;
    for (const ClickCall& call : calls) {
        Engine::GameObject* go = call.target.Get();
        bool handled = false;
        if (go) {
            for (auto& c : go->components()) {
                auto* b = dynamic_cast<Engine::Behaviour*>(c.get());
                auto* t = dynamic_cast<ClickTarget*>(c.get());
                // No early exit: each enabled ClickTarget on the object is asked, and one positive
                // answer is enough.
                if (t && b && b->enabled() && t->InvokeClick(call.method)) handled = true;
            }
        }
        if (!handled) {
            Engine::Debug::LogError("[Button] " + name() + ": nothing answers the click method '" + call.method + "'" +
                                    (go ? " on " + go->name() : std::string(" (no target)")));
        }
    }
}

void Button::OnPress(bool down) {
    if (state_ == State::Disabled) return;
    // A release goes to Normal, even if the button was in Hover before the press.
    SetState(down ? State::Pressed : State::Normal);
}

void Button::OnHover(bool over) {
    if (state_ == State::Disabled) return;
    SetState(over ? State::Hover : State::Normal);
}

}  // namespace Gui
