/*
 * Gives the mobs their head bars and damage numbers through callbacks on the mob class. The mob's
 * transform is the key by which its container is found again for hiding and for release.
 */
#include "bootstrap/MobVisualsWiring.h"

#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "visuals/AboveHeadUIController.h"
#include "visuals/DamagePopupController.h"

namespace Bootstrap {

using Quillory::AboveHeadUIController;
using Quillory::Mobs::MobBaseController;

void WireMobVisuals() {
    auto& mobs = MobBaseController::S();
    mobs.headBar = [](MobBaseController& mob, bool show) {
        if (!show) {
            // Hiding looks the registry up without creating it, and only deactivates the
            // container; the mob keeps it until releaseHeadBar.
            AboveHeadUIController* registry = AboveHeadUIController::Instance();
            Quillory::Match::AboveHeadUIContainer* c = registry ? registry->ContainerOf(mob.transform()) : nullptr;
            if (c) c->gameObject()->SetActive(false);
            return;
        }
        AboveHeadUIController* registry = AboveHeadUIController::EnsureInstance();
        Quillory::Match::AboveHeadUIContainer* c = registry->GetMobContainer(&mob, mob.transform(), mob.headUiUpOffset);
        if (!c) return;
        // Following and health are set before activation, because a pooled container may still
        // carry another mob's state when it is handed out.
        c->following = true;
        if (Quillory::Match::HpBarUI* bar = c->healthBar.Get()) bar->Bind(&mob, Quillory::Match::HpBarUI::Owner{});
        c->gameObject()->SetActive(true);
    };
    mobs.releaseHeadBar = [](MobBaseController& mob) {
        // Without a registry there is no bar to give back, so none is created here.
        if (AboveHeadUIController* registry = AboveHeadUIController::Instance()) registry->RemoveByAnchor(mob.transform());
    };
    // Hits on mobs float as numbers like hits on players.
    mobs.AnyMobDamaged.Add(Engine::EventKey::Of(&mobs),
                           [](CombatConstructionSystem::IDamageable* mob, CombatConstructionSystem::IDamageDealer* dealer,
                              float damage, const CombatConstructionSystem::DamageParams* params) {
                               // The popup controller is fetched at each hit, so the wiring itself
                               // does not create it.
                               if (auto* popups = Quillory::DamagePopupController::EnsureInstance())
                                   popups->OnDamage(mob, dealer, damage, params);
                           });
}

}  // namespace Bootstrap
