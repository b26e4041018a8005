/*
 * Fills the ability buttons from the controller's equipped abilities, repaints them by state and
 * sends a picked-up icon towards its button. BuildButtons sorts the abilities by price, hands them
 * to the buttons and calls Refresh, which gives each button one of three looks. A press comes back
 * through the button's Activated event to ActivateAbility, while the controller's
 * TimedAbilityActivated event starts the drain of a button's background. The pick-up animation is
 * a chain of tween callbacks wired in Start and replayed by ShowPickUp. The callbacks hold an
 * Engine::Ref and test it, since they may run after the component is gone.
 */
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"

#include <algorithm>
#include <vector>

#include "abilities/AbilityButtonFields.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

namespace {
constexpr const char* kSaturation = "_Saturation";

// Rewinds before playing, so a tween that has already run starts from its beginning again. A null
// tween is ignored, which lets callers pass optional references straight in.
void Restart(Tweening::UITweener* t) {
    if (!t) return;
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
}

// Rewinds before disabling, so a stopped tween is left at its starting state instead of halfway.
void ResetAndDisable(const std::vector<Engine::Ref<Tweening::UITweener>>& tweens) {
    for (const auto& ref : tweens) {
        if (Tweening::UITweener* t = ref.Get()) {
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
    }
}

// The saturation shows only once the texture is drawn again.
void Saturate(const std::vector<Engine::Ref<Gui::UITexture>>& textures, float value) {
    for (const auto& ref : textures) {
        if (Gui::UITexture* t = ref.Get()) {
            t->SetMaterialFloat(kSaturation, value);
            // The off-and-on switch leaves the texture enabled, even if it was disabled before.
            t->SetEnabled(false);
            t->SetEnabled(true);
        }
    }
}

void Paint(const std::vector<Engine::Ref<Gui::UITexture>>& textures, const Gui::Color& c) {
    for (const auto& ref : textures)
        if (Gui::UITexture* t = ref.Get()) t->SetColor(c);
}
}  // namespace

// Null until Awake has stored a component, and again once OnDestroy has cleared it.
BattleRoyaleInGameAbilitiesUI* BattleRoyaleInGameAbilitiesUI::Instance() {
    return Engine::World::Current().Statics<BattleRoyaleInGameAbilitiesUI>().instance.Get();
}

void BattleRoyaleInGameAbilitiesUI::Awake() {
    world()->Statics<BattleRoyaleInGameAbilitiesUI>().instance = this;
}

// The flight's end starts the landing, whose end hides the icon (the flight's own end without one).
void BattleRoyaleInGameAbilitiesUI::Start() {
    BaseInGameAbilitiesUI::Start();
    Engine::Ref<BattleRoyaleInGameAbilitiesUI> self(this);
    // The position tween counts as the flight; the scale tween stands in when there is none, so
    // just one of the two triggers the landing.
    Tweening::UITweener* flight = pickUpAbilityTweener.Get();
    if (!flight) flight = pickUpAbilityTweenerScale.Get();
    if (flight) {
        flight->AddOnFinished([self] {
            if (self) self->OnPreFinishPickUpAbility();
        });
    }
    if (Tweening::UITweener* landing = onEndPickUpAbilityTween.Get()) {
        landing->AddOnFinished([self] {
            if (self) self->OnFinishPickupAbilityTweener();
        });
    } else if (flight) {
        // The flight now has two finish handlers: the first finds no landing tween to restart, and
        // this one hides the icon.
        flight->AddOnFinished([self] {
            if (self) self->OnFinishPickupAbilityTweener();
        });
    }
}

void BattleRoyaleInGameAbilitiesUI::OnDestroy() {
    BaseInGameAbilitiesUI::OnDestroy();
    // The statics below are reached through the world, so a component without one stops here.
    if (!world()) return;
    if (PlayerAbilitiesController* c = controller_.Get()) c->TimedAbilityActivated.Remove(Engine::EventKey::Of(this));
    auto& s = world()->Statics<BattleRoyaleInGameAbilitiesUI>();
    // Another component's Awake may have taken the slot since; clearing it unconditionally would
    // hide that one.
    if (s.instance.Get() == this) s.instance.Reset();
}

void BattleRoyaleInGameAbilitiesUI::BuildButtons() {
    // The flight tween moves the icon away from this position, so it is kept as the start of later
    // flights. Before BuildButtons has run, a flight would start from the zero vector.
    if (Gui::UITexture* icon = abilityPickUp.Get()) pickUpStart_ = icon->transform()->localPosition();
    PlayerAbilitiesController* c = controller_.Get();
    std::vector<AbbilityInfo> infos;
    if (c) {
        // Both hooks are optional. Without the price hook each ability costs 0, and the sort below
        // then keeps the equipped order.
        const auto& price = world()->Statics<BaseInGameAbiltiesReceiving>().abilityValue;
        const auto& icons = world()->Statics<BaseInGameAbilitiesUI>().abilityIcons;
        for (int32_t id : c->EquippedAbilityIds()) {
            AbbilityInfo info;
            info.ID = c->AbilityItemName(id);
            if (icons) std::tie(info.abilitiIcon, info.abilitiIconCharged) = icons(id);
            info.price = price ? price(info.ID, "Price") : 0;
            infos.push_back(std::move(info));
        }
    }
    // Cheapest first, with equal prices left in equipped order: A at 300, B at 100 and C at 300
    // become B, A, C.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const AbbilityInfo& a, const AbbilityInfo& b) { return a.price < b.price; });
    if (infos.size() > skillButtons.size()) {
        Engine::Debug::LogError("[BattleRoyaleInGameAbilitiesUI] " + std::to_string(infos.size()) +
                                    " abilities for " + std::to_string(skillButtons.size()) +
                                    " buttons: the dearest get no button",
                                this);
        // The list is sorted, so cutting its tail drops the most expensive: five abilities for
        // three buttons leave the three cheapest. The cut also keeps the loop below inside
        // skillButtons.
        infos.resize(skillButtons.size());
    }
    Engine::Ref<BattleRoyaleInGameAbilitiesUI> self(this);
    for (size_t i = 0; i < infos.size(); ++i) {
        AbilityButtonUI& b = skillButtons[i];
        b.SetUpButton(infos[i]);
        if (InGameActivateAbilityButton* a = b.abilityActivateButton.Get()) {
            a->Activated.AddHandler(Engine::EventKey::Of(this), [self](const std::string& name) {
                if (self) self->ActivateAbility(name);
            });
        }
    }
    Refresh();
    // The flag keeps a rebuild from subscribing again. It stays false while there is no
    // controller, so a later build can still subscribe.
    if (c && !temporarySubscribed_) {
        temporarySubscribed_ = true;
        c->TimedAbilityActivated.AddHandler(Engine::EventKey::Of(this), [self](const std::string& name, float d) {
            if (self) self->OnTemporaryAbilityActivated(name, d);
        });
    }
}

// In use wins over available, and available over disabled; without a controller, a button not in
// use gets the disabled look. Each branch sets background, tweens, particles and saturation, so
// none of these four lingers from the previous state. A new branch has to set them too.
void BattleRoyaleInGameAbilitiesUI::Refresh() {
    const auto& banned = world()->Statics<BaseInGameAbilitiesUI>().localPlayerCombatBanned;
    const PlayerAbilitiesController* c = controller_.Get();
    for (size_t i = 0; i < skillButtons.size(); ++i) {
        AbilityButtonUI& b = skillButtons[i];
        if (b.inUse) {
            Paint(b.backGround, activeAbilityColor);
            ResetAndDisable(b.canActivateTweeners);
            for (const auto& ref : b.canActivateParticles)
                if (Particles::ParticleSystem* p = ref.Get()) p->Stop();
            Saturate(b.skillTexture, 1.0f);
        } else if (c && c->CanActivateAbility(b.ID, static_cast<int32_t>(i))) {
            b.EnableCollider(true);
            Paint(b.backGround, avaliableAbilityColor);
            for (const auto& ref : b.canActivateTweeners) Restart(ref.Get());
            for (const auto& ref : b.canActivateParticles)
                if (Particles::ParticleSystem* p = ref.Get()) p->Play();
            Saturate(b.skillTexture, 1.0f);
        } else {
            Paint(b.backGround, disabledAbilityColor);
            Saturate(b.skillTexture, 0.0f);
            ResetAndDisable(b.canActivateTweeners);
            // The collider stays on for an unavailable ability, so the button can still take a
            // press.
            b.EnableCollider(true);
            for (const auto& ref : b.canActivateParticles)
                if (Particles::ParticleSystem* p = ref.Get()) p->Stop();
            // Tells a combat ban from an ability that merely cannot be activated now: the block
            // shows for the ban alone, and an unset hook counts as no ban.
            b.SetActiveBlockUi(banned && banned());
        }
    }
}

bool BattleRoyaleInGameAbilitiesUI::CanActivateAbility(const std::string& name) {
    const auto& banned = world()->Statics<BaseInGameAbilitiesUI>().localPlayerCombatBanned;
    if (banned && banned()) return false;
    if (IsAbilityInUse()) return false;
    // Buttons without an ability have an empty ID; skipping them keeps an empty name from matching
    // one.
    const auto button = std::find_if(skillButtons.begin(), skillButtons.end(),
                                     [&](const AbilityButtonUI& b) { return !b.ID.empty() && b.ID == name; });
    if (button == skillButtons.end()) return false;
    const PlayerAbilitiesController* c = controller_.Get();
    // The receiver's own answer too, as the buttons' lit state: a charge receiver holds every
    // ability but refuses one that is not charged.
    const auto position = static_cast<int32_t>(button - skillButtons.begin());
    // The position is the button's index, the same number Refresh passes, so both put the same
    // question to the controller.
    return c && c->HasAbility(name) && c->CanActivateAbility(name, position);
}

void BattleRoyaleInGameAbilitiesUI::OnAbilityFinished(const std::string& name) {
    BaseInGameAbilitiesUI::OnAbilityFinished(name);
}

void BattleRoyaleInGameAbilitiesUI::OnTemporaryAbilityActivated(const std::string& name, float duration) {
    auto it = std::find_if(skillButtons.begin(), skillButtons.end(),
                           [&](const AbilityButtonUI& b) { return !b.ID.empty() && b.ID == name; });
    // An ability without a button, or a button without a background, has nothing to drain and is
    // ignored.
    if (it == skillButtons.end() || it->backGround.empty()) return;
    // The new handle replaces the previous one, so IsDraining answers for the drain started last.
    drainRoutine_ = StartCoroutine(DrainFillRoutine(it->backGround.front(), duration));
}

Engine::Routine BattleRoyaleInGameAbilitiesUI::DrainFillRoutine(Engine::Ref<Gui::UITexture> texture, float duration) {
    float t = 0.0f;
    while (t <= 1.0f) {
        if (texture) texture->SetFillAmount(1.0f - t);
        // A duration of 0 or less drains at once.
        t = duration > 0.0f ? t + Engine::Time::deltaTime() / duration : 2.0f;
        co_await Engine::NextFrame{};
    }
    // The fill returns to full once the drain is over, so the background is whole for the next
    // state.
    if (texture) texture->SetFillAmount(1.0f);
}

void BattleRoyaleInGameAbilitiesUI::ShowPickUp(int32_t index) {
    Gui::UITexture* icon = abilityPickUp.Get();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= skillButtons.size() || !icon) return;
    Gui::UITexture* target = GetSkillTexture(static_cast<size_t>(index));
    if (!target) return;
    icon->SetMainTexture(target->mainTexture());
    if (Tweening::TweenPosition* flight = pickUpAbilityTweener.Get()) {
        // Both ends are written before the restart below, since the destination depends on the
        // button.
        flight->from = pickUpStart_;
        flight->to = target->transform()->localPosition();
    }
    // The previous flight ended by deactivating the icon, so it has to be shown again before its
    // tweens restart.
    icon->gameObject()->SetActive(true);
    Restart(pickUpAbilityTweener.Get());
    Restart(pickUpAbilityTweenerScale.Get());
    // Without the flight's tweens the icon lands at once.
    if (!pickUpAbilityTweener && !pickUpAbilityTweenerScale) OnFinishPickupAbilityTweener();
}

