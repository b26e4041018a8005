/*
 * Draws a player's shield as a bar with a second, slower bar trailing it. Bind picks the player,
 * then Update polls the shield, with Capacity as the full length and Current as the amount. Both
 * readers prefer the function set in the world's Statics and fall back to the player's abilities;
 * lastShield_ carries the latest reading to the bar, the trail and the container's visibility.
 */
#include "match/interface/ShieldBarUI.h"

#include <algorithm>

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

namespace {
Abilities::PlayerAbilitiesController* AbilitiesOf(const PlayerBaseEntity* p) {
    return p ? p->GetComponent<Abilities::PlayerAbilitiesController>() : nullptr;
}
}  // namespace

// Anything that is not a player, null included, unbinds the bar and hides the whole object.
void ShieldBarUI::Bind(CombatConstructionSystem::IDamageable* damageable) {
    auto* player = dynamic_cast<PlayerBaseEntity*>(damageable);
    if (!player) {
        bound_ = false;
        gameObject()->SetActive(false);
        return;
    }
    player_ = player;
    bound_ = true;
    localPlayer_ = player->IsLocalPlayer();
    if (Engine::GameObject* c = containerGO.Get()) c->SetActive(false);
    if (Capacity() == 0.0f) gameObject()->SetActive(false);
}

// Zero covers a lost player, missing abilities and a player without a shield; Update tests for it
// before dividing.
float ShieldBarUI::Capacity() const {
    const PlayerBaseEntity* p = player_.Get();
    if (!p) return 0.0f;
    if (const auto& max = world()->Statics<ShieldBarUI>().maxShield) return max(*p);
    const auto* abilities = AbilitiesOf(p);
    return abilities ? abilities->MaxShield() : 0.0f;
}

float ShieldBarUI::Current() const {
    const PlayerBaseEntity* p = player_.Get();
    if (!p) return 0.0f;
    if (const auto& current = world()->Statics<ShieldBarUI>().currentShield) return current(*p);
    const auto* abilities = AbilitiesOf(p);
    return abilities ? abilities->CurrentShield() : 0.0f;
}

void ShieldBarUI::Update() {
    if (!bound_) return;
    const float capacity = Capacity();
    if (capacity == 0.0f) return;
    const float shield = Current();
    if (shield != lastShield_) {
        lastShield_ = shield;
        if (Gui::UITexture* bar = ShieldBar.Get()) bar->SetFillAmount(shield / capacity);
    }
    if (Gui::UITexture* trail = damageBar.Get()) {
        const float goal = lastShield_ / capacity;
        // The step is a share of the full bar: at speed 0.5 a 0.02 s frame moves the trail by
        // 0.01. The min and max stop it exactly on the goal from either side.
        const float step = Engine::Time::deltaTime() * damageBarLerpSpeed;
        const float now = trail->fillAmount();
        trail->SetFillAmount(now < goal ? std::min(goal, now + step) : std::max(goal, now - step));
    }
    if (Engine::GameObject* c = containerGO.Get()) c->SetActive(lastShield_ > 0.0f);
}

void ShieldBarUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShieldBarUI>("ShieldBarUI")
        .Reference("containerGO", &ShieldBarUI::containerGO)
        .Reference("ShieldBar", &ShieldBarUI::ShieldBar)
        .Reference("damageBar", &ShieldBarUI::damageBar)
        .Field("damageBarLerpSpeed", &ShieldBarUI::damageBarLerpSpeed);
}

}  // namespace Quillory::Match
