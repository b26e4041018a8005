#pragma once
#include <functional>
#include <string>

#include "devtools/DebugButtonBase.h"

namespace Engine {
class GameObject;
}

namespace Quillory {

struct DebugToggleEntry;

// A two-state entry of a debug window: text, colour, action and check mark follow its entry's flag;
// a click flips the flag and runs the action of the state before the click.
class DebugToggleComponent : public DebugButtonBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> checkObject;

    // The entry must outlive this component's use of it.
    DebugToggleComponent& Setup(const std::string& offText, const std::string& onText, std::function<void()> offAction,
                                std::function<void()> onAction, DebugToggleEntry* entry, const Gui::Color& offColour,
                                const Gui::Color& onColour);
    // What a click does (the relay's handler).
    void Click();

private:
    void OnClicked() override { Click(); }
    DebugToggleEntry* entry_ = nullptr;
    std::string offText_, onText_;
    std::function<void()> offAction_, onAction_, current_;
    Gui::Color offColour_{0, 0, 0, 0}, onColour_{0, 0, 0, 0};
};

}  // namespace Quillory
