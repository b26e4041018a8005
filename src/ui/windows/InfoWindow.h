#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "ui/widgets/ButtonHandler.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A window that shows one localised text; its button hides it.
class InfoWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _label;
    Engine::Ref<Hollwyke::ButtonHandler> button;

    void Show(const std::string& key);
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Connection clicked_;
};

}  // namespace Quillory