void BattleRoyaleInGameAbilitiesUI::OnPreFinishPickUpAbility() {
    Restart(onEndPickUpAbilityTween.Get());
}

void BattleRoyaleInGameAbilitiesUI::OnFinishPickupAbilityTweener() {
    if (Gui::UITexture* icon = abilityPickUp.Get()) icon->gameObject()->SetActive(false);
}

void BattleRoyaleInGameAbilitiesUI::Register(Engine::ComponentRegistry& registry) {
    using Self = BattleRoyaleInGameAbilitiesUI;
    // Colours and buttons go through setters because their JSON has to be converted first. The
    // cast is needed for an inherited member: its address has the base class's member-pointer
    // type, not that of Self.
    registry.Register<Self>("BattleRoyaleInGameAbilitiesUI")
        .Reference("chooseAbilityContainer", static_cast<Engine::Ref<Engine::GameObject> Self::*>(&Self::chooseAbilityContainer))
        .Setter("skillButtons", &ReadButtons<Self>)
        .Setter("disabledAbilityColor", [](Self& s, const Engine::Json& j) { s.disabledAbilityColor = ReadColor(j); })
        .Setter("activeAbilityColor", [](Self& s, const Engine::Json& j) { s.activeAbilityColor = ReadColor(j); })
        .Setter("avaliableAbilityColor", [](Self& s, const Engine::Json& j) { s.avaliableAbilityColor = ReadColor(j); })
        .Reference("abilityPickUp", &Self::abilityPickUp)
        .Reference("pickUpAbilityTweener", &Self::pickUpAbilityTweener)
        .Reference("pickUpAbilityTweenerScale", &Self::pickUpAbilityTweenerScale)
        .Reference("onEndPickUpAbilityTween", &Self::onEndPickUpAbilityTween);
}

}  // namespace Quillory::Abilities
