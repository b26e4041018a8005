/*
 * Runs one mob from spawn to removal on the room owner's client and on the copies. Setup binds its
 * parts and registers it as dealer, target and damageable; StartRoutine finishes the start once
 * the match services exist, and sets up copies from their instantiation data. Local damage goes
 * through ApplyDamage and is mirrored, while mirrored damage enters at ApplyRemoteDamage; both
 * meet in TakeDamage, which may lead to Die. The planner's states and sense choose targets and
 * movement, and animation events call BeginAttack and FireAtTarget. Coroutines hold a Ref to the
 * mob and test it after waiting, since it may be gone.
 */
#include "mobs/MobBaseController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/norm.hpp>

#include "abilities/DotsController.h"
#include "bots/planner/AntAIAgent.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnitSynch.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "match/hud/PreShootVisualContainer.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/InGameTargets.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobNetworkController.h"
#include "mobs/MobSense.h"
#include "mobs/MobSoundsController.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/SpawnPointMob.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/UITweener.h"

namespace Quillory::Mobs {

using CombatConstructionSystem::CombatEffectMarksController;
using CombatConstructionSystem::CombatEffectType;
using Match::InGameTargets;

namespace {
// Squared distance on the ground plane, with height ignored. Callers compare it with a squared
// radius: (0,5,0) and (3,0,4) give 25, which is within a radius of 5.
float FlatSqr(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
}  // namespace

MobBaseController::Statics& MobBaseController::S() { return Engine::World::Current().Statics<MobBaseController>(); }
MobBaseController::Statics& MobBaseController::S(Engine::World& world) { return world.Statics<MobBaseController>(); }

void MobBaseController::Register(Engine::ComponentRegistry& registry) {
    using M = MobBaseController;
    CombatConstructionSystem::Fields<M>(registry, "MobBaseController")
        .Component()
        .Ref("synch", &CombatConstructionSystem::CombatUnit::synch)
        .Enum("mobType", &M::mobType, {0, 1, 2, 3, 4, 5})
        .Ref("mobAiAgent", &M::mobAiAgent)
        .Ref("mobSense", &M::mobSense)
        .Ref("mobNetworkController", &M::mobNetworkController)
        .Ref("mobAnimatorController", &M::mobAnimatorController)
        .Ref("navMeshAgent", &M::navMeshAgent)
        .Ref("damagableCollider", &M::damagableCollider)
        .Ref("_skinnedMeshRenderer", &M::_skinnedMeshRenderer)
        .Refs("damagedTweeners", &M::damagedTweeners)
        .Refs("damagedEffects", &M::damagedEffects)
        .Ref("_baseWeapon", &M::_baseWeapon)
        .Refs("preShootVisualContainers", &M::preShootVisualContainers)
        .Ref("deadEffect", &M::deadEffect)
        .Enum("typeAttackMob", &M::typeAttackMob, {0, 1})
        .Enum("typeGlobalMission", &M::typeGlobalMission, {0, 1})
        .Value("findTargetSqrDistance", &M::findTargetSqrDistance)
        .Value("attackRadius", &M::attackRadius)
        .Value("forcedGoToBaseOrPathPoint", &M::forcedGoToBaseOrPathPoint)
        .Value("autoReturnToBaseOrPathPointDistance", &M::autoReturnToBaseOrPathPointDistance)
        .Value("damage", &M::damage)
        .Value("bulletSpeed", &M::bulletSpeed)
        .Value("bulletDistance", &M::bulletDistance)
        .Value("headUiUpOffset", &M::headUiUpOffset)
        .Value("speedAnimAttackModificator", &M::speedAnimAttackModificator)
        .Value("isBigMob", &M::isBigMob)
        .Value("delayLivingAfterShoot", &M::delayLivingAfterShoot)
        .Value("maxHealth", &M::maxHealth)
        .Value("spawnHealth", &M::spawnHealth)
        .Ref("targetMarkTweener", &M::targetMarkTweener)
        .Ref("targetMarkTriangle", &M::targetMarkTriangle)
        .Ref("shadow", &M::shadow)
        .Ref("soundsController", &M::soundsController);
}

void MobBaseController::Awake() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    client.callbacks.roomOwnerSwitched.Add(Engine::EventKey::Of(this),
                                           [this](const Realtime::RealtimePlayer& p) { OnRoomOwnerChanged(p); }).Detach();
}

void MobBaseController::Start() {
    StartCoroutine(StartRoutine(Engine::Ref<MobBaseController>(this)));
}

// The visuals and registrations still need the mob's members and world, so they are undone before
// the base class cleans up. The client is looked up with Find because it may no longer exist at
// this point.
void MobBaseController::OnDestroy() {
    ApplyDeathVisuals();
    if (auto* client = world()->Find<Realtime::RealtimeClient>())
        client->callbacks.roomOwnerSwitched.Remove(Engine::EventKey::Of(this));
    Unregister();
    CombatUnit::OnDestroy();
}

void MobBaseController::OnRoomOwnerChanged(const Realtime::RealtimePlayer& owner) {
    auto& client = Realtime::RealtimeClient::Of(*world());
    if (owner.actorNumber != client.LocalActor()) {
        // The mobs move with the room owner: a former owner stops driving them.
        isMine_ = false;
        return;
    }
    auto* view = GetComponent<Realtime::RealtimeView>();
    // A room object follows the room owner by itself; a view with an actor is handed over.
    if (view && view->OwnerActor() != 0 && view->OwnerActor() != client.LocalActor())
        view->TransferOwnership(client.LocalActor());
    isMine_ = true;
}

void MobBaseController::Setup(glm::vec3 position, SpawnPointMob* point, bool active) {
    auto* view = GetComponent<Realtime::RealtimeView>();
    // Built from the network view's id, so clients agree on it and a mirrored hit can name its
    // dealer: view 12 gives "mob12". It must be set before RegisterDealer, and Unregister uses it
    // again to remove the entry.
    idDealer_ = "mob" + std::to_string(view ? view->ViewID() : 0);
    spawnPoint_ = point;
    if (mobAiAgent) {
        mobAiAgent->Init(mobSense.Get());
        // This is the normal setting; InterruptWindowRoutine clears it for a short time after a
        // hit.
        mobAiAgent->keepUnfinishedState = true;
    }
    if (mobSense) mobSense->Link(this);
    if (mobNetworkController) mobNetworkController->Initialize(*this);
    if (mobAnimatorController) mobAnimatorController->Init(*this);

    if (InGameTargets* targets = InGameTargets::Of(*world())) {
        targets->RegisterDealer(*this);
        targets->RegisterTargetable(*this);
        if (damagableCollider) targets->RegisterDamageable(*damagableCollider, *this);
        targets->RegisterMob(*this, point ? point->gameObject() : nullptr,
                             point ? point->forBotsMobEndZoneConnection : -1);
        // Stays false when there was no target registry, and Unregister then removes nothing.
        registered_ = true;
    }
    // Kept as a copy because the spawn point may be gone when UnregisterMob needs the same value
    // again.
    botsEndZoneConnection_ = point ? point->forBotsMobEndZoneConnection : -1;
    health_ = spawnHealth;
    home_ = position;
    killed_ = false;
    if (targetMarkTweener) targetMarkTweener->gameObject()->SetActive(false);
    targetMarkShown_ = false;
    if (mobNetworkController)
        mobNetworkController->RemoteDamage.Add(Engine::EventKey::Of(this),
                                               [this](float d, const std::string& id) { ApplyRemoteDamage(d, id); }).Detach();
    if (auto* marks = CombatEffectMarksController::Instance()) marks->RegisterEffectType(this, CombatEffectType::Stun);
    if (soundsController) soundsController->Init(*this);
    gameObject()->SetActive(active);
    // A mob's kit (armour, aura, what it leaves on death) runs like a player's: bound once the mob
    // knows its health and its place in the targets.
    Initialize();
    if (targetMarkTweener) {
        Engine::Ref<MobBaseController> self(this);
        targetMarkTweener->AddOnFinished([self] {
            // OnFinishedTargetTweener: a mark played back in reverse goes out unless shown again.
            if (self && !self->targetMarkShown_ && self->targetMarkTweener)
                self->targetMarkTweener->gameObject()->SetActive(false);
        });
    }
    // Ends the wait in StartRoutine and keeps it from setting the mob up a second time.
    setUp_ = true;
}

Engine::Routine MobBaseController::StartRoutine(Engine::Ref<MobBaseController> self) {
    // Setup registers with both services, so a copy that arrives before them has to wait. The mob
    // can be destroyed during any of these frames, hence the test of self on each pass.
    while (self && (!InGameTargets::Of(*self->world()) || !CombatEffectMarksController::Instance()))
        co_await Engine::NextFrame{};
    if (!self) co_return;
    auto& client = Realtime::RealtimeClient::Of(*self->world());
    // The spawner sets the owner's mob up right after building it.
    while (self && !self->setUp_ && client.IsRoomOwner()) co_await Engine::NextFrame{};
    if (!self) co_return;
    // Reached by copies on other clients, and by a mob whose client lost room ownership while
    // waiting. The instantiation data holds two integers that FindPoint resolves to the spawn
    // point; the first also names the group.
    if (!self->setUp_) {
        auto* view = self->GetComponent<Realtime::RealtimeView>();
        const Realtime::RealtimeList data = view ? view->InstantiationData() : Realtime::RealtimeList{};
        SpawnPointMob* point = nullptr;
        auto* spawner = MobsSpawnController::Instance();
        if (spawner && data.size() >= 2 && data[0].Is(Realtime::ValueType::Int32) &&
            data[1].Is(Realtime::ValueType::Int32))
            point = spawner->FindPoint(data[0].AsInt32(), data[1].AsInt32());
        if (!point) {
            // Out-of-range data would index past the spawner's lists: this copy is left alone.
            Engine::Debug::LogError("[Mobs] a mob copy names no spawn point of this map; ignored", self.Get());
            co_return;
        }
        // spawner can't be null here, since point is only set through it.
        spawner->AdoptGroup(data[0].AsInt32());
        self->Setup(self->transform()->position(), point, true);
    }
    if (auto* s = &S(*self->world()); s->headBar) s->headBar(*self, true);
    if (InGameTargets* targets = InGameTargets::Of(*self->world())) targets->AddTargetable(*self);
    if (self->mobAnimatorController) self->mobAnimatorController->SetAttackSpeed(self->speedAnimAttackModificator);
    // Set after the head bar is shown, so ApplyDeathVisuals and Unregister touch the bar only if
    // there was one to show.
    self->started_ = true;
}

Engine::Transform* MobBaseController::mainTransform() const { return const_cast<MobBaseController*>(this)->transform(); }

CombatConstructionSystem::DamageableParameters MobBaseController::Parameters() const {
    CombatConstructionSystem::DamageableParameters p;
    // The getters may outlive the mob, so they hold a Ref and report 0 once it is gone.
    Engine::Ref<const MobBaseController> self(this);
    p.maxHealth = [self] { return self ? self->maxHealth : 0.0f; };
    p.currentHealth = [self] { return self ? self->health_ : 0.0f; };
    p.isProtected = [] { return false; };
    return p;
}

glm::vec3 MobBaseController::AimPoint() const {
    if (_baseWeapon && _baseWeapon->aimPoint) return _baseWeapon->aimPoint->position();
    return const_cast<MobBaseController*>(this)->transform()->position();
}

bool MobBaseController::IsCanBeDamaged(IDamageDealer* dealer) const {
    // A mob refuses damage from its own team, which also keeps mobs from choosing each other in
    // AsValidTarget.
    return dealer && dealer->CurrentTeam() != kMobTeam && !killed_;
}

bool MobBaseController::IsStunned() const {
    auto* marks = CombatEffectMarksController::Instance();
    // Without a marks controller no mob counts as stunned.
    return marks && marks->IsEffectActive(const_cast<MobBaseController*>(this), CombatEffectType::Stun);
}

SpawnPointMob* MobBaseController::SpawnPoint() const { return dynamic_cast<SpawnPointMob*>(spawnPoint_.Get()); }

// Damage ----------------------------------------------------------------------------------------

void MobBaseController::ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) {
    if (killed_) return;
    // A false result from RaiseFor ends the method before another member is read. TakeDamage and
    // Die pass it up as their own false, and new code after a raise must keep to this.
    if (!Engine::RaiseFor(*this, S(*world()).AnyMobDamaged, this, dealer, amount, parameters)) return;
    // The amount goes in by value, so Damaged below carries the figure before the damage handlers.
    // If they cut 10 to 6 here, the event still says 10 and each copy applies its own handlers.
    if (!TakeDamage(amount, dealer)) return;
    // The network controller mirrors this to the other copies.
    (void)Engine::RaiseFor(*this, Damaged, amount, dealer ? dealer->idDealer() : std::string(), parameters);
}

