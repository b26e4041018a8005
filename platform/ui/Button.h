#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/TouchReceiver.h"
#include "platform/ui/Widget.h"

namespace Gui {

// A clickable control: raises its click list for a touch that begins and ends on it, and shows
// a disabled look (colour and sprite of its target) while disabled.
class Button : public Engine::Behaviour, public TouchReceiver {
public:
    enum class State : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    Engine::Ref<Widget> tweenTarget;  // the widget that shows the state; this object's widget by default
    Color defaultColor = Color::White();
    Color hover{0.88f, 0.88f, 0.88f, 1.0f};
    Color pressed{0.72f, 0.72f, 0.72f, 1.0f};
    Color disabledColor = Color::Grey();
    std::string normalSprite;
    std::string disabledSprite;

    Engine::Event<> onClick;
    // The serialised click list: a method of a component on the target object (a ClickTarget).
    struct ClickCall {
        Engine::Ref<Engine::GameObject> target;
        std::string method;
    };
    std::vector<ClickCall> clickCalls;

    State state() const { return state_; }
    void SetState(State s);
    bool isEnabled() const { return isActiveAndEnabled() && state_ != State::Disabled; }
    void SetIsEnabled(bool on) { SetState(on ? State::Normal : State::Disabled); }

    // A click as a tap would make it: nothing while inactive, disabled or in the disabled state.
    void Click();
    int32_t clickCount() const { return clicks_; }

    void Awake() override;
    void OnPress(bool down) override;
    void OnClick() override { Click(); }
    void OnHover(bool over) override;

protected:
    virtual void OnClicked() {}

private:
    Widget* Target() const;
    void RunClickCalls();
    State state_ = State::Normal;
    int32_t clicks_ = 0;
};

}  // namespace Gui
