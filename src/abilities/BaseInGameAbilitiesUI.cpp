/*
 * Connects the ability buttons to the local player's controller and turns presses into
 * activations. Start waits for spawned players; BindPlayer takes the local one, lets BuildButtons
 * fill the buttons, indexes them by ID and stops waiting. A successful activation marks its button
 * in use until the controller reports the ability's end. Changes end in Refresh, which subclasses
 * override to redraw.
 */
#include "abilities/BaseInGameAbilitiesUI.h"

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

BaseInGameAbilitiesUI::Statics& BaseInGameAbilitiesUI::S() {
    return Engine::World::Current().Statics<BaseInGameAbilitiesUI>();
}

void BaseInGameAbilitiesUI::AbilityButtonUI::ShowIcon(const std::string& texture) {
    for (const auto& ref : skillTexture) {
        Gui::UITexture* t = ref.Get();
        if (!t) continue;
        t->SetMainTexture(std::make_shared<Gui::Texture>(Gui::Texture{texture, 0, 0}));
        t->SetEnabled(false);
        t->SetEnabled(true);
    }
}

void BaseInGameAbilitiesUI::AbilityButtonUI::EnableCollider(bool on) {
    if (Engine::Behaviour* c = buttonCollider.Get()) c->SetEnabled(on);
}

// Leaves the button ready for a press: not in use, collider on and block overlay hidden. ID is
// assigned before it is passed on to the activate button.
void BaseInGameAbilitiesUI::AbilityButtonUI::SetUpButton(const AbbilityInfo& info) {
    ID = info.ID;
    cost = info.price;
    _abilityInfo = info;
    ShowIcon(info.abilitiIcon);
    inUse = false;
    EnableCollider(true);
    if (InGameActivateAbilityButton* b = abilityActivateButton.Get()) b->SetAbilityId(ID);
    SetActiveBlockUi(false);
}

void BaseInGameAbilitiesUI::AbilityButtonUI::SetActiveBlockUi(bool on) {
    if (Gui::UITexture* b = blockUi.Get()) b->gameObject()->SetActive(on);
}

void BaseInGameAbilitiesUI::Start() {
    auto& spawned = world()->Statics<BaseInGameAbilitiesUI>().AnyPlayerSpawned;
    Engine::Ref<BaseInGameAbilitiesUI> self(this);
    spawned.AddHandler(Engine::EventKey::Of(this), [self](PlayerAbilitiesController* c, bool local) {
        if (self) self->BindPlayer(c, local);
    });
    subscribedToSpawns_ = true;
}

void BaseInGameAbilitiesUI::Unbind() {
    // Both BindPlayer and OnDestroy call this, and the flag makes the second call do nothing. The
    // controller's events are not touched here.
    if (!subscribedToSpawns_ || !world()) return;
    subscribedToSpawns_ = false;
    world()->Statics<BaseInGameAbilitiesUI>().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
}

void BaseInGameAbilitiesUI::OnDestroy() {
    Unbind();
    // The controller may be destroyed before this interface. If it still exists, the handlers are
    // removed with the key they were added under.
    if (PlayerAbilitiesController* c = controller_.Get()) {
        c->AbilityDeactivated.Remove(Engine::EventKey::Of(this));
        if (BaseInGameAbiltiesReceiving* r = c->Receiver()) r->AbilitiesChanged.Remove(Engine::EventKey::Of(this));
    }
}

void BaseInGameAbilitiesUI::BindPlayer(PlayerAbilitiesController* controller, bool local) {
    // Other players' spawns are passed over, and the interface goes on waiting for the local one.
    if (!controller || !local) return;
    controller_ = controller;
    // Must come before the indexing loop below, which reads the IDs that a subclass sets here.
    BuildButtons();
    const auto key = Engine::EventKey::Of(this);
    Engine::Ref<BaseInGameAbilitiesUI> self(this);
    controller->AbilityDeactivated.AddHandler(key, [self](const std::string& name) {
        if (self) self->OnAbilityFinished(name);
    });
    if (BaseInGameAbiltiesReceiving* r = controller->Receiver()) {
        r->AbilitiesChanged.AddHandler(key, [self] {
            if (self) self->Refresh();
        });
    }
    // The map is rebuilt from nothing, and a repeated ID keeps its last position: IDs A, empty, B,
    // A give A at 3 and B at 2, with the activate button of position 1 hidden.
    buttonsById.clear();
    for (size_t i = 0; i < skillButtons.size(); ++i) {
        AbilityButtonUI& b = skillButtons[i];
        InGameActivateAbilityButton* activate = b.abilityActivateButton.Get();
        if (b.ID.empty()) {
            if (activate) activate->gameObject()->SetActive(false);
            continue;
        }
        if (activate) activate->gameObject()->SetActive(true);
        buttonsById[b.ID] = i;
    }
    Unbind();
}

// The map stores positions, which may be stale if skillButtons has shrunk since binding, hence the
// range check. The returned pointer is valid until the vector is next rebuilt.
BaseInGameAbilitiesUI::AbilityButtonUI* BaseInGameAbilitiesUI::ButtonOf(const std::string& name) {
    auto it = buttonsById.find(name);
    return it == buttonsById.end() || it->second >= skillButtons.size() ? nullptr : &skillButtons[it->second];
}

bool BaseInGameAbilitiesUI::CanActivateAbility(const std::string& name) {
    return buttonsById.find(name) != buttonsById.end();
}

void BaseInGameAbilitiesUI::ActivateAbility(const std::string& name) {
    if (!CanActivateAbility(name)) {
        if (const auto& sound = world()->Statics<BaseInGameAbilitiesUI>().playUnreadySound) sound();
        return;
    }
    PlayerAbilitiesController* c = controller_.Get();
    // The button is marked in use after the controller accepts the activation, so a refused one
    // leaves the flags as they were and still reaches Refresh.
    if (AbilityButtonUI* b = ButtonOf(name); b && c && c->ActivateAbility(b->ID, static_cast<float>(b->cost))) {
        // The activation's events may have rebuilt the buttons.
        if (AbilityButtonUI* again = ButtonOf(name)) {
            abilityInUse = true;
            again->inUse = true;
            again->EnableCollider(true);
        }
    }
    Refresh();
}

void BaseInGameAbilitiesUI::OnAbilityFinished(const std::string& name) {
    if (AbilityButtonUI* b = ButtonOf(name)) {
        b->inUse = false;
        abilityInUse = false;
    }
    Refresh();
}

// Returns the button's first icon, or null for an index out of range, an empty list or a reference
// that has no target.
Gui::UITexture* BaseInGameAbilitiesUI::GetSkillTexture(size_t index) const {
    if (index >= skillButtons.size() || skillButtons[index].skillTexture.empty()) return nullptr;
    return skillButtons[index].skillTexture.front().Get();
}

}  // namespace Quillory::Abilities
