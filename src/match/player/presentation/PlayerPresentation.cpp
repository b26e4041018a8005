/*
 * Ties a player's drawn side to its entity object and passes the combat kit's effect calls on to
 * the character view and its animation controller. Attach must run first: it finds or adds the
 * component, binds entity and view, and gets an above-head container from the pool link or builds
 * one. Later calls go through those refs, which may have become empty, so they are tested before
 * use. On destruction a borrowed container goes back through the link that Attach stored.
 */
#include "match/player/presentation/PlayerPresentation.h"

#include <memory>
#include <sstream>

#include "match/hud/AboveHeadProgressBarKillShotUI.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/companions/PlayerVisibilityState.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

namespace Quillory::Match {

namespace {

// Makes the object in the parent's own world, so parent must not be null.
template <class T>
T* Child(Engine::Transform* parent, const char* name) {
    return parent->gameObject()->world()->CreateGameObject(name, parent)->AddComponent<T>();
}

// The least above-head interface: the health bar, the bar the combat kit names by default, the
// kill-shot bar, the ammunition bar and the start arrow.
AboveHeadUIContainer* BuildContainer(PlayerBaseEntity& entity) {
    auto* container = Child<AboveHeadUIContainer>(entity.transform(), "AboveHeadUI");
    Engine::Transform* root = container->transform();
    container->hpBar = Child<AboveHeadProgressBarUI>(root, "hpBar");
    container->hpBar->barId = "hpBar";
    container->AddProgressBar(Child<AboveHeadProgressBarUI>(root, "DamageableBar"));
    container->combatKillShotBar = Child<AboveHeadProgressBarKillShotUI>(root, "KillShotBar");
    // The kill-shot bar and the start arrow begin hidden; other code has to show them.
    container->combatKillShotBar->Hide();
    container->reloadBar = Child<ReloadBarUI>(root, "ReloadBar");
    container->startGameArrowObj = root->gameObject()->world()->CreateGameObject("StartArrow", root);
    container->startGameArrowObj->SetActive(false);
    // Init runs once the parts are in place, with the same arguments that Attach gives a pooled
    // container.
    container->Init(&entity, &entity, entity.IsLocalPlayer());
    return container;
}

}  // namespace

PlayerPresentation::Statics& PlayerPresentation::S() {
    return Engine::World::Current().Statics<PlayerPresentation>();
}

// May be called again for the same entity: the component is reused, links already set are kept,
// and a living container is neither replaced nor initialised a second time.
PlayerPresentation* PlayerPresentation::Attach(PlayerBaseEntity& entity, PlayerCharacterView& view) {
    auto* p = entity.GetComponent<PlayerPresentation>();
    if (!p) p = entity.gameObject()->AddComponent<PlayerPresentation>();
    p->entity = &entity;
    p->view = &view;
    // A view already bound to this entity is not initialised again.
    if (view.Player() != &entity) view.Init(&entity, {}, {});
    if (!view.Visibility()) view.SetVisibility(std::make_shared<PlayerVisibilityState>(&entity));
    // A link set on the component wins over the world's default.
    if (!p->links.takeContainer) p->links.takeContainer = S().defaults.takeContainer;
    if (!p->links.releaseContainer) p->links.releaseContainer = S().defaults.releaseContainer;
    if (!p->container_) {
        // A missing link and a link that returns null end the same way, in BuildContainer.
        AboveHeadUIContainer* pooled = p->links.takeContainer ? p->links.takeContainer(entity, view) : nullptr;
        if (pooled) {
            pooled->Init(&entity, &entity, entity.IsLocalPlayer());
            // Marks the container as borrowed, which OnDestroy tests; one built here is never
            // given to the release link.
            p->pooled_ = true;
            p->container_ = pooled;
        } else {
            p->container_ = BuildContainer(entity);
        }
    }
    return p;
}

void PlayerPresentation::OnDestroy() {
    AboveHeadUIContainer* c = container_.Get();
    if (c && pooled_ && links.releaseContainer) links.releaseContainer(*c);
    container_ = nullptr;
}

void PlayerPresentation::PlayShakeEffect(float seconds) {
    std::ostringstream line;
    line << "[PlayShakeEffect] time:" << seconds;
    Engine::Debug::Log(line.str(), this);
    // The latest call sets the end, even an earlier one: 2 seconds asked at time 10 end at 12, but
    // 0.5 asked at 11 moves the end to 11.5.
    shakeUntil_ = Engine::Time::time() + seconds;
    if (view) view->PlayShakeEffect(seconds);
}

bool PlayerPresentation::IsShaking() const {
    return Engine::Time::time() < shakeUntil_;
}

void PlayerPresentation::PlayAlternativeDeactivation() {
    if (view && view->animationController) view->animationController->PlayAlternativeDeactivation(false);
}

void PlayerPresentation::SetAnimatorEnabled(bool on) {
    if (view && view->animationController) view->animationController->SetAnimatorEnabled(on);
}

void PlayerPresentation::SetInvisible(bool invisible, bool fullHide) {
    if (!view) return;
    // Another team's model always hides completely; the local team's is drawn see-through unless
    // the hide is full. The view applies the rule to its renderers.
    const bool localTeam = entity && entity->IsLocalTeam();
    // Without an entity localTeam is false, so an invisible character counts as Hidden.
    look_ = !invisible                 ? CharacterLook::Shown
            : (!localTeam || fullHide) ? CharacterLook::Hidden
                                       : CharacterLook::SeeThrough;
    view->SetInvisible(invisible, fullHide);
}

CombatConstructionSystem::ICombatAmmoBar* PlayerPresentation::AmmoBar() {
    AboveHeadUIContainer* c = container_.Get();
    ReloadBarUI* bar = c ? c->reloadBar.Get() : nullptr;
    // An inactive bar is reported as none, so callers must expect null.
    return bar && bar->gameObject()->activeSelf() ? bar : nullptr;
}

}  // namespace Quillory::Match
