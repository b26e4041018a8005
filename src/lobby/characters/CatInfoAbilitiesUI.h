#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "lobby/characters/CatInfoAbilityUIButton.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The upgrade window's ability slots: the equipped ability of each of the three slots and, when
// opened, a row of buttons per slot to pick and equip another.
class CatInfoAbilitiesUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    using SlotList = std::array<std::shared_ptr<InventoryItem>, 3>;

    Engine::Ref<Gui::UITexture> firstAbilSlotTexture;
    Engine::Ref<Gui::UITexture> secondAbilSlotTexture;
    Engine::Ref<Gui::UITexture> thirdAbilSlotTexture;
    Engine::Ref<Engine::GameObject> containerGO;
    Engine::Ref<Engine::GameObject> equipButtonGO;
    Engine::Ref<Gui::Label> abilityNameLabel;
    Engine::Ref<Gui::Label> abilityInfoLabel;
    std::vector<Engine::Ref<CatInfoAbilityUIButton>> firstSlotButtons;
    std::vector<Engine::Ref<CatInfoAbilityUIButton>> secondSlotButtons;
    std::vector<Engine::Ref<CatInfoAbilityUIButton>> thirdSlotButtons;

    // Slot number -> three positions, the equipped ability first.
    const tsl::ordered_map<int32_t, SlotList>& SlotTable() const { return slots_; }
    void SetCat(int32_t catId);
    void Open();
    void Close();
    void Select(CatInfoAbilityUIButton* button);
    void EquipCurrentAbility();
    // The level lock is never set for an ability here.
    bool IsLockedByLevel(const std::shared_ptr<InventoryItem>&) const { return false; }
    CatInfoAbilityUIButton* Selected() const { return selected_.Get(); }
    bool IsEquipped(const std::shared_ptr<InventoryItem>& ability) const;
    bool InvokeClick(std::string_view method) override;

private:
    std::vector<Engine::Ref<CatInfoAbilityUIButton>>* Row(int32_t slot);
    void ShowSlotIcons();

    int32_t catId_ = 0;
    tsl::ordered_map<int32_t, SlotList> slots_;
    Engine::Ref<CatInfoAbilityUIButton> selected_;
};

}  // namespace Quillory::Lobby
