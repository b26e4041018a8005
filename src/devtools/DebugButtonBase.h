#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Quillory {

// What the clickable entries of a debug window share: a label, a background that takes the entry's
// colour, the click relay and the button whose colours follow the background.
class DebugButtonBase : public Engine::Behaviour {
public:
    Engine::Ref<Gui::Label> label;
    Engine::Ref<Gui::Sprite> backgroundSprite;
    Engine::Ref<Gui::Button> buttonHandler;
    Engine::Ref<Gui::Button> buttonForColors;

protected:
    template <class T>
    static Engine::ComponentRegistry::Builder<T> RegisterButton(Engine::ComponentRegistry& registry, const char* name) {
        auto b = registry.Register<T>(name);
        b.Reference("label", static_cast<Engine::Ref<Gui::Label> T::*>(&T::label))
            .Reference("backgroundSprite", static_cast<Engine::Ref<Gui::Sprite> T::*>(&T::backgroundSprite))
            .Reference("buttonHandler", static_cast<Engine::Ref<Gui::Button> T::*>(&T::buttonHandler))
            .Reference("buttonForColors", static_cast<Engine::Ref<Gui::Button> T::*>(&T::buttonForColors));
        return b;
    }
    // The label's text and the entry's colour.
    void Show(const std::string& text, const Gui::Color& colour);
    // The click relay's clicks reach OnClicked from now on, once; false when there is no relay.
    bool ListenForClicks();
    bool Connected() const { return click_.Connected(); }
    // What a click of the relay does.
    virtual void OnClicked() {}

private:
    Engine::Connection click_;
};

}  // namespace Quillory
