#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::GameModesSelection {

class GameModeSlot;

// The small panel with a mode slot's details: its map picture, mode title and map title.
class GameModeInfoUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> gameModeNameLabel;
    Engine::Ref<Gui::Label> mapNameLabel;
    Engine::Ref<Gui::UITexture> mapPreview;
    Engine::Ref<Gui::Label> playersNumberLabel;        // not filled
    Engine::Ref<Gui::Label> gameModeDescriptionLabel;  // not filled

    void Show(const GameModeSlot& slot);
    void Hide();
};

}  // namespace Quillory::GameModesSelection
