/*
 * Keeps a row of slot objects in step with an ammunition source and plays a warning when a shot is
 * refused. Bind connects two events: slot changes rebuild the row if its length differs, then
 * repaint it, while refusals start the tweens. Two flags, playing and armed, hold the warning back
 * until it has ended and the first slot has held a full shot again. The slot colours live in the
 * bar, so both painting and rebuilding draw on the same values.
 */
#include "match/hud/ReloadBarUI.h"

#include <string>

#include "match/hud/AmmoSlotUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

namespace Quillory::Match {

namespace {
Render::Color ToRender(const Gui::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Gui::Color ToGui(const Render::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

void ReloadBarUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ReloadBarUI>("ReloadBarUI")
        .Field("ammoSlotUI", &ReloadBarUI::ammoSlotUI)
        .Reference("lowAmmoColorTweener", &ReloadBarUI::lowAmmoColorTweener)
        .Reference("lowAmmoPosTweener", &ReloadBarUI::lowAmmoPosTweener)
        .Reference("lowAmmoScaleTweener", &ReloadBarUI::lowAmmoScaleTweener);
}

void ReloadBarUI::Bind(IAmmoSlots* ammo) {
    // The old connections go first, so a bar bound to a second source no longer hears the first.
    slotsChanged_.Disconnect();
    outOfAmmo_.Disconnect();
    ammo_ = ammo;
    if (!ammo) return;
    slotsChanged_ = ammo->SlotsChangedEvent().Add([this](const std::vector<float>& fills, float cost, bool blocked) {
        OnSlotsChanged(fills, cost, blocked);
    });
    outOfAmmo_ = ammo->OutOfAmmoEvent().Add([this] { OnOutOfAmmo(); });
    // The events only report later changes, so the present state is painted by hand once.
    OnSlotsChanged(ammo->Slots(), ammo->ShotCost(), ammo->IsBlocked());
}

void ReloadBarUI::OnDestroy() {
    Bind(nullptr);
}

// The colour tween's end is the animation's end (the longest of the three when it is missing).
void ReloadBarUI::Start() {
    Tweening::UITweener* last = lowAmmoColorTweener.Get();
    for (Tweening::UITweener* t : {lowAmmoPosTweener.Get(), lowAmmoScaleTweener.Get()})
        if (!last || (t && t->duration > last->duration)) last = t ? t : last;
    if (!last) return;
    // The tween may outlive the bar, so the callback holds a checked reference and not a bare
    // this.
    Engine::Ref<ReloadBarUI> self(this);
    last->AddOnFinished([self] {
        if (self) self->OnFinishLowAmmoAnimPlaying();
    });
}

void ReloadBarUI::OnOutOfAmmo() {
    // Each refusal counts here, while lowAmmoPlays_ counts only the animations started: three
    // refusals in a row give 3 and 1.
    ++blinks_;
    if (lowAmmoPlaying_ || !lowAmmoArmed_) return;
    lowAmmoPlaying_ = true;
    // Disarming here means that the end of the animation is not enough for a replay;
    // OnSlotsChanged must arm it again.
    lowAmmoArmed_ = false;
    ++lowAmmoPlays_;
    bool any = false;
    for (Tweening::UITweener* t : {lowAmmoColorTweener.Get(), lowAmmoPosTweener.Get(), lowAmmoScaleTweener.Get()}) {
        if (!t) continue;
        any = true;
        // Rewinding matters on a second play, since a finished tween stands at its end.
        t->ResetToBeginning();
        t->PlayForward();
    }
    // Nothing to play: the animation is over at once.
    if (!any) OnFinishLowAmmoAnimPlaying();
}

void ReloadBarUI::OnFinishLowAmmoAnimPlaying() {
    lowAmmoPlaying_ = false;
}

void ReloadBarUI::OnSlotsChanged(const std::vector<float>& fills, float shotCost, bool blocked) {
    if (slots_.size() != fills.size() && !slotTemplateMissing_) Rebuild(fills.size());
    // Without its slot template the bar has fewer slots than the ammunition, or none.
    for (size_t i = 0; i < fills.size() && i < slots_.size(); ++i) {
        if (AmmoSlotUI* slot = slots_[i].Get()) slot->Show(fills[i], shotCost, blocked);
    }
    // Only the first slot arms the warning: with a shot cost of 1, fills of {0.4, 0} leave it as
    // it was and {1, 0.2} arm it.
    if (!fills.empty() && fills.front() >= shotCost) lowAmmoArmed_ = true;
}

void ReloadBarUI::Rebuild(size_t count) {
    for (const auto& slot : slots_) {
        if (slot) gameObject()->world()->Destroy(slot->gameObject());
    }
    slots_.clear();
    if (count == 0) return;
    auto& resources = Engine::Resources::Current();
    const auto t = resources.Exists(ammoSlotUI) ? resources.LoadTemplate(ammoSlotUI) : nullptr;
    if (!t) {
        Engine::Debug::LogError("[ReloadBarUI] no slot template \"" + ammoSlotUI + "\"", this);
        // The flag is not cleared again, so later updates skip Rebuild and do not repeat the
        // error.
        slotTemplateMissing_ = true;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject* go = resources.Instantiate(*t, transform());
        AmmoSlotUI* slot = go ? go->GetComponent<AmmoSlotUI>() : nullptr;
        if (!slot) {
            Engine::Debug::LogError("[ReloadBarUI] the slot template \"" + ammoSlotUI + "\" has no AmmoSlotUI", this);
            if (go) gameObject()->world()->Destroy(go);
            slotTemplateMissing_ = true;
            // Slots made before the failure stay in slots_ and go on being painted.
            return;
        }
        go->SetName("AmmoSlot" + std::to_string(i));
        go->transform()->SetLocalScale(glm::vec3(kSlotScale));
        // The spacing is scaled like the slots: slot 2 stands at 2 * 40 * 0.35 = 28.
        go->transform()->SetLocalPosition(glm::vec3(float(i) * kSlotWidth * kSlotScale, 0, 0));
        // The bar's present colours, so that a repaint of the kit survives a rebuild.
        slot->canShootAmmoColor = canShootAmmoColor;
        slot->chargingAmmoColor = chargingAmmoColor;
        slots_.emplace_back(slot);
    }
}

Render::Color ReloadBarUI::SlotColor(bool charge) const {
    return ToRender(charge ? chargingAmmoColor : canShootAmmoColor);
}

// The colour is stored before the slots are painted, so slots made later start with it too.
void ReloadBarUI::PaintSlots(const Render::Color& color, bool charge) {
    (charge ? chargingAmmoColor : canShootAmmoColor) = ToGui(color);
    for (const auto& slot : slots_) {
        if (slot) slot->SetStateColor(ToGui(color), charge);
    }
}

}  // namespace Quillory::Match
