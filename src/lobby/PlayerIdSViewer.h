#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The player id text ("ID:" and the id, or a format with {0}); its labels start hidden.
class PlayerIdSViewer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> label;
    Engine::Ref<Gui::Label> buildLabel;
    std::string format;

    static std::string Text(const std::string& format, const std::string& playerId);
    void Awake() override;
};

}  // namespace Quillory::Lobby
