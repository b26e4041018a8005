/*
 * Declares a pop-up whose content sits in a separate container object, so hiding it leaves the
 * component's own object alone.
 */
#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
class InventoryItem;
}

namespace Quillory::Lobby {

// The gallery panel's pop-up that explains an ability.
class CatAbilityInfoUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> abilityNameLabel;
    Engine::Ref<Gui::Label> abilityDescriptionLabel;
    Engine::Ref<Gui::UITexture> abilityTexture;

    // Can be called again while open; it replaces the icon and whichever texts the new ability
    // provides.
    void Show(const std::shared_ptr<InventoryItem>& ability);
    void CloseWindow();
    // Follows the container's own flag, so it can be true under a hidden parent.
    bool IsOpen() const { return container && container->activeSelf(); }
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Lobby
