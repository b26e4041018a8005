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

// A button entry of a debug window: a set-up with an action replaces the earlier click handling.
class DebugButtonComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> label;
    Engine::Ref<Gui::Sprite> backgroundSprite;
    Engine::Ref<Gui::Button> buttonHandler;
    Engine::Ref<Gui::Button> buttonForColors;

    DebugButtonComponent& Setup(const std::string& text, std::function<void()> action, const Gui::Color& colour);

private:
    std::function<void()> action_;
    Engine::Connection click_;
};

}  // namespace Quillory
