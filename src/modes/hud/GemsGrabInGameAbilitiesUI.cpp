/*
 * Fills the ability buttons from the player's equipped abilities and keeps their look, colliders
 * and the points bars current. BuildButtons prices and sorts the abilities, sets up the buttons
 * and subscribes to the mode's points. From then on point changes drive the bars, while Refresh
 * derives each button's state from inUse and from what the controller allows. ActivateAbility
 * locks the other buttons and OnAbilityFinished unlocks them again. OpenChoosePanel and
 * CloseChoosePanel swap the choice panel with the top points display.
 */
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"

#include <algorithm>
#include <vector>

#include "abilities/AbilityButtonFields.h"
#include "abilities/PlayerAbilitiesController.h"
#include "modes/BaseGameModeController.h"
#include "modes/GemsGrabInGameAbiltiesReceiving.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

using Abilities::AbbilityInfo;
using Abilities::PlayerAbilitiesController;

namespace {
// Accepts null, so callers can pass an unassigned reference straight from Get().
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Paint(const std::vector<Engine::Ref<Gui::UITexture>>& textures, const Gui::Color& c) {
    for (const auto& ref : textures)
        if (Gui::UITexture* t = ref.Get()) t->SetColor(c);
}
// Rewinding before disabling puts each tweener back at its start, so a button doesn't freeze
// halfway through its animation.
void ResetAndDisable(const std::vector<Engine::Ref<Tweening::UITweener>>& tweens) {
    for (const auto& ref : tweens) {
        if (Tweening::UITweener* t = ref.Get()) {
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
    }
}
void StopParticles(const std::vector<Engine::Ref<Particles::ParticleSystem>>& list) {
    for (const auto& ref : list)
        if (Particles::ParticleSystem* p = ref.Get()) p->Stop();
}
}  // namespace

void GemsGrabInGameAbilitiesUI::BindPlayer(PlayerAbilitiesController* controller, bool local) {
    BaseInGameAbilitiesUI::BindPlayer(controller, local);
}

void GemsGrabInGameAbilitiesUI::BuildButtons() {
    maxPoints = kMaxPoints;
    // The flag keeps a second BuildButtons call from subscribing twice. If no mode exists yet the
    // flag stays false, and the next call tries again.
    if (!pointsSubscribed_) {
        if (auto* mode = Modes::BaseGameModeController::Instance()) {
            mode->AbilitiesPointsChanged.Add(this, &GemsGrabInGameAbilitiesUI::OnAbilitiesPointsChanged).Detach();
            pointsSubscribed_ = true;
        }
    }
    PlayerAbilitiesController* c = controller_.Get();
    std::vector<AbbilityInfo> infos;
    if (c) {
        const auto& icons = world()->Statics<BaseInGameAbilitiesUI>().abilityIcons;
        for (int32_t id : c->EquippedAbilityIds()) {
            AbbilityInfo info;
            info.ID = c->AbilityItemName(id);
            // The icon provider is a callable that may be unset; then both icons keep their
            // default values.
            if (icons) std::tie(info.abilitiIcon, info.abilitiIconCharged) = icons(id);
            // The price is looked up by item name, not by the numeric id, so info.ID has to be set
            // first.
            info.price = Modes::GemsGrabInGameAbiltiesReceiving::Price(info.ID);
            infos.push_back(std::move(info));
        }
    }
    // Buttons are filled by position, so this order is the order on screen: prices 90, 30, 60
    // become 30, 60, 90. The stable sort keeps equally priced abilities in equipped order.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const AbbilityInfo& a, const AbbilityInfo& b) { return a.price < b.price; });
    // Cutting the list after the sort drops the dearest abilities and keeps the index into
    // skillButtons in range below. With five abilities and four buttons, the fifth and dearest is
    // left out.
    if (infos.size() > skillButtons.size()) {
        Engine::Debug::LogError("[GemsGrabInGameAbilitiesUI] " + std::to_string(infos.size()) + " abilities for " +
                                    std::to_string(skillButtons.size()) + " buttons: the dearest get no button",
                                this);
        infos.resize(skillButtons.size());
    }
    // The click handlers capture this reference instead of a raw pointer and test it before each
    // call.
    Engine::Ref<GemsGrabInGameAbilitiesUI> self(this);
    for (size_t i = 0; i < infos.size(); ++i) {
        AbilityButtonUI& b = skillButtons[i];
        b.SetUpButton(infos[i]);
        if (Abilities::InGameActivateAbilityButton* a = b.abilityActivateButton.Get()) {
            // The handler is added under a key made from this panel, which ties it to its
            // subscriber.
            a->Activated.AddHandler(Engine::EventKey::Of(this), [self](const std::string& name) {
                if (self) self->ActivateAbility(name);
            });
        }
    }
    Refresh();
}

void GemsGrabInGameAbilitiesUI::OnAbilitiesPointsChanged(int32_t n) {
    if (topUIAbilitiesScoreCount) topUIAbilitiesScoreCount->SetText(std::to_string(n));
    // The casts avoid integer division, which would give 0 for each count below kMaxPoints: 60
    // points give 60 / 240 = 0.25. The label shows the plain count.
    const float fill = static_cast<float>(n) / static_cast<float>(kMaxPoints);
    if (topUIAbilitiesScoreBar) topUIAbilitiesScoreBar->SetFillAmount(fill);
    if (chooseAbilityAbilitiesScoreBar) chooseAbilityAbilitiesScoreBar->SetFillAmount(fill);
}

void GemsGrabInGameAbilitiesUI::OpenChoosePanel() {
    abilityInUse = false;
    SetActive(topAbilitiesInfoContainer.Get(), false);
    SetActive(chooseAbilityContainer.Get(), true);
    // Copies the fill already shown on the top bar, so the choice panel opens with the same value
    // without waiting for the next points change.
    if (chooseAbilityAbilitiesScoreBar && topUIAbilitiesScoreBar)
        chooseAbilityAbilitiesScoreBar->SetFillAmount(topUIAbilitiesScoreBar->fillAmount());
    // The inUse flags must be cleared before Refresh, which tests them first and would otherwise
    // still paint a button as active.
    for (auto& b : skillButtons) b.inUse = false;
    Refresh();
}

void GemsGrabInGameAbilitiesUI::CloseChoosePanel() {
    SetActive(topAbilitiesInfoContainer.Get(), true);
    SetActive(chooseAbilityContainer.Get(), false);
}

// Puts each button into one of three states: in use, available or disabled. The in-use test comes
// first, so a running ability keeps its active colour even if it could be activated again. That
// branch leaves the collider as it is.
void GemsGrabInGameAbilitiesUI::Refresh() {
    const PlayerAbilitiesController* c = controller_.Get();
    for (auto& b : skillButtons) {
        if (b.inUse) {
            Paint(b.backGround, activeAbilityColor);
            ResetAndDisable(b.canActivateTweeners);
            // A button without an ability has an empty ID and so falls through to the disabled
            // branch, as do all buttons not in use while no controller is bound.
            StopParticles(b.canActivateParticles);
        } else if (c && !b.ID.empty() && c->CanActivateAbility(b.ID, 0)) {
            b.EnableCollider(true);
            Paint(b.backGround, avaliableAbilityColor);
            // Available buttons have their animation restarted from the beginning on every
            // Refresh, not just when they become available.
            for (const auto& ref : b.canActivateTweeners) {
                if (Tweening::UITweener* t = ref.Get()) {
                    t->SetEnabled(true);
                    t->ResetToBeginning();
                    t->PlayForward();
                }
            }
            for (const auto& ref : b.canActivateParticles)
                if (Particles::ParticleSystem* p = ref.Get()) p->Play();
        } else {
            Paint(b.backGround, disabledAbilityColor);
            ResetAndDisable(b.canActivateTweeners);
            b.EnableCollider(false);
            StopParticles(b.canActivateParticles);
        }
    }
}

bool GemsGrabInGameAbilitiesUI::CanActivateAbility(const std::string& name) {
    // Three conditions must hold: no ability is in use, the base class agrees, and the bound
    // controller has the ability. Without a controller the answer is no.
    if (IsAbilityInUse() || !BaseInGameAbilitiesUI::CanActivateAbility(name)) return false;
    const PlayerAbilitiesController* c = controller_.Get();
    return c && c->HasAbility(name);
}

void GemsGrabInGameAbilitiesUI::ActivateAbility(const std::string& name) {
    BaseInGameAbilitiesUI::ActivateAbility(name);
    for (auto& b : skillButtons) {
        // Locks every button except the chosen one until OnAbilityFinished enables the colliders
        // again.
        if (b.ID != name) b.EnableCollider(false);
    }
}

void GemsGrabInGameAbilitiesUI::OnAbilityFinished(const std::string& name) {
    BaseInGameAbilitiesUI::OnAbilityFinished(name);
    for (auto& b : skillButtons) b.EnableCollider(true);
}

void GemsGrabInGameAbilitiesUI::OnDestroy() {
    BaseInGameAbilitiesUI::OnDestroy();
    // The flag is cleared even when the mode is already gone, in which case there is no event left
    // to unsubscribe from.
    if (pointsSubscribed_) {
        pointsSubscribed_ = false;
        if (auto* mode = Modes::BaseGameModeController::Instance())
            mode->AbilitiesPointsChanged.Remove(this, &GemsGrabInGameAbilitiesUI::OnAbilitiesPointsChanged);
    }
}

void GemsGrabInGameAbilitiesUI::Register(Engine::ComponentRegistry& registry) {
    using Self = GemsGrabInGameAbilitiesUI;
    using Abilities::ReadColor;
    // chooseAbilityContainer is cast because it is inherited: a pointer to a base member has the
    // base class in its type, while this builder works with Self.
    registry.Register<Self>("GemsGrabInGameAbilitiesUI")
        .Reference("chooseAbilityContainer", static_cast<Engine::Ref<Engine::GameObject> Self::*>(&Self::chooseAbilityContainer))
        .Setter("skillButtons", &Abilities::ReadButtons<Self>)
        .Setter("disabledAbilityColor", [](Self& s, const Engine::Json& j) { s.disabledAbilityColor = ReadColor(j); })
        .Setter("activeAbilityColor", [](Self& s, const Engine::Json& j) { s.activeAbilityColor = ReadColor(j); })
        .Setter("avaliableAbilityColor", [](Self& s, const Engine::Json& j) { s.avaliableAbilityColor = ReadColor(j); })
        .Reference("topAbilitiesInfoContainer", &Self::topAbilitiesInfoContainer)
        .Reference("topUIAbilitiesScoreCount", &Self::topUIAbilitiesScoreCount)
        .Reference("topUIAbilitiesScoreBar", &Self::topUIAbilitiesScoreBar)
        .Reference("chooseAbilityAbilitiesScoreBar", &Self::chooseAbilityAbilitiesScoreBar);
}

}  // namespace Quillory::Hud
