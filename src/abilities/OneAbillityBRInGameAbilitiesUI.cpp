/*
 * Drives the interface of a mode with a single ability button and a tip that suggests using it.
 * Awake hooks the match end and, for players with few battles, target changes; BuildButtons
 * subscribes to charge changes, puts the dearest ability on the button and routes its clicks to
 * ActivateAbility. A charge change runs Refresh, which paints the button as in use, ready or
 * charging and reports readiness through ShowReady. The tip opens when the ability is ready, a
 * player is targeted and the local player is inside the zone; two coroutines delay its hiding and
 * wait for the zone.
 */
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"

#include <algorithm>
#include <cmath>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/World.h"

namespace Quillory::AbilitySystem::UI {

using Abilities::AbbilityInfo;
using Abilities::BaseInGameAbiltiesReceiving;
using Abilities::InGameActivateAbilityButton;
using Abilities::PlayerAbilitiesController;

OneAbillityBRInGameAbilitiesUI::Statics& OneAbillityBRInGameAbilitiesUI::S() {
    return Engine::World::Current().Statics<OneAbillityBRInGameAbilitiesUI>();
}

OneAbillityBRInGameAbilitiesUI* OneAbillityBRInGameAbilitiesUI::Instance() {
    return S().instance.Get();
}

void OneAbillityBRInGameAbilitiesUI::Awake() {
    auto& s = world()->Statics<OneAbillityBRInGameAbilitiesUI>();
    s.instance = this;
    const auto key = Engine::EventKey::Of(this);
    // The handlers hold a Ref and test it, so an event raised after this component is gone does
    // nothing.
    Engine::Ref<OneAbillityBRInGameAbilitiesUI> self(this);
    if (Engine::Event<>* finished = s.matchFinishedEvent ? s.matchFinishedEvent() : nullptr) {
        finished->AddHandler(key, [self] {
            if (self) self->OnMatchFinished();
        });
    }
    const bool firstSteps = s.isFirstStepsTutorial && s.isFirstStepsTutorial();
    const int32_t battles = s.battlesCount ? s.battlesCount() : 0;
    // The limit is inclusive, and without a battlesCount hook the count is 0. When tips stay off,
    // target changes are not subscribed to and SetReady returns at once.
    if (!firstSteps && battles <= kTipBattles) {
        tipsEnabled_ = true;
        s.AnyLocalTargetChanged.AddHandler(key, [self](bool isPlayer) {
            if (self) self->OnAnyTargetChanged(isPlayer);
        });
    }
}

void OneAbillityBRInGameAbilitiesUI::Start() {
    BaseInGameAbilitiesUI::Start();
    StartCoroutine(LayoutRoutine());
}

void OneAbillityBRInGameAbilitiesUI::OnDestroy() {
    BaseInGameAbilitiesUI::OnDestroy();
    // The handlers live in the world's statics, so without a world there is nothing to unsubscribe
    // from.
    if (!world()) return;
    auto& s = world()->Statics<OneAbillityBRInGameAbilitiesUI>();
    const auto key = Engine::EventKey::Of(this);
    world()->Statics<OneAbillityBRInGameAbiltiesReceiving>().ChargeChanged.Remove(key);
    if (Engine::Event<>* finished = s.matchFinishedEvent ? s.matchFinishedEvent() : nullptr) finished->Remove(key);
    s.AnyLocalTargetChanged.Remove(key);
    // Another instance may have put itself here in its own Awake, so the entry is cleared only
    // while it still points to this one.
    if (s.instance.Get() == this) s.instance.Reset();
}

void OneAbillityBRInGameAbilitiesUI::OnMatchFinished() {
    // Unsubscribing first means that a second raise of the event does not play the tween again.
    if (Engine::Event<>* finished = S().matchFinishedEvent ? S().matchFinishedEvent() : nullptr)
        finished->Remove(Engine::EventKey::Of(this));
    if (Tweening::UITweener* t = disableTweener.Get()) t->PlayForward();
}

// Applies the player's button layout once widgetLayout exists and is active in the hierarchy,
// which is polled each frame. Without a button widget, or when the hook is unset or answers false,
// the button keeps the place and size it has.
Engine::Routine OneAbillityBRInGameAbilitiesUI::LayoutRoutine() {
    while (!widgetLayout || !widgetLayout->gameObject()->activeInHierarchy()) co_await Engine::NextFrame{};
    Gui::Widget* w = FirstButtonWidget();
    float x = 0, y = 0, scale = 0;
    const auto& layout = world()->Statics<OneAbillityBRInGameAbilitiesUI>().buttonLayout;
    if (!w || !layout || !layout(x, y, scale)) co_return;
    w->transform()->SetLocalPosition(glm::vec3(x, y, 0));
    // The third value serves as the side of a square and is rounded to the nearest whole number:
    // 149.6 gives 150 by 150.
    const auto side = static_cast<int32_t>(std::lround(scale));
    w->SetDimensions(side, side);
}

Gui::Widget* OneAbillityBRInGameAbilitiesUI::FirstButtonWidget() {
    AbilityButtonUI* b = FirstAbilityButton();
    InGameActivateAbilityButton* activate = b ? b->abilityActivateButton.Get() : nullptr;
    return activate ? activate->GetComponent<Gui::Widget>() : nullptr;
}

void OneAbillityBRInGameAbilitiesUI::SetChooseContainerActive(bool on) {
    if (Engine::GameObject* c = chooseAbilityContainer.Get()) c->SetActive(on);
}

void OneAbillityBRInGameAbilitiesUI::Block() {
    isBlocked = true;
    if (Gui::UITexture* t = blockedBadConnectionTexture.Get()) t->gameObject()->SetActive(true);
}

void OneAbillityBRInGameAbilitiesUI::Unblock() {
    isBlocked = false;
    if (Gui::UITexture* t = blockedBadConnectionTexture.Get()) t->gameObject()->SetActive(false);
}

void OneAbillityBRInGameAbilitiesUI::BuildButtons() {
    // The buttons can be built more than once; the flag keeps the charge handler from being added
    // again.
    if (!chargeSubscribed_) {
        Engine::Ref<OneAbillityBRInGameAbilitiesUI> self(this);
        world()->Statics<OneAbillityBRInGameAbiltiesReceiving>().ChargeChanged.AddHandler(
            Engine::EventKey::Of(this), [self](int32_t charge, int32_t maxCharge, ChargeReason reason) {
                if (self) self->OnChargeChanged(charge, maxCharge, reason);
            });
        chargeSubscribed_ = true;
    }
    PlayerAbilitiesController* c = controller_.Get();
    std::vector<AbbilityInfo> infos;
    if (c) {
        const auto& base = world()->Statics<BaseInGameAbiltiesReceiving>();
        const auto& icons = world()->Statics<BaseInGameAbilitiesUI>().abilityIcons;
        for (int32_t id : c->EquippedAbilityIds()) {
            AbbilityInfo info;
            info.ID = c->AbilityItemName(id);
            if (icons) std::tie(info.abilitiIcon, info.abilitiIconCharged) = icons(id);
            info.price = base.abilityValue ? base.abilityValue(info.ID, "Price") : 0;
            infos.push_back(std::move(info));
        }
    }
    // Ascending stable order is what lets back() pick the later of equal prices: 30, 10, 30
    // becomes 10, 30, 30, with the third equipped ability at the end.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const AbbilityInfo& a, const AbbilityInfo& b) { return a.price < b.price; });
    AbilityButtonUI* first = FirstAbilityButton();
    if (first) {
        for (const auto& ref : first->progressTextures)
            if (Gui::Sprite* p = ref.Get()) p->SetFillAmount(0);
    }
    // The single button shows the dearest ability (the last of the dearest in equipped order).
    if (first && !infos.empty()) first->SetUpButton(infos.back());
    if (first) {
        if (InGameActivateAbilityButton* b = first->abilityActivateButton.Get()) {
            Engine::Ref<OneAbillityBRInGameAbilitiesUI> self(this);
            b->Activated.AddHandler(Engine::EventKey::Of(this), [self](const std::string& name) {
                if (self) self->ActivateAbility(name);
            });
        }
    }
    // Paints the current state now, as the next charge change may be a long time off.
    Refresh();
}

// Asks the controller alone, with index 0. The connection block, the combat ban and abilityInUse
// are not looked at here, so the button can be painted ready while CanActivateAbility still
// refuses.
bool OneAbillityBRInGameAbilitiesUI::ControllerAllows(const std::string& id) const {
    const PlayerAbilitiesController* c = controller_.Get();
    return c && c->CanActivateAbility(id, 0);
}

// The argument plays no part: whatever name is asked about, the answer is for the ability on the
// first button. All of the conditions must hold: no block, no combat ban, nothing in use, the
// consent of the base class and of the controller, and possession of the ability.
bool OneAbillityBRInGameAbilitiesUI::CanActivateAbility(const std::string& name) {
    if (isBlocked) return false;
    const auto& banned = world()->Statics<BaseInGameAbilitiesUI>().localPlayerCombatBanned;
    if (banned && banned()) return false;
    AbilityButtonUI* first = FirstAbilityButton();
    if (abilityInUse || !first || !BaseInGameAbilitiesUI::CanActivateAbility(first->ID)) return false;
    (void)name;
    const PlayerAbilitiesController* c = controller_.Get();
    return ControllerAllows(first->ID) && c && c->HasAbility(first->ID);
}

// Refresh runs first so that colours and readiness match the new charge, then the bar is set: 30
// of 120 fills 0.25, 150 of 120 is held at 1 and a negative charge at 0.
void OneAbillityBRInGameAbilitiesUI::OnChargeChanged(int32_t charge, int32_t maxCharge, ChargeReason reason) {
    Engine::Ref<OneAbillityBRInGameAbilitiesUI> self(this);
    Refresh();
    // Refresh raises ReadyChanged, and a listener may destroy this component, so the Ref is tested
    // before another member is touched.
    if (!self) return;
    AbilityButtonUI* first = FirstAbilityButton();
    // While the ability is in use the bar keeps its fill, whatever charge comes in.
    if (!first || first->inUse) return;
    // A cap of 0 or less cannot be filled toward: the button shows full.
    const float fill =
        maxCharge <= 0 ? 1.0f
                       : std::clamp(static_cast<float>(std::clamp(charge, 0, maxCharge)) / static_cast<float>(maxCharge),
                                    0.0f, 1.0f);
    bool changed = false;
    for (const auto& ref : first->progressTextures) {
        Gui::Sprite* p = ref.Get();
        if (!p) continue;
        if (p->fillAmount() != fill) changed = true;
        p->SetFillAmount(fill);
    }
    // The extra animation needs a charge from damage that moved the bar and did not make the
    // ability ready. At a full bar the fill stays equal, so further hits play nothing.
    if (changed && reason == ChargeReason::Damage && !ControllerAllows(first->ID)) {
        for (const auto& ref : first->customActionTweeners) {
            if (Tweening::UITweener* t = ref.Get()) {
                t->ResetToBeginning();
                t->PlayForward();
            }
        }
    }
}

// Repaints the whole button for the first state that applies: in use, allowed by the controller,
// or charging. It runs on each charge change, so wasNotReady_ and readyShown_ carry memory between
// calls and keep the haptic and the ready animation from repeating while the ability stays ready.
void OneAbillityBRInGameAbilitiesUI::Refresh() {
    AbilityButtonUI* b = FirstAbilityButton();
    if (!b) return;
    auto backgrounds = [&](const Gui::Color& color, const std::string& texture) {
        for (const auto& ref : b->backGround) {
            if (Gui::UITexture* t = ref.Get()) {
                t->SetColor(color);
                t->SetMainTexture(std::make_shared<Gui::Texture>(Gui::Texture{texture, 0, 0}));
            }
        }
    };
    auto resetReadyTweeners = [&] {
        for (const auto& ref : b->canActivateTweeners) {
            if (Tweening::UITweener* t = ref.Get()) {
                t->ResetToBeginning();
                t->SetEnabled(false);
            }
        }
    };
    auto stopParticles = [&] {
        for (const auto& ref : b->canActivateParticles)
            if (Particles::ParticleSystem* p = ref.Get()) p->Stop();
    };
    auto setButtonReady = [&](bool ready) {
        if (InGameActivateAbilityButton* a = b->abilityActivateButton.Get()) a->SetReady(ready);
    };
    if (b->inUse) {
        // Raised here and in the charging state, so that the next change to ready gives its
        // impulse again.
        wasNotReady_ = true;
        backgrounds(disabledAbilityColor, bgCharge);
        stopParticles();
        b->ShowIcon(b->_abilityInfo.abilitiIcon);
        resetReadyTweeners();
        setButtonReady(false);
        ShowReady(false);
        return;
    }
    if (ControllerAllows(b->ID)) {
        setButtonReady(true);
        if (wasNotReady_) {
            InGameActivateAbilityButton::Haptic(InGameActivateAbilityButton::kHeavyImpact);
            wasNotReady_ = false;
        }
        // The progress sprites are hidden while ready; the charging state below has to switch them
        // on again.
        for (const auto& ref : b->progressTextures) {
            if (Gui::Sprite* p = ref.Get()) {
                p->SetColor(activeAbilityColor);
                p->gameObject()->SetActive(false);
            }
        }
        b->EnableCollider(true);
        backgrounds(avaliableAbilityColor, bgReady);
        if (!readyShown_) {
            readyShown_ = true;
            for (const auto& ref : b->canActivateTweeners) {
                if (Tweening::UITweener* t = ref.Get()) {
                    t->SetEnabled(true);
                    t->PlayForward();
                }
            }
        }
        // Refresh can run many times while the ability is ready, so a particle system that is
        // already playing is left alone.
        for (const auto& ref : b->canActivateParticles)
            if (Particles::ParticleSystem* p = ref.Get(); p && !p->isPlaying()) p->Play();
        b->ShowIcon(b->_abilityInfo.abilitiIconCharged);
        ShowReady(true);
        return;
    }
    wasNotReady_ = true;
    readyShown_ = false;
    for (const auto& ref : b->progressTextures) {
        if (Gui::Sprite* p = ref.Get()) {
            p->gameObject()->SetActive(true);
            p->SetColor(fillingAbilityColor);
        }
    }
    backgrounds(disabledAbilityColor, bgCharge);
    b->ShowIcon(b->_abilityInfo.abilitiIcon);
    resetReadyTweeners();
    setButtonReady(false);
    stopParticles();
    const auto& banned = world()->Statics<BaseInGameAbilitiesUI>().localPlayerCombatBanned;
    // With no ban hook set the player counts as not banned, and the block mark is switched off.
    b->SetActiveBlockUi(banned && banned());
    ShowReady(false);
}

// The event goes out on each refresh and not only on a change, so listeners must cope with the
// same value twice in a row.
void OneAbillityBRInGameAbilitiesUI::ShowReady(bool ready) {
    world()->Statics<OneAbillityBRInGameAbilitiesUI>().ReadyChanged.Raise(ready);
    SetReady(ready);
}

// The handle is emptied as well, because callers take an empty handle to mean that no such routine
// is running and then start a new one.
void OneAbillityBRInGameAbilitiesUI::Stop(Engine::RoutineHandle& h) {
    if (h) StopCoroutine(h);
    h = Engine::RoutineHandle();
}

// Without a zone hook the player counts as inside, so the tip is not held back.
bool OneAbillityBRInGameAbilitiesUI::InsideZone() const {
    const auto& inside = world()->Statics<OneAbillityBRInGameAbilitiesUI>().localPlayerInsideZone;
    return !inside || inside();
}

// The readiness half of the tip logic; OnAnyTargetChanged is the target half. Each records its own
// flag and reads the other's, so whichever condition is met last opens the tip or starts the wait
// for the zone.
void OneAbillityBRInGameAbilitiesUI::SetReady(bool ready) {
    if (!tipsEnabled_) return;
    readyFlag_ = ready;
    if (!ready) {
        Stop(zoneCheckRoutine_);
        // A hide already counting down is kept, so repeated calls do not push it back: with calls
        // at 0 s and 0.5 s the tip still closes about 1 s after the first.
        if (!hideTipRoutine_) hideTipRoutine_ = StartCoroutine(HideTipRoutine());
        return;
    }
    if (!hasPlayerTarget_) return;
    // A pending hide has to be cancelled before the tip is shown, or it would close the tip again
    // within a second.
    Stop(hideTipRoutine_);
    if (InsideZone()) {
        ShowUseTip(true);
    } else if (!zoneCheckRoutine_) {
        zoneCheckRoutine_ = StartCoroutine(ZoneCheckRoutine());
    }
}

void OneAbillityBRInGameAbilitiesUI::OnAnyTargetChanged(bool isPlayer) {
    if (isPlayer) {
        if (readyFlag_) {
            Stop(hideTipRoutine_);
            if (InsideZone()) {
                ShowUseTip(true);
            } else if (!zoneCheckRoutine_) {
                zoneCheckRoutine_ = StartCoroutine(ZoneCheckRoutine());
            }
        }
        // Recorded even when the ability is not ready, so that a later SetReady(true) can open the
        // tip without another target change.
        hasPlayerTarget_ = true;
        return;
    }
    // Losing the player target ends the wait for the zone, since entering it should no longer open
    // the tip.
    Stop(zoneCheckRoutine_);
    if (!hideTipRoutine_) hideTipRoutine_ = StartCoroutine(HideTipRoutine());
    hasPlayerTarget_ = false;
}

Engine::Routine OneAbillityBRInGameAbilitiesUI::HideTipRoutine() {
    // The delay leaves time to cancel: if readiness or a player target returns within the second,
    // the tip stays up instead of flickering.
    co_await Engine::WaitForSeconds(1.0f);
    // Cleared because this run is about to end; a stale handle would keep the next loss of target
    // or readiness from starting a hide.
    hideTipRoutine_ = Engine::RoutineHandle();
    ShowUseTip(false);
}

Engine::Routine OneAbillityBRInGameAbilitiesUI::ZoneCheckRoutine() {
    for (;;) {
        // The wait comes before the first check because the callers have just found the player
        // outside. The tip may therefore follow the entry into the zone by up to about a second.
        co_await Engine::WaitForSeconds(1.0f);
        if (InsideZone()) {
            if (hasPlayerTarget_) ShowUseTip(true);
            break;
        }
    }
    // Emptied on the way out so that a later target or readiness change can start a new check.
    zoneCheckRoutine_ = Engine::RoutineHandle();
}

void OneAbillityBRInGameAbilitiesUI::ShowUseTip(bool show) {
    Engine::GameObject* tip = tipUseAbility.Get();
    if (!tip) return;
    if (!show) {
        tip->SetActive(false);
        return;
    }
    // Calls repeat with each refresh while the ability is ready, and without this return they
    // would restart the tweeners of a visible tip.
    if (tip->activeSelf()) return;
    tip->SetActive(true);
    for (const auto& ref : tipUseAbilityTweeners) {
        if (Tweening::UITweener* t = ref.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
}

}  // namespace Quillory::AbilitySystem::UI

#include "abilities/AbilityButtonFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::AbilitySystem::UI {

namespace {

using Self = OneAbillityBRInGameAbilitiesUI;
using Abilities::ReadButtons;
using Abilities::ReadColor;
using Abilities::ReadRefList;

}  // namespace

// Maps the serialized names to the members. The choose container goes through a deferred
// reference, so it stays unset until the target is resolved, and a target that is not a GameObject
// leaves it null.
void OneAbillityBRInGameAbilitiesUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OneAbillityBRInGameAbilitiesUI>("OneAbillityBRInGameAbilitiesUI")
        .Setter("chooseAbilityContainer",
                [](Self& s, const Engine::Json& j) {
                    Engine::Resources::Current().DeferReference(
                        &s, j.get<std::string>(),
                        [](Engine::Component& c, Engine::Object* target) {
                            static_cast<Self&>(c).chooseAbilityContainer = dynamic_cast<Engine::GameObject*>(target);
                        },
                        Engine::ReferenceKind<Engine::GameObject>());
                })
        .Setter("skillButtons", &ReadButtons<Self>)
        .Setter("disabledAbilityColor", [](Self& s, const Engine::Json& j) { s.disabledAbilityColor = ReadColor(j); })
        .Setter("activeAbilityColor", [](Self& s, const Engine::Json& j) { s.activeAbilityColor = ReadColor(j); })
        .Setter("avaliableAbilityColor", [](Self& s, const Engine::Json& j) { s.avaliableAbilityColor = ReadColor(j); })
        .Setter("fillingAbilityColor", [](Self& s, const Engine::Json& j) { s.fillingAbilityColor = ReadColor(j); })
        .Reference("widgetLayout", &Self::widgetLayout)
        .Reference("passiveTweenScale", &Self::passiveTweenScale)
        .Reference("disableTweener", &Self::disableTweener)
        .Reference("activateUltimateParticle", &Self::activateUltimateParticle)
        .Field("isBlocked", &Self::isBlocked)
        .Reference("blockedBadConnectionTexture", &Self::blockedBadConnectionTexture)
        .Field("bgCharge", &Self::bgCharge)
        .Field("bgReady", &Self::bgReady)
        .Reference("tipUseAbility", &Self::tipUseAbility)
        .Setter("tipUseAbilityTweeners",
                [](Self& s, const Engine::Json& j) { ReadRefList<Self>(s, j, &Self::tipUseAbilityTweeners); });
}

}  // namespace Quillory::AbilitySystem::UI
