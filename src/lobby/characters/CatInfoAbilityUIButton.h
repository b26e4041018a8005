/*
 * Declares the button that shows one ability in a slot's row. The public fields are bound by name
 * in Register, while the private state is set by SetAbility and read back by the panel when the
 * player selects or equips.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
class InventoryItem;
}

namespace Quillory::Lobby {

class CatInfoAbilitiesUI;

// One ability button of the slots panel; a slot button only shows the icon.
class CatInfoAbilityUIButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // When true, SetAbility stops after the icon and leaves the background sprite and level block
    // untouched.
    bool isSlotButton = false;
    Engine::Ref<Gui::UITexture> abilityTexture;
    Engine::Ref<Gui::Sprite> abilityFontSprite;
    Engine::Ref<Engine::GameObject> selectedFontGO;
    Engine::Ref<Engine::GameObject> lvlBlockGO;
    Engine::Ref<Gui::Label> lvlBlockLabel;
    Gui::Color avaliableForEquipAbilityColor = Gui::Color::White();
    Gui::Color lockedAbilityColor = Gui::Color::Grey();
    Gui::Color canGetFromChestAbilityColor = Gui::Color::White();
    std::string canGetFromChestFontName;
    std::string avaliableOrLockedFontName;

    void SetAbility(CatInfoAbilitiesUI* panel, const std::shared_ptr<InventoryItem>& ability, int32_t slot);
    void SetSelected(bool on);
    void OnClick();
    bool InvokeClick(std::string_view method) override;

    // Returns a reference to the field that SetAbility overwrites, so take a copy of the pointer
    // before refilling the button.
    const std::shared_ptr<InventoryItem>& Ability() const { return ability_; }
    // The panel passes 1 to 3; 0 means SetAbility has not run yet.
    int32_t Slot() const { return slot_; }

private:
    std::shared_ptr<InventoryItem> ability_;
    int32_t slot_ = 0;
    Engine::Ref<CatInfoAbilitiesUI> panel_;
};

}  // namespace Quillory::Lobby
