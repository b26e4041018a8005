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

// The parameters of a foldable button list of a debug window; its component reads the open flag.
struct DebugButtonListEntry {
    std::string text;
    std::function<void(bool)> onOpen;
    Gui::Color colour{0, 0, 0, 0};
    bool isOpen = false;
};

// A foldable list header: a click flips the open state, shows it as "<" or ">", and reports it.
class DebugButtonListComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> label;
    Engine::Ref<Gui::Label> arrowLabel;
    Engine::Ref<Gui::Sprite> backgroundSprite;
    Engine::Ref<Gui::Button> buttonHandler;
    Engine::Ref<Gui::Button> buttonForColors;

    // The entry must outlive this component's use of it.
    DebugButtonListComponent& Setup(const std::string& text, std::function<void(bool)> onOpen, DebugButtonListEntry* entry,
                                    const Gui::Color& colour);
    bool IsOpen() const { return open_; }
    void SetOpen(bool open);

private:
    DebugButtonListEntry* entry_ = nullptr;
    std::function<void(bool)> onOpen_;
    bool open_ = false;
    Engine::Connection click_;
};

}  // namespace Quillory
