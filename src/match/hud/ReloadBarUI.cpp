#include "match/hud/ReloadBarUI.h"

#include <string>

#include "match/hud/AmmoSlotUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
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
        .Reference("lowAmmoColorTweener", &ReloadBarUI::lowAmmoColorTweener)
        .Reference("lowAmmoPosTweener", &ReloadBarUI::lowAmmoPosTweener)
        .Reference("lowAmmoScaleTweener", &ReloadBarUI::lowAmmoScaleTweener);
}

void ReloadBarUI::Bind(IAmmoSlots* ammo) {
    slotsChanged_.Disconnect();
    outOfAmmo_.Disconnect();
    ammo_ = ammo;
    if (!ammo) return;
    slotsChanged_ = ammo->SlotsChangedEvent().Add([this](const std::vector<float>& fills, float cost, bool blocked) {
        OnSlotsChanged(fills, cost, blocked);
    });
    outOfAmmo_ = ammo->OutOfAmmoEvent().Add([this] { OnOutOfAmmo(); });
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
    Engine::Ref<ReloadBarUI> self(this);
    last->AddOnFinished([self] {
        if (self) self->OnFinishLowAmmoAnimPlaying();
    });
}

void ReloadBarUI::OnOutOfAmmo() {
    ++blinks_;
    if (lowAmmoPlaying_ || !lowAmmoArmed_) return;
    lowAmmoPlaying_ = true;
    lowAmmoArmed_ = false;
    ++lowAmmoPlays_;
    bool any = false;
    for (Tweening::UITweener* t : {lowAmmoColorTweener.Get(), lowAmmoPosTweener.Get(), lowAmmoScaleTweener.Get()}) {
        if (!t) continue;
        any = true;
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
    if (slots_.size() != fills.size()) Rebuild(fills.size());
    for (size_t i = 0; i < fills.size(); ++i) {
        if (AmmoSlotUI* slot = slots_[i].Get()) slot->Show(fills[i], shotCost, blocked);
    }
    if (!fills.empty() && fills.front() >= shotCost) lowAmmoArmed_ = true;
}

void ReloadBarUI::Rebuild(size_t count) {
    for (const auto& slot : slots_) {
        if (slot) gameObject()->world()->Destroy(slot->gameObject());
    }
    slots_.clear();
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject* go =
            gameObject()->world()->CreateGameObject("AmmoSlot" + std::to_string(i), transform());
        go->transform()->SetLocalScale(glm::vec3(kSlotScale));
        go->transform()->SetLocalPosition(glm::vec3(float(i) * kSlotWidth * kSlotScale, 0, 0));
        auto* bar = go->AddComponent<Gui::Sprite>();
        bar->type = Gui::SpriteType::Filled;
        bar->fillDirection = Gui::FillDirection::Horizontal;
        auto* slot = go->AddComponent<AmmoSlotUI>();
        slot->barTexture = bar;
        slot->mainWidget = bar;
        // The bar's present colours, so that a repaint of the kit survives a rebuild.
        slot->canShootAmmoColor = canShootAmmoColor;
        slot->chargingAmmoColor = chargingAmmoColor;
        slots_.emplace_back(slot);
    }
}

Render::Color ReloadBarUI::SlotColor(bool charge) const {
    return ToRender(charge ? chargingAmmoColor : canShootAmmoColor);
}

void ReloadBarUI::PaintSlots(const Render::Color& color, bool charge) {
    (charge ? chargingAmmoColor : canShootAmmoColor) = ToGui(color);
    for (const auto& slot : slots_) {
        if (slot) slot->SetStateColor(ToGui(color), charge);
    }
}

}  // namespace Quillory::Match
