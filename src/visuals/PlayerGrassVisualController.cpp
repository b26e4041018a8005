/*
 * Decides whether a character in grass can be seen and fades its body, outline, marker and
 * overhead panel to match. Group changes arrive through ChangeGrassGroup and shots through the
 * events bound in Init; both only set state and notify listeners. Update then combines the group
 * number, the reveal timer, the transparency of the patches and the local player's death into
 * inGrass_, and UpdateEnemyFade turns that into colours for enemies. The static queries read the
 * same state for callers that hold only a target.
 */
#include "visuals/PlayerGrassVisualController.h"

#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/world/grass/GrassCollider.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/FrameDrawing.h"
#include "visuals/ColorsStorage.h"
#include "visuals/PlayerCommonView.h"

namespace Quillory {

namespace {

Render::Color Stored(const char* key) {
    const Gui::Color c = ColorsStorage::GetColor(key);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void PlayerGrassVisualController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerGrassVisualController>("PlayerGrassVisualController")
        .Field("needAlphaForIsMine", &PlayerGrassVisualController::needAlphaForIsMine);
}

// The colours are read once here, so a later change in the storage does not reach this character.
void PlayerGrassVisualController::Awake() {
    if (!PlayerCharacterView) PlayerCharacterView = GetComponent<Match::PlayerCharacterView>();
    ownTransparentColor = Stored("Grass/TransparentPlayerColor");
    defaultColor = Stored("Grass/DefaultPlayerColor");
    enemyTransparentColor = Stored("Grass/EnemyTransparentColor");
    enemyOutlineTransparentColor = Stored("Grass/EnemyOutlineTransparentColor");
    enemyOutlineDefaultColor = Stored("Grass/EnemyOutlineDefaultColor");
}

Match::PlayerBaseEntity* PlayerGrassVisualController::Player() const {
    Match::PlayerCharacterView* v = PlayerCharacterView.Get();
    return v ? v->Player() : nullptr;
}

// Null when the player has no view or the view has no such component; the visibility queries below
// take that as visible.
PlayerGrassVisualController* PlayerGrassVisualController::Of(Match::PlayerBaseEntity& player) {
    Match::PlayerCharacterView* v = player.characterView.Get();
    return v ? v->GetComponent<PlayerGrassVisualController>() : nullptr;
}

// Unbinding first lets this run again for another player without leaving handlers on the old one.
// The character's own shots are heard from its weapon, those of others from the network
// controller, while a fade restart is heard from the network in both cases.
void PlayerGrassVisualController::Init() {
    Unbind();
    deadLookHeld_ = false;
    Match::PlayerBaseEntity* p = Player();
    if (!p) return;
    bound_ = p;
    const auto key = Engine::EventKey::Of(this);
    if (p->IsMine()) {
        if (Match::PlayerCharacterView* v = PlayerCharacterView.Get(); v && v->weapon)
            v->weapon->Attacked.Add(key, [this](Match::ITargetable*) { RestartReveal(); }).Detach();
    } else if (Match::PlayerNetworkController* net = p->networkController.Get()) {
        net->ShootReceived.Add(key, [this](int32_t) { RestartReveal(); }).Detach();
    }
    if (Match::PlayerNetworkController* net = p->networkController.Get())
        net->GrassFadeRestarted.Add(key, [this] { RestartReveal(); }).Detach();
    if (Match::PlayerCharacterView* v = PlayerCharacterView.Get()) {
        // Unbind leaves this link in place, so it captures a Ref and tests it: once the controller
        // is gone the view is told it is not in grass.
        Engine::Ref<PlayerGrassVisualController> self(this);
        v->links.isInGrass = [self](const Match::PlayerCharacterView&) { return self && self->IsInGrass(); };
    }
}

// Works on bound_ rather than Player(), because the view may name a different player by now.
// Clearing bound_ at the end makes a second call, such as the one from OnDestroy, return at once.
void PlayerGrassVisualController::Unbind() {
    Match::PlayerBaseEntity* p = bound_.Get();
    if (!p) return;
    const auto key = Engine::EventKey::Of(this);
    if (Match::PlayerCharacterView* v = PlayerCharacterView.Get(); v && v->weapon) v->weapon->Attacked.Remove(key);
    if (Match::PlayerNetworkController* net = p->networkController.Get()) {
        net->ShootReceived.Remove(key);
        net->GrassFadeRestarted.Remove(key);
    }
    bound_ = nullptr;
}

void PlayerGrassVisualController::OnDestroy() {
    Unbind();
}

// Raised even when the value is the same as before, so listeners must accept repeats. It is
// computed once, which gives both events the same answer.
void PlayerGrassVisualController::RaiseVisibility() {
    const bool visible = IsVisible();
    VisibilityChanged.Raise(visible);
    if (Match::PlayerCharacterView* v = PlayerCharacterView.Get()) v->GrassVisibilityChanged.Raise(visible);
}

void PlayerGrassVisualController::SetIsInGrass(bool v) {
    inGrass_ = v;
    RaiseVisibility();
}

void PlayerGrassVisualController::SetInGrassGroup(bool v) {
    inGrassGroup_ = v;
    RaiseVisibility();
}

// Leaving takes effect at once; the enter delay of the group changes nothing after entering.
void PlayerGrassVisualController::ChangeGrassGroup(bool entering, float, int32_t groupNumber) {
    // Only the flag is compared: entering group 5 while already in group 3 is ignored, and the
    // number stays 3 until a leave sets it to -1.
    if (entering == inGrassGroup_) return;
    if (entering) {
        SetInvisibleFromGrass(true, groupNumber);
    } else {
        SetInvisibleFromGrass(false, -1);
    }
}

// SetInGrassGroup raises visibility while groupNumber_ still holds the old group; handlers of
// GrassGroupChanged see the new one. A reveal does not carry over into the next group, and the
// gems counter is refreshed last, when the new state is complete.
void PlayerGrassVisualController::SetInvisibleFromGrass(bool inGroup, int32_t groupNumber) {
    SetInGrassGroup(inGroup);
    if (groupNumber_ != groupNumber) {
        groupNumber_ = groupNumber;
        GrassGroupChanged.Raise(groupNumber);
    }
    revealed_ = false;
    revealUntil_ = -1;
    if (Match::PlayerBaseEntity* p = Player()) {
        auto* presentation = Presentation(*p);
        if (Match::AboveHeadUIContainer* c = presentation ? presentation->Container() : nullptr)
            c->UpdateGemsCounterVisibility();
    }
}

// Does nothing lasting outside grass, where the group is -1. A repeated shot moves the end instead
// of adding to it: shots at 10.0 and 10.5 end the reveal kRevealSeconds after 10.5. IsVisible does
// not read revealed_; the reveal acts through the fade.
void PlayerGrassVisualController::RestartReveal() {
    revealed_ = false;
    revealUntil_ = -1;
    if (groupNumber_ == -1) return;
    revealed_ = true;
    revealUntil_ = Engine::Time::time() + kRevealSeconds;
    RaiseVisibility();
}

Match::PlayerPresentation* PlayerGrassVisualController::Presentation(Match::PlayerBaseEntity& p) {
    return presentation_.Of(*p.gameObject());
}

PlayerCommonView* PlayerGrassVisualController::CommonView(Match::PlayerBaseEntity& p) {
    // The cached view counts only for the player it was found for, so a change of player leads to
    // a new lookup.
    if (PlayerCommonView* c = commonView_.Get(); c && commonViewOf_.Get() == &p) return c;
    commonView_ = PlayerCommonView::Of(p);
    commonViewOf_ = &p;
    return commonView_.Get();
}

bool PlayerGrassVisualController::LocalPlayerDead() const {
    Match::PlayerBaseEntity* local = Engine::Services::Of(*world()).Get<Match::ILocalPlayerSource>().LocalPlayer();
    return local && local->IsKilled();
}

// Needs both flags: inGrassGroup_ changes with the group, inGrass_ normally follows in Update. A
// character that has just entered therefore still counts as visible until then. A dead local
// player sees everyone.
bool PlayerGrassVisualController::IsVisible() const {
    if (inGrass_ && inGrassGroup_ && !IsEnemyGrassTransparent()) return LocalPlayerDead();
    return true;
}

// The patches of the loaded scenes, gathered once per frame and only while someone asks.
std::vector<Match::GrassCollider*> PlayerGrassVisualController::Patches() const {
    auto& s = world()->Statics<PlayerGrassVisualController>();
    const int64_t frame = Engine::Time::frameCount();
    // The frame number marks the cache as filled, so an empty list is not gathered again either.
    // The cache holds Refs, and patches destroyed later in the frame are skipped when the result
    // is built.
    if (s.frame != frame) {
        s.frame = frame;
        s.patches.clear();
        for (Match::GrassCollider* g : Match::GrassCollider::ActivePatches(*world())) s.patches.emplace_back(g);
    }
    std::vector<Match::GrassCollider*> out;
    for (const auto& r : s.patches)
        if (Match::GrassCollider* g = r.Get()) out.push_back(g);
    return out;
}

// The group number only tells that the character is in grass; it is not matched to a patch. One
// transparent patch with the character among its occupants is enough.
bool PlayerGrassVisualController::IsEnemyGrassTransparent() const {
    Match::PlayerBaseEntity* p = Player();
    if (!p || groupNumber_ < 0) return false;
    for (Match::GrassCollider* g : Patches()) {
        for (Match::PlayerBaseEntity* o : g->Occupants())
            if (o == p && g->isTransparent) return true;
    }
    return false;
}

bool PlayerGrassVisualController::IsEnemyGrassTransparentForBot(const std::string& observerId) const {
    Match::PlayerBaseEntity* p = Player();
    if (!p || groupNumber_ < 0) return false;
    for (Match::GrassCollider* g : Patches()) {
        // Asks about the given observer or a revealed enemy in the patch, not about isTransparent,
        // which IsEnemyGrassTransparent uses.
        for (Match::PlayerBaseEntity* o : g->Occupants())
            if (o == p && (g->HasRevealedEnemy() || g->IsTransparentForBot(observerId))) return true;
    }
    return false;
}

// Units without a player or a grass controller are visible. In transparent grass the marker's
// alpha must exceed 0.5, and since ApplyLook passes the body colour to the marker, a character
// still fading in may not count yet. Otherwise only a character outside every group is visible.
bool PlayerGrassVisualController::IsUnitVisible(Match::ITargetable* unit) {
    auto* p = unit && unit->Damageable() ? unit->Damageable()->PlayerEntity() : nullptr;
    PlayerGrassVisualController* g = p ? Of(*p) : nullptr;
    if (!g) return true;
    if (g->IsEnemyGrassTransparent()) {
        PlayerCommonView* c = g->CommonView(*p);
        if (!c || c->MarkerColor().a > 0.5f) return true;
    }
    return g->GrassGroupNumber() == -1;
}

// Has no marker test, so for an observer the answer does not wait for the fade.
bool PlayerGrassVisualController::IsVisibleTo(Match::ITargetable* unit, const std::string& observerId) {
    auto* p = unit && unit->Damageable() ? unit->Damageable()->PlayerEntity() : nullptr;
    PlayerGrassVisualController* g = p ? Of(*p) : nullptr;
    if (!g) return true;
    return g->IsEnemyGrassTransparentForBot(observerId) || g->GrassGroupNumber() == -1;
}

void PlayerGrassVisualController::RecheckTarget(Match::PlayerController& controller, Match::ITargetable* unit) {
    Match::PlayerBaseEntity* e = controller.entity.Get();
    // Acts only while the unit is still the current target, so a late call cannot disturb a newer
    // one.
    if (!e || !unit || e->CurrentTarget() != unit) return;
    Match::PlayerTargetFindController* finder = controller.targetFinder.Get();
    if (finder && !finder->IsValidTarget(unit)) controller.RequestTargetRefresh();
}

void PlayerGrassVisualController::SetPanelAlpha(Match::PlayerCharacterView& v, float a) {
    panelAlpha_ = a;
    if (Match::PlayerBaseEntity* p = v.Player()) {
        auto* presentation = Presentation(*p);
        if (Match::AboveHeadUIContainer* c = presentation ? presentation->Container() : nullptr) c->SetPanelAlpha(a);
    }
}

void PlayerGrassVisualController::ApplyLook(Match::PlayerCharacterView& v, const Render::Color& mesh,
                                            const Render::Color& outline) {
    v.SetMaterialColors({{Match::PlayerCharacterView::kColorId, mesh}, {Match::PlayerCharacterView::kOutlineColorId, outline}});
    Match::PlayerBaseEntity* p = v.Player();
    if (PlayerCommonView* c = p ? CommonView(*p) : nullptr) c->SetMarkerAlpha(mesh);
}

void PlayerGrassVisualController::Update() {
    // Runs before the early returns below, so a reveal also expires while the view is invisible.
    if (revealed_ && Engine::Time::time() >= revealUntil_) {
        revealed_ = false;
        revealUntil_ = -1;
        RaiseVisibility();
    }
    Match::PlayerCharacterView* v = PlayerCharacterView.Get();
    Match::PlayerBaseEntity* p = v ? v->Player() : nullptr;
    if (!p || !v || v->IsInvisible()) {
        deadLookHeld_ = false;
        return;
    }
    // The team test finds the local player, whose death the rest of the frame's update reads.
    Match::PlayerBaseEntity* local = nullptr;
    if (p->IsLocalTeam(local)) {
        deadLookHeld_ = false;
        if (!needAlphaForIsMine) return;
        const bool in = groupNumber_ >= 0;
        if (in != inGrass_) {
            inGrass_ = in;
            ownLookStep_ = 0;
            RaiseVisibility();
        }
        // Applies the colour once per change: entering or leaving sets the step to 0, and 2 stops
        // later frames from setting the material again.
        if (ownLookStep_ <= 1) {
            v->SetMaterialColors({{Match::PlayerCharacterView::kColorId, inGrass_ ? ownTransparentColor : defaultColor}});
            ownLookStep_ = 2;
        }
        return;
    }
    const bool localDead = local && local->IsKilled();
    // Transparent grass and a dead local player both count as being out of the grass, so either
    // one leads to the leaving branch below.
    if (groupNumber_ >= 0 && !IsEnemyGrassTransparent() && !localDead) {
        // Entering raises nothing here. For an enemy, visibility is raised when the fade has
        // ended, so listeners do not drop it while it is still partly drawn.
        if (!inGrass_) {
            ownLookStep_ = 0;
            fadeTimer_ = 0;
            inGrass_ = true;
            revealLatch_ = false;
        }
        if (needAlphaForIsMine) {
            // The latch catches both edges of a reveal: its start restarts the fade towards the
            // shown look, its end restarts it towards the hidden one.
            if (revealed_ != revealLatch_) {
                revealLatch_ = revealed_;
                fadeTimer_ = 0;
            }
            UpdateEnemyFade(*v, localDead);
        }
        return;
    }
    if (inGrass_) {
        inGrass_ = false;
        ownLookStep_ = 0;
        revealLatch_ = false;
        fadeTimer_ = 0;
        RaiseVisibility();
        // The visibility's handlers may have destroyed the view.
        v = PlayerCharacterView.Get();
        if (!v) return;
    }
    if (needAlphaForIsMine) UpdateEnemyFade(*v, localDead);
}

// The view is the one the frame's update read: nothing below destroys it.
void PlayerGrassVisualController::UpdateEnemyFade(Match::PlayerCharacterView& v, bool localPlayerDead) {
    if (localPlayerDead) {
        // The look stays the same while the local player is dead: drawn frames apply it every time,
        // so whatever touched it in between is undone before a camera shows it; undrawn frames only
        // the first time.
        if (deadLookHeld_ && !Render::FrameDrawing::Drawing()) return;
        v.SetToggledObjectsShown(true);
        ApplyLook(v, defaultColor, enemyOutlineDefaultColor);
        SetPanelAlpha(v, 1);
        deadLookHeld_ = true;
        return;
    }
    deadLookHeld_ = false;
    const bool hidden = inGrass_ && !revealed_ && !IsEnemyGrassTransparent();
    if (fadeTimer_ < fadeDuration) {
        // With a fadeDuration of 0.4 and a timer of 0.1, t is 0.25: the panel's alpha is 0.25 when
        // appearing and 0.75 when hiding. t stays below 1 here, so the exact end look is left to
        // the block after the fade.
        const float t = fadeTimer_ / fadeDuration;
        if (!hidden) {
            v.SetToggledObjectsShown(true);
            if (revealed_) {
                ApplyLook(v, defaultColor, enemyOutlineDefaultColor);
                SetPanelAlpha(v, 1);
                // A reveal skips the blend: the full look is set at once and the timer jumps to
                // the end, which also keeps the line below from advancing it.
                fadeTimer_ = fadeDuration;
            } else {
                ApplyLook(v, Render::Color::Lerp(enemyTransparentColor, defaultColor, t),
                          Render::Color::Lerp(enemyOutlineTransparentColor, enemyOutlineDefaultColor, t));
                SetPanelAlpha(v, t);
            }
        } else {
            ApplyLook(v, Render::Color::Lerp(defaultColor, enemyTransparentColor, t),
                      Render::Color::Lerp(enemyOutlineDefaultColor, enemyOutlineTransparentColor, t));
            SetPanelAlpha(v, 1 - t);
        }
        if (fadeTimer_ < fadeDuration) fadeTimer_ += Engine::Time::deltaTime();
        fadeFinished_ = false;
        return;
    }
    // The end look is applied once; a restarted fade clears the flag.
    if (fadeFinished_) return;
    if (hidden) {
        Render::Color c = enemyTransparentColor;
        // Forces the alpha to 0, whatever alpha the stored transparent colour has, so the body
        // ends fully faded.
        c.a = 0;
        ApplyLook(v, c, enemyOutlineTransparentColor);
        SetPanelAlpha(v, 0);
        RaiseVisibility();
    } else {
        ApplyLook(v, defaultColor, enemyOutlineDefaultColor);
        SetPanelAlpha(v, 1);
    }
    fadeFinished_ = true;
    fadeTimer_ = fadeDuration;
}

}  // namespace Quillory
