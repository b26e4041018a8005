/*
 * Keeps a table of up to three abilities per slot for one character and lets the player swap the
 * equipped one. SetCat builds the table and the slot icons, Open copies it onto the button rows,
 * and Select and EquipCurrentAbility then work on the buttons. Equipping changes the buttons and
 * AbilitiesManager but not the table, which Close rebuilds. SetCat therefore has to come before
 * Open.
 */
#include "lobby/characters/CatInfoAbilitiesUI.h"

#include "abilities/AbilitiesInfoStorage.h"
#include "abilities/AbilitiesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/InventoryItem.h"
#include "ui/RefList.h"

namespace Quillory::Lobby {

void CatInfoAbilitiesUI::SetCat(int32_t catId) {
    catId_ = catId;
    slots_.clear();
    const auto levels = AbilitiesManager::GetAbilitiesByLevel(catId);
    const auto equipped = AbilitiesManager::GetEquippedAbilities(catId);
    auto& inv = InventoryManager::Instance();
    for (const auto& [slot, names] : levels) {
        SlotList list{};
        // Position 0 is reserved for the equipped ability, so the others count from 1. For names
        // A, B, C with B equipped the list is B, A, C. With none equipped position 0 stays null, A
        // and B take positions 1 and 2, and C finds no room. Names the inventory cannot resolve
        // use up no position.
        size_t k = 1;
        for (const auto& name : names) {
            auto item = inv.GetByTypeAndName(ItemType::Ability, name);
            if (!item) continue;
            if (equipped.count(item->Id())) {
                if (!list[0]) list[0] = item;  // a second equipped one has no position
            } else {
                if (k < list.size()) list[k] = item;
                ++k;
            }
        }
        slots_[slot] = list;
    }
    ShowSlotIcons();
}

void CatInfoAbilitiesUI::ShowSlotIcons() {
    const Engine::Ref<Gui::UITexture>* icons[] = {&firstAbilSlotTexture, &secondAbilSlotTexture, &thirdAbilSlotTexture};
    for (int32_t slot = 1; slot <= 3; ++slot) {
        Gui::UITexture* t = icons[slot - 1]->Get();
        if (!t) continue;
        auto it = slots_.find(slot);
        const auto& item = it == slots_.end() ? nullptr : it->second[0];
        t->SetMainTexture(item ? std::make_shared<const Gui::Texture>(Gui::Texture{item->Icon(), 0, 0}) : nullptr);
    }
}

// Slots are numbered from 1; any other number gives null, which callers check.
std::vector<Engine::Ref<CatInfoAbilityUIButton>>* CatInfoAbilitiesUI::Row(int32_t slot) {
    switch (slot) {
        case 1: return &firstSlotButtons;
        case 2: return &secondSlotButtons;
        case 3: return &thirdSlotButtons;
        default: return nullptr;
    }
}

void CatInfoAbilitiesUI::Open() {
    if (Engine::GameObject* e = equipButtonGO.Get()) e->SetActive(false);
    // The first row sets how many columns are filled; shorter rows are skipped where they end. A
    // column beyond the table's three positions gets a null ability, which clears the button.
    for (size_t i = 0; i < firstSlotButtons.size(); ++i) {
        for (int32_t slot = 1; slot <= 3; ++slot) {
            auto* row = Row(slot);
            if (!row || i >= row->size()) continue;
            CatInfoAbilityUIButton* b = (*row)[i].Get();
            if (!b) continue;
            auto it = slots_.find(slot);
            const auto item = it != slots_.end() && i < it->second.size() ? it->second[i] : nullptr;
            b->SetAbility(this, item, slot);
        }
    }
    // SetAbility has just removed the highlight from the filled buttons, so the old selection is
    // dropped before the first button is chosen. Select then decides whether the equip button
    // reappears.
    selected_ = nullptr;
    if (!firstSlotButtons.empty()) Select(firstSlotButtons[0].Get());
    if (Engine::GameObject* c = containerGO.Get()) c->SetActive(true);
}

void CatInfoAbilitiesUI::Close() {
    // Rebuilding the table picks up abilities equipped since Open, so the slot icons match them.
    SetCat(catId_);
    if (Engine::GameObject* c = containerGO.Get()) c->SetActive(false);
}

// Asks the manager rather than the table, so the answer is right straight after an equip, before
// the table is rebuilt.
bool CatInfoAbilitiesUI::IsEquipped(const std::shared_ptr<InventoryItem>& ability) const {
    return ability && AbilitiesManager::GetEquippedAbilities(catId_).count(ability->Id()) > 0;
}

void CatInfoAbilitiesUI::Select(CatInfoAbilityUIButton* button) {
    if (!button) return;
    // The old highlight goes off before the new one goes on; in the reverse order, clicking the
    // selected button again would leave it without a highlight.
    if (auto* old = selected_.Get()) old->SetSelected(false);
    button->SetSelected(true);
    selected_ = button;
    const auto& ability = button->Ability();
    if (abilityNameLabel) abilityNameLabel->SetText(ability ? ability->Name() : std::string());
    if (abilityInfoLabel) {
        const auto* storage = Abilities::AbilitiesInfoStorage::Instance();
        const auto* info = storage && ability ? storage->GetAbilityInfo(ability->Name()) : nullptr;
        abilityInfoLabel->SetText(info ? info->description : std::string());
    }
    if (Engine::GameObject* e = equipButtonGO.Get()) e->SetActive(ability && !IsEquipped(ability));
}

void CatInfoAbilitiesUI::EquipCurrentAbility() {
    CatInfoAbilityUIButton* selected = selected_.Get();
    if (!selected || !selected->Ability()) return;
    // This has to be a copy of the pointer, since SetAbility below overwrites the button's own
    // one.
    const auto chosen = selected->Ability();
    std::shared_ptr<InventoryItem> previous;
    auto* row = Row(selected->Slot());
    // Swaps the chosen ability with the one in the row's first button and moves the selection
    // there. A row showing B, A, C with A selected becomes A, B, C.
    if (row && !row->empty() && (*row)[0]) {
        CatInfoAbilityUIButton* first = (*row)[0].Get();
        previous = first->Ability();
        first->SetAbility(this, chosen, selected->Slot());
        if (first != selected) selected->SetAbility(this, previous, selected->Slot());
        selected->SetSelected(false);
        first->SetSelected(true);
        selected_ = first;
    }
    // An id of 0 stands for no previous ability, as when the first button was empty.
    const bool ok = AbilitiesManager::ReplaceAbility(catId_, chosen->Id(), previous ? previous->Id() : 0);
    if (ok) {
        if (Engine::GameObject* e = equipButtonGO.Get()) e->SetActive(false);
    }
}

bool CatInfoAbilitiesUI::InvokeClick(std::string_view method) {
    if (method != "EquipCurrentAbility") return false;
    EquipCurrentAbility();
    return true;
}

void CatInfoAbilitiesUI::Register(Engine::ComponentRegistry& registry) {
    using P = CatInfoAbilitiesUI;
    registry.Register<P>("CatInfoAbilitiesUI")
        .Reference("firstAbilSlotTexture", &P::firstAbilSlotTexture)
        .Reference("secondAbilSlotTexture", &P::secondAbilSlotTexture)
        .Reference("thirdAbilSlotTexture", &P::thirdAbilSlotTexture)
        .Reference("containerGO", &P::containerGO)
        .Reference("equipButtonGO", &P::equipButtonGO)
        .Reference("abilityNameLabel", &P::abilityNameLabel)
        .Reference("abilityInfoLabel", &P::abilityInfoLabel)
        .Setter("firstSlotButtons", UI::RefList(&P::firstSlotButtons))
        .Setter("secondSlotButtons", UI::RefList(&P::secondSlotButtons))
        .Setter("thirdSlotButtons", UI::RefList(&P::thirdSlotButtons));
}

}  // namespace Quillory::Lobby