void MobBaseController::ApplyRemoteDamage(float amount, const std::string& dealerId) {
    InGameTargets* targets = InGameTargets::Of(*world());
    IDamageDealer* dealer = targets ? targets->GetDealerById(dealerId) : nullptr;
    // A dealer that already left this client: the copies' health may drift, each dies on its own.
    if (dealer) (void)TakeDamage(amount, dealer);
}

void MobBaseController::ApplyDotDamage(float amount, Render::Color /*color*/, CombatConstructionSystem::DotType dotType,
                                       IDamageDealer* dealer) {
    DamageParams p;
    p.dotType = dotType;
    // The parameters live on this stack frame, so a listener may read them during the call but
    // must not keep the pointer.
    ApplyDamage(amount, dealer, &p);
}

void MobBaseController::ApplyDot(const Abilities::Dot& dot, IDamageDealer* dealer) {
    Abilities::DotsController::Of(*world()).ApplyDot(this, dot, dealer);
}

bool MobBaseController::TakeDamage(float amount, IDamageDealer* dealer) {
    // The result tells whether the caller may go on, not whether the hit counted, so a refused hit
    // also returns true.
    if (deathVisualsApplied_ || !dealer || !IsCanBeDamaged(dealer)) return true;
    // A new hit restarts the window. Without the stop, the older routine would set
    // keepUnfinishedState again before the newer window had run out.
    StopCoroutine(interruptRoutine_);
    interruptRoutine_ = StartCoroutine(InterruptWindowRoutine(Engine::Ref<MobBaseController>(this)));
    // Handlers may push the amount below zero; the clamp keeps such a hit from healing the mob.
    amount = std::max(ApplyDamageHandlers(amount, dealer), 0.0f);
    health_ -= amount;
    NotifyDamageHandlers(amount, dealer);

    auto* asTarget = dynamic_cast<ITargetable*>(dealer);
    // An attacker is kept only if the mob could fight back: it must be targetable, damageable by
    // this mob and in find range. The search keeps out duplicates, so one RemoveAttacker call is
    // enough and its killed event is subscribed once.
    if (asTarget && AsValidTarget(asTarget) &&
        std::find(attackers_.begin(), attackers_.end(), dealer) == attackers_.end()) {
        attackers_.emplace_back(dealer);
        if (auto* source = dynamic_cast<Match::IKilledDamagableSource*>(dealer->Damageable())) {
            Engine::Ref<MobBaseController> self(this);
            source->OnKilledDamagable().Add(Engine::EventKey::Of(this), [self, dealer](IDamageable*) {
                if (self) self->RemoveAttacker(dynamic_cast<ITargetable*>(dealer));
            }).Detach();
        }
    }
    // The hit direction runs from the dealer to the mob and isn't normalised: a dealer at x 0 and
    // a mob at x 3 give (3,0,0). The mob's own forward stands in when the dealer has no body.
    glm::vec3 direction = transform()->forward();
    if (IDamageable* d = dealer->Damageable(); d && d->mainTransform())
        direction = transform()->position() - d->mainTransform()->position();
    StartCoroutine(HitEffectRoutine(Engine::Ref<MobBaseController>(this), direction, amount));
    StartCoroutine(DamageFeedbackRoutine(Engine::Ref<MobBaseController>(this)));
    // Listeners get whole points, cut towards zero, while health loses the full amount: 7.9 is
    // reported as 7.
    if (!Engine::RaiseFor(*this, S(*world()).MobDamaged, static_cast<int32_t>(std::trunc(amount)), dealer, isBigMob, this))
        return false;
    // Die runs only when health is at or below zero. A killing hit whose events all went through
    // still returns true.
    return health_ > 0 || Die(dealer);
}

