#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Button;
class Label;
class Sprite;
}  // namespace Gui

namespace Quillory {

// Two buttons around a middle label (a stepper: − value +): each click runs its action and then the
// middle-label callback, which also runs once at the end of the set-up.
class DebugButtonDoubleComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> labelOneButton;
    Engine::Ref<Gui::Label> labelTwoButton;
    Engine::Ref<Gui::Label> labelMiddle;
    Engine::Ref<Gui::Sprite> buttonSpriteOne;
    Engine::Ref<Gui::Sprite> buttonSpriteTwo;
    Engine::Ref<Gui::Button> buttonHandlerOne;
    Engine::Ref<Gui::Button> buttonHandlerTwo;
    Engine::Ref<Gui::Button> buttonForColorsOne;
    Engine::Ref<Gui::Button> buttonForColorsTwo;

    DebugButtonDoubleComponent& Setup(const std::string& textOne, const std::string& textTwo, std::function<void()> one,
                                      std::function<void()> two, std::function<void(Gui::Label*)> middle,
                                      const Gui::Color& colour);

private:
    // A click runs the action (a member of this component), then the middle-label callback.
    // The click of one of the two buttons: its action, then the middle label again.
    Engine::Connection ClickOf(Gui::Button* button, bool second);
    void Clicked(bool second);
    std::function<void()> one_, two_;
    std::function<void(Gui::Label*)> middle_;
    Engine::Connection clickOne_, clickTwo_;
};

}  // namespace Quillory
