#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}

namespace Hollwyke {

// A plain click handler for windows, list entries and developer views; also tells when a press
// ends away from the button.
class ButtonHandler : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Handler = Engine::Event<ButtonHandler*>;

    bool isEnable = true;

    Engine::Connection AddClickedHandler(Handler::Fn fn) { return clicked_.Add(std::move(fn)); }
    void RemoveClickedHandler(Handler::Token t) { clicked_.Remove(t); }
    Handler::Token AddOutUnPressHandler(Handler::Fn fn) { return outUnPress_.Add(std::move(fn)).Detach(); }
    void RemoveOutUnPressHandler(Handler::Token t) { outUnPress_.Remove(t); }
    bool HasClickedHandlers() const { return clicked_.Count() > 0; }

    void DoClick();
    // Only the click handlers go.
    void ClearEvents() { clicked_.Clear(); }
    // A release with the object that is under the touch at that moment.
    void Released(const Engine::GameObject* under);

    void OnClick() override { DoClick(); }
    void OnPress(bool down) override;

private:
    Handler clicked_;
    Handler outUnPress_;
};

}  // namespace Hollwyke