void MobBaseController::RemoveAttacker(ITargetable* target) {
    auto* dealer = dynamic_cast<IDamageDealer*>(target);
    for (size_t i = 0; i < attackers_.size(); ++i) {
        // Compared by identity, because the entry may belong to an object that is already gone.
        // The subscription is then removed only if the reference still resolves.
        if (attackers_[i].Identity() != dealer) continue;
        if (dealer && attackers_[i])
            if (auto* source = dynamic_cast<Match::IKilledDamagableSource*>(dealer->Damageable()))
                source->OnKilledDamagable().Remove(Engine::EventKey::Of(this));
        attackers_.erase(attackers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

Engine::Routine MobBaseController::InterruptWindowRoutine(Engine::Ref<MobBaseController> self) {
    if (auto* agent = self->mobAiAgent.Get()) agent->keepUnfinishedState = false;
    // The caller starts this on a live mob, so self needs no test before the wait, but it does
    // after it.
    co_await Engine::WaitForSeconds(kInterruptWindow);
    if (self && self->mobAiAgent) self->mobAiAgent->keepUnfinishedState = true;
}

Engine::Routine MobBaseController::HitEffectRoutine(Engine::Ref<MobBaseController> self, glm::vec3 direction,
                                                    float amount) {
    // direction and amount are by-value parameters and live in the coroutine's frame, so they
    // survive both waits.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (self && S(*self->world()).damageEffect) S(*self->world()).damageEffect(*self, direction, amount);
}

Engine::Routine MobBaseController::DamageFeedbackRoutine(Engine::Ref<MobBaseController> self) {
    co_await Engine::NextFrame{};
    if (!self) co_return;
    for (auto& t : self->damagedTweeners) {
        if (!t) continue;
        t->ResetToBeginning();
        t->PlayForward();
    }
    for (auto& p : self->damagedEffects)
        if (p) p->Play();
    // A flash already running is left alone, so rapid hits don't start several routines writing
    // the same material value.
    if (!self->flashRoutine_.IsRunning()) self->flashRoutine_ = self->StartCoroutine(FlashRoutine(self));
}

void MobBaseController::ApplyFlash(float value) {
    flashOpacity_ = value;
    if (_skinnedMeshRenderer)
        if (auto m = _skinnedMeshRenderer->material()) m->SetFloat(std::string("_InnerOpacity"), value);
}

Engine::Routine MobBaseController::FlashRoutine(Engine::Ref<MobBaseController> self) {
    float value = kLowestFlash;
    while (self && value < 1.0f) {
        // Opacity rises by 5 per second and later falls by 9: with a frame of 0.02 s the steps are
        // 0.1 and 0.18. The waits are an eighth of a frame long, so they mainly yield to the next
        // frame.
        value += Engine::Time::deltaTime() * 5.0f;
        self->ApplyFlash(value);
        co_await Engine::WaitForSeconds(Engine::Time::deltaTime() * 0.125f);
    }
    co_await Engine::WaitForSeconds(0.1f);
    value = 1.0f;
    while (self && value >= kLowestFlash) {
        value -= Engine::Time::deltaTime() * 9.0f;
        self->ApplyFlash(value);
        co_await Engine::WaitForSeconds(Engine::Time::deltaTime() * 0.125f);
    }
    // The last falling step can land below kLowestFlash, so the resting value is set exactly.
    if (self) self->ApplyFlash(kLowestFlash);
}

// Death, revival and removal ---------------------------------------------------------------------

bool MobBaseController::Die(IDamageDealer* killer) {
    // Taken before the events, so listeners of both death events get the same place even if one of
    // them moves the mob.
    const glm::vec3 at = transform()->position();
    if (!Engine::RaiseFor(*this, S(*world()).MobDied, at, killer, isBigMob, this)) return false;
    if (!Engine::RaiseFor(*this, Died, at, killer, isBigMob, this)) return false;
    if (!Engine::RaiseFor(*this, KilledDamagable, this)) return false;
    // Set after the three events, so their listeners run while the mob still counts as alive, and
    // before the death handlers, so damage they cause to this mob through ApplyDamage is ignored.
    killed_ = true;
    for (CombatConstructionSystem::CombatDeathHandlerExecution* h : ActiveDeathHandlers()) h->HandleDeath();
    ApplyDeathVisuals();
    if (deadEffect) {
        deadEffect->gameObject()->SetActive(true);
        deadEffect->Play();
    }
    // With RevivingMob the body stays hidden for RevivingMobTime before it is replaced; otherwise
    // it is removed after kRemoveDelay.
    SpawnPointMob* point = SpawnPoint();
    if (point && point->RevivingMob)
        StartCoroutine(ReviveRoutine(Engine::Ref<MobBaseController>(this), point->RevivingMobTime));
    else
        StartCoroutine(RemoveRoutine(Engine::Ref<MobBaseController>(this)));
    // The mob leaves the mob list at once, while its dealer and target entries stay until
    // Unregister. That method skips this call for a killed mob, so it isn't made twice.
    if (InGameTargets* targets = InGameTargets::Of(*world()))
        targets->UnregisterMob(*this, point ? point->gameObject() : nullptr, botsEndZoneConnection_);
    return true;
}

void MobBaseController::ApplyDeathVisuals() {
    // Stopped even when the visuals were applied earlier, since OnDestroy may come here after Die.
    StopCoroutine(interruptRoutine_);
    if (deathVisualsApplied_) return;
    // Once the flag below is set EndAttack returns early, so the pose and its warnings have to be
    // ended here.
    EndAttackNow();
    deathVisualsApplied_ = true;
    if (S(*world()).headBar && started_) S(*world()).headBar(*this, false);
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetEnabled(false);
    SetNavigation(false);
    if (damagableCollider) damagableCollider->SetEnabled(false);
    if (shadow) shadow->SetActive(false);
}

Engine::Routine MobBaseController::ReviveRoutine(Engine::Ref<MobBaseController> self, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Ownership is read after the wait, so if the room owner changed meanwhile, the new owner does
    // the respawn.
    if (self && self->isMine_) self->RespawnAtPoint();
}

void MobBaseController::RespawnAtPoint() {
    // Nothing is revived in place: the spawner is asked for a mob at the same point and this one
    // is removed.
    if (auto* spawner = MobsSpawnController::Instance())
        if (SpawnPointMob* point = SpawnPoint()) spawner->SpawnAtPoint(*point);
    StartCoroutine(RemoveRoutine(Engine::Ref<MobBaseController>(this)));
}

Engine::Routine MobBaseController::RemoveRoutine(Engine::Ref<MobBaseController> self) {
    co_await Engine::WaitForSeconds(kRemoveDelay);
    if (!self) co_return;
    // Each copy that reaches this unregisters itself, but only the view's owner destroys the
    // networked object.
    self->Unregister();
    auto* view = self->GetComponent<Realtime::RealtimeView>();
    if (view && view->IsMine()) Realtime::RealtimeClient::Of(*self->world()).Destroy(*view);
}

void MobBaseController::Unregister() {
    if (world() && started_) {
        // This part isn't covered by removed_, so the callback can run once from RemoveRoutine and
        // again from OnDestroy and has to accept that.
        if (auto& release = S(*world()).releaseHeadBar) release(*this);
    }
    // Makes the second of those calls harmless for the target registry, and skips a mob that was
    // never registered.
    if (removed_ || !registered_) return;
    removed_ = true;
    InGameTargets* targets = world() ? InGameTargets::Of(*world()) : nullptr;
    if (!targets) return;
    targets->UnregisterDealer(idDealer_);
    // Undoes RegisterTargetable from Setup; the next line undoes AddTargetable from StartRoutine.
    // They are separate entries, so both calls are needed.
    targets->UnregisterTargetable(*this);
    targets->RemoveTargetable(*this);
    if (damagableCollider) targets->UnregisterDamageable(*damagableCollider);
    if (!killed_) {
        SpawnPointMob* point = SpawnPoint();
        targets->UnregisterMob(*this, point ? point->gameObject() : nullptr, botsEndZoneConnection_);
    }
}

// Target mark -----------------------------------------------------------------------------------

void MobBaseController::EnableTargetMark(bool on) {
    Tweening::UITweener* t = targetMarkTweener.Get();
    if (!t) return;
    t->FinishAtEnd();
    if (on) {
        if (targetMarkShown_) return;
        targetMarkShown_ = true;
        t->gameObject()->SetActive(true);
        t->ResetToBeginning();
        t->PlayForward();
        (void)Engine::RaiseFor(*this, TargetMarkShown);
    } else if (targetMarkShown_) {
        // Cleared before the reverse play, because the finish callback added in Setup reads it to
        // decide whether to switch the mark off.
        targetMarkShown_ = false;
        t->PlayReverse();
    }
}

// Attack ----------------------------------------------------------------------------------------

Match::ITargetable* MobBaseController::AttackTarget() const {
    // The owner's client uses the target it chose itself; a copy uses the one received by its
    // network controller, so its own shot goes at the same unit.
    if (isMine_) return target_.Get();
    return mobNetworkController ? mobNetworkController->SyncedTarget() : nullptr;
}

void MobBaseController::BeginAttack() {
    if (killed_ || deathVisualsApplied_ || IsStunned()) return;
    isAttacking_ = true;
    ITargetable* target = AttackTarget();
    // The aim is fixed here and FireAtTarget uses it unchanged, so a target can step aside between
    // warning and shot: 0.25 s in the standard clip at normal speed. Without a usable target the
    // previous aim stays.
    if (target && target->Damageable() && target->Damageable()->mainTransform())
        aimPosition_ = target->Damageable()->mainTransform()->position();
    FaceTowards(aimPosition_);
    if (_baseWeapon) _baseWeapon->PreShoot();
    // The announcement goes out once per warning shown; a mob without warnings still announces.
    size_t shown = 0;
    for (const auto& ref : preShootVisualContainers) {
        Match::PreShootVisualContainer* container = ref.Get();
        if (!container) continue;
        container->Show(target);
        // Empty references aren't counted, so a list holding nothing else still leads to one
        // announcement below.
        ++shown;
        if (!Engine::RaiseFor(*this, PreShootAtTarget, this, target)) return;
    }
    if (shown == 0) (void)Engine::RaiseFor(*this, PreShootAtTarget, this, target);
}

void MobBaseController::FireAtTarget() {
    if (killed_) return;
    // Comes before the stun and target checks so that the pose ends even when no shot is fired.
    EndAttack(true);
    if (IsStunned()) return;
    ITargetable* target = AttackTarget();
    if (!target) return;
    if (!Engine::RaiseFor(*this, ShootAtTarget, this, target)) return;
    // Every copy fires its own shot: bullets fly on every client.
    if (_baseWeapon) _baseWeapon->Attack(target, aimPosition_);
}

void MobBaseController::EndAttack(bool delayed) {
    if (deathVisualsApplied_) return;
    if (!delayed) {
        EndAttackNow();
        return;
    }
    // A pending end isn't restarted, so calls from SetState, FireAtTarget and SetTarget close
    // together don't put it off. A dead mob needs none, as ApplyDeathVisuals ends the attack at
    // once.
    if (endAttackRoutine_.IsRunning() || killed_) return;
    endAttackRoutine_ = StartCoroutine(EndAttackRoutine(Engine::Ref<MobBaseController>(this)));
}

void MobBaseController::EndAttackNow() {
    // Lets CanMove allow movement again and AttackStateMob turn the mob.
    isAttacking_ = false;
    if (_baseWeapon) _baseWeapon->StopPreShoot();
    for (const auto& ref : preShootVisualContainers)
        if (Match::PreShootVisualContainer* container = ref.Get()) container->Hide();
}

Engine::Routine MobBaseController::EndAttackRoutine(Engine::Ref<MobBaseController> self) {
    co_await Engine::WaitForSeconds(self->delayLivingAfterShoot);
    if (self) self->EndAttackNow();
}

// Sense operations ------------------------------------------------------------------------------

bool MobBaseController::IsInFindRange(ITargetable* candidate) const {
    IDamageable* d = candidate ? candidate->Damageable() : nullptr;
    if (!d || !d->mainTransform()) return false;
    // Holds a plain distance despite its name, and is squared here: 10 accepts squared distances
    // up to 100.
    const float r = findTargetSqrDistance;
    return FlatSqr(d->mainTransform()->position(), const_cast<MobBaseController*>(this)->transform()->position()) <=
           r * r;
}

Match::ITargetable* MobBaseController::AsValidTarget(ITargetable* candidate) const {
    if (!candidate) return nullptr;
    IDamageable* d = candidate->Damageable();
    // Other mobs share the team, so they never qualify.
    if (!d || !d->IsCanBeDamaged(const_cast<MobBaseController*>(this))) return nullptr;
    return IsInFindRange(candidate) ? candidate : nullptr;
}

namespace {
// Ordered nearest first, then scanned from the farthest: the farthest valid unit wins.
template <class Get>
Match::ITargetable* Farthest(std::vector<Match::ITargetable*> list, glm::vec3 at, Get valid) {
    auto distance = [at](Match::ITargetable* t) {
        auto* d = t ? t->Damageable() : nullptr;
        // Null entries and units without a body count as distance 0, so they sort to the front and
        // are tried last.
        return d && d->mainTransform() ? FlatSqr(d->mainTransform()->position(), at) : 0.0f;
    };
    // With units at 2, 5 and 9 and a find distance of 6, the scan tries 9 first, rejects it as out
    // of range and returns the one at 5. The list is a by-value copy, so the caller's order isn't
    // changed.
    std::stable_sort(list.begin(), list.end(),
                     [&](Match::ITargetable* a, Match::ITargetable* b) { return distance(a) < distance(b); });
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Match::ITargetable* t = valid(*it)) return t;
    return nullptr;
}
}  // namespace

Match::ITargetable* MobBaseController::FindTargetAmongAll() const {
    InGameTargets* targets = InGameTargets::Of(*const_cast<MobBaseController*>(this)->world());
    if (!targets) return nullptr;
    return Farthest(targets->DamageablesList(), const_cast<MobBaseController*>(this)->transform()->position(),
                    [this](ITargetable* t) { return AsValidTarget(t); });
}

std::vector<MobBaseController::IDamageDealer*> MobBaseController::Attackers() const {
    std::vector<IDamageDealer*> out;
    for (const auto& attacker : attackers_)
        if (attacker) out.push_back(attacker.Get());
    return out;
}

Match::ITargetable* MobBaseController::FindTargetAmongAttackers() {
    std::vector<ITargetable*> list;
    // Attackers whose object is gone are skipped. A cast that gives null is harmless, because both
    // the sort and AsValidTarget accept null.
    for (const auto& attacker : attackers_)
        if (attacker) list.push_back(dynamic_cast<ITargetable*>(attacker.Get()));
    return Farthest(list, transform()->position(), [this](ITargetable* t) { return AsValidTarget(t); });
}

void MobBaseController::SetTarget(ITargetable* candidate) {
    if (candidate) {
        // A reference to a destroyed unit tests false, so such a target can be replaced without
        // being cleared first.
        if (target_) {
            // A live target is never replaced.
            Engine::Debug::LogWarning("Attempting to set a target to the mob while the previous target is alive!!!");
            return;
        }
        target_ = candidate;
        if (auto* source = dynamic_cast<Match::IKilledDamagableSource*>(candidate->Damageable())) {
            Engine::Ref<MobBaseController> self(this);
            // This key differs from the one used for attackers, so a unit that is both target and
            // attacker can lose one subscription and keep the other.
            source->OnKilledDamagable().Add(Engine::EventKey::Of(this, &MobBaseController::OnTargetKilled),
                                            [self](IDamageable* d) {
                                                if (self) self->OnTargetKilled(d);
                                            }).Detach();
        }
        return;
    }
    if (!target_) return;
    if (auto* source = dynamic_cast<Match::IKilledDamagableSource*>(target_->Damageable()))
        source->OnKilledDamagable().Remove(Engine::EventKey::Of(this, &MobBaseController::OnTargetKilled));
    target_ = nullptr;
    // With no move kind CanMove returns false and switches the navigation agent off at its next
    // call.
    moveKind_ = MobMoveKind::None;
    EndAttack(true);
}

void MobBaseController::OnTargetKilled(IDamageable* killed) {
    if (!target_ || target_->Damageable() != killed) return;
    // The attackers are forgotten along with the target, so the remaining ones count again only
    // after another hit.
    ClearTargets();
}

void MobBaseController::ClearTargets() {
    for (const auto& attacker : attackers_) {
        // An attacker whose object is gone is only forgotten.
        if (!attacker) continue;
        // Removed before the list is cleared, since afterwards nothing here would lead back to
        // these subscriptions.
        if (auto* source = dynamic_cast<Match::IKilledDamagableSource*>(attacker->Damageable()))
            source->OnKilledDamagable().Remove(Engine::EventKey::Of(this));
    }
    attackers_.clear();
    SetTarget(nullptr);
}

void MobBaseController::SetNavigation(bool on) {
    if (navMeshAgent) navMeshAgent->SetEnabled(on);
}

void MobBaseController::MoveTo(glm::vec3 point, MobMoveKind kind) {
    // A stunned mob drops the order: destination and move kind keep their old values and only the
    // agent is switched off.
    if (IsStunned()) {
        SetNavigation(false);
        return;
    }
    destination_ = point;
    moveKind_ = kind;
    // CanMove has to come first, because it also enables the agent that SetDestination then uses.
    if (CanMove() && navMeshAgent) navMeshAgent->SetDestination(point);
}

// More than a query: it switches the navigation agent to match its answer, so calling it can stop
// or start the mob.
bool MobBaseController::CanMove() {
    bool result = false;
    if (!isAttacking_ && !IsStunned()) {
        switch (moveKind_) {
            // A point counts as reached within 1 unit on the ground: 0.9 away gives 0.81 and
            // stops, 1.5 gives 2.25 and goes on.
            case MobMoveKind::GoToPoint: result = !(FlatSqr(destination_, transform()->position()) < 1.0f); break;
            // The mob keeps walking until it has both range and a clear line, so a wall in between
            // brings it closer. A vanished target makes target_ false and stops it.
            case MobMoveKind::GoToTarget: result = target_ && !CanAttack(target_.Get()); break;
            case MobMoveKind::None: result = false; break;
        }
    }
    SetNavigation(result);
    return result;
}

bool MobBaseController::ShouldReturnHome() const {
    if (!forcedGoToBaseOrPathPoint) return false;
    if (autoReturnToBaseOrPathPointDistance <= 0) {
        Engine::Debug::LogWarning("Please set valuse 'autoReturnToBaseOrPathPointDistance' for mob -> " +
                                  const_cast<MobBaseController*>(this)->gameObject()->name());
        return false;
    }
    const float r = autoReturnToBaseOrPathPointDistance;
    // Measured from the position given to Setup. With a limit of 15, a mob 16 units away has 256
    // against 225 and must return; at exactly 15 it stays.
    return FlatSqr(home_, const_cast<MobBaseController*>(this)->transform()->position()) > r * r;
}

bool MobBaseController::CanAttack(ITargetable* target) const {
    // Needs a current target as well as the argument, so the answer is false for any unit while
    // the mob has no target.
    if (!target_ || !target) return false;
    IDamageable* d = target->Damageable();
    if (!d || !d->mainTransform()) return false;
    // The cheap range test stands before the raycast, so units out of reach cost no physics query.
    const float r = attackRadius;
    return FlatSqr(d->mainTransform()->position(), const_cast<MobBaseController*>(this)->transform()->position()) <=
               r * r &&
           HasLineOfSight(target);
}

bool MobBaseController::HasLineOfSight(ITargetable* target) const {
    if (!target) return false;
    const glm::vec3 from = AimPoint();
    const glm::vec3 to = target->AimPoint();
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    // Both aim points coincide, so nothing can lie between them; returning here also avoids the
    // division by zero below.
    if (length <= 0) return true;
    // All hits are needed, because the nearest may be something that doesn't block while a wall
    // stands behind it. Triggers are reported too and skipped below; only a solid collider on
    // layer 0 breaks the line.
    for (const auto& hit : Engine::Physics::RaycastAll(from, delta / length, length, Engine::Physics::DefaultRaycastLayers,
                                                       Engine::Physics::QTI::Collide)) {
        Engine::Collider* c = hit.collider.Get();
        if (!c || c->isTrigger()) continue;
        if (c->gameObject()->layer() == 0) return false;
    }
    return true;
}

void MobBaseController::LookAtFlat(const Engine::Transform* target) {
    // FaceTowards has no check for a killed mob, so it is made here.
    if (killed_ || !target) return;
    FaceTowards(target->position());
}

void MobBaseController::FaceTowards(glm::vec3 point) {
    const glm::vec3 at = transform()->position();
    // Height is left out so that the mob turns about the vertical axis and doesn't tilt towards a
    // higher or lower point.
    glm::vec3 dir(point.x - at.x, 0, point.z - at.z);
    // A point almost straight above or below gives no direction, and normalising a zero vector
    // would put NaN into the rotation. The limit is on the squared length, so it means 0.0001
    // units.
    if (glm::length2(dir) < 1e-8f) return;
    transform()->SetRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
}

}  // namespace Quillory::Mobs
