/*
 * Carries a player's combat events between clients. Local events enter through the On... methods,
 * which send calls over the view; incoming calls pass through OnEventFired, which has Accept check
 * the sender and Receive check the arguments before an event is raised for the listeners. Shots
 * and hits are tied together by bullet ids held in two maps, and lookups by view id or dealer go
 * through caches shared per world. Initialize must run before health is sent to others, and
 * OnDestroy undoes its bullet subscriptions.
 */
#include "match/player/network/PlayerNetworkController.h"

#include <nlohmann/json.hpp>

#include "match/player/network/BulletEvents.h"
#include "match/player/network/INetworkPlayer.h"
#include "match/player/network/PlayerSynchStream.h"
#include "combat/CombatFields.h"
#include "match/room/BadConnectionControllerUI.h"
#include "match/room/SenderRules.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Match {

void PlayerNetworkController::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<PlayerNetworkController>(registry, "PlayerNetworkController")
        .Ref("synchStream", &PlayerNetworkController::synchStream);
}

using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;
using Realtime::ValueType;
using C = RealtimeRpcCode;

namespace {
constexpr const char* kWho = "PlayerNetworkController";

// These codes are accepted from the view's owner alone; Accept decides the others one by one.
bool IsOwnerOnly(C c) {
    switch (c) {
        case C::ShootRPC:
        case C::LaunchBulletRPC:
        case C::BulletHitTargetRPC:
        case C::AbilityActivationRPC:
        case C::SynchHealthRPC:
        case C::VisualPlayerEffectRPC: return true;
        default: return false;
    }
}
}  // namespace

void PlayerNetworkController::Awake() {
    // A view assigned beforehand is kept.
    if (!view) view = gameObject()->GetComponent<Realtime::RealtimeView>();
}

// Runs once. The world, entity and view should be in place before the call, because a later one
// returns at once even if the first found them null.
void PlayerNetworkController::Initialize() {
    if (initialized_) return;
    if (Engine::World* w = world()) {
        auto& bullets = BulletEvents::Of(*w);
        const auto key = Engine::EventKey::Of(this);
        // The handler holds a bare this, so OnDestroy has to remove it by the same key.
        bullets.BulletHit.Add(key, [this](Bullet b, IDamageable* hit, const Engine::RaycastHit*) { OnBulletHit(b, hit); }).Detach();
        bullets.BulletEnded.Add(key, [this](Bullet b) { OnBulletEnded(b); }).Detach();
        bulletsSubscribed_ = true;
    }
    if (entity && entity->IsLocalPlayer() && view) {
        // A rules link, when set, takes the place of the UI's rules. With no rules to give,
        // nothing is sent.
        if (auto rules = links.badConnectionRules ? links.badConnectionRules() : BadConnectionControllerUI::PluginRules()) {
            view->SendCall(Code(C::SetBadConnectionRules), RealtimeTarget::Plugin,
                           {(*rules)[0], (*rules)[1], (*rules)[2], (*rules)[3], (*rules)[4]});
        }
    }
    initialized_ = true;
}

void PlayerNetworkController::OnDestroy() {
    if (!bulletsSubscribed_) return;
    if (auto* bullets = world() ? world()->Find<BulletEvents>() : nullptr) {
        bullets->BulletHit.Remove(Engine::EventKey::Of(this));
        bullets->BulletEnded.Remove(Engine::EventKey::Of(this));
    }
    bulletsSubscribed_ = false;
}

// The weapon's id is read at each event: it is given only after the registration that binds it.
void PlayerNetworkController::BindWeapon(INetworkWeapon& weapon) {
    // Copies of remote players bind nothing, so a shot replayed on them is not sent out again.
    if (!IsOwnerView()) return;
    // The weapon may outlive this controller, so its handlers go through a reference they can test
    // instead of a bare this.
    Engine::Ref<PlayerNetworkController> self(this);
    INetworkWeapon* w = &weapon;
    const auto key = Engine::EventKey::Of(this);
    weapon.AddAttacked(key, [self, w](ITargetable*) {
        if (self) self->OnWeaponAttacked(w->WeaponId());
    });
    if (weapon.IsShootWeapon()) {
        weapon.AddShotFired(key, [self](int32_t id, Bullet b, glm::vec3 start, glm::vec3 aim, ITargetable* target) {
            if (self) self->OnWeaponShot(id, b, start, aim, target);
        });
    }
}

void PlayerNetworkController::OnWeaponShot(int32_t weaponId, Bullet bullet, glm::vec3 start, glm::vec3 aim,
                                           ITargetable* target) {
    // A target that is a player entity travels as its view id and the aim's offset from it.
    auto* player = Engine::Cast<INetworkPlayer>(target);
    // A player without a transform has no position to measure an offset from, so the shot is sent
    // with the plain aim.
    Engine::Transform* at = player ? player->mainTransform() : nullptr;
    if (player && at) {
        OnShotFired(weaponId, bullet, start, aim, player->ViewId(), at->position());
    } else {
        OnShotFired(weaponId, bullet, start, aim, -1, glm::vec3(0));
    }
}

bool PlayerNetworkController::IsOwnerView() const { return view && view->IsMine(); }

INetworkPlayer* PlayerNetworkController::FindPlayerByViewId(const InGameTargets& registry, int32_t viewId) {
    for (const auto& [id, p] : registry.Players()) {
        auto* player = Engine::Cast<INetworkPlayer>(p);
        if (player && player->ViewId() == viewId) return player;
    }
    return nullptr;
}

// Every received shot asks for its target: the index keeps that from walking all players. A view id
// given after the index was built is found by the walk, which then builds it again.
INetworkPlayer* PlayerNetworkController::GetPlayerByViewId(int32_t viewId) const {
    // A negative id stands for no target and ends the search before the registry is touched.
    InGameTargets* reg = viewId < 0 || !world() ? nullptr : InGameTargets::Of(*world());
    if (!reg) return nullptr;
    // Held by the world, so the controllers in it share one index instead of building one each.
    auto& s = world()->Statics<PlayerNetworkController>();
    const auto rebuild = [&] {
        s.byViewId.clear();
        for (const auto& [id, p] : reg->Players()) {
            // With a duplicate view id the first player met stays, which matches what the walk in
            // FindPlayerByViewId returns.
            if (auto* player = Engine::Cast<INetworkPlayer>(p)) s.byViewId.try_emplace(player->ViewId(), player);
        }
        s.playersVersion = reg->PlayersVersion();
        s.built = true;
    };
    if (!s.built || s.playersVersion != reg->PlayersVersion()) rebuild();
    if (auto it = s.byViewId.find(viewId); it != s.byViewId.end()) {
        INetworkPlayer* p = it->second.Get();
        // The object may be gone or have been given another id since the index was built, so an
        // entry is checked before it is used.
        if (p && p->ViewId() == viewId) return p;
    }
    INetworkPlayer* found = FindPlayerByViewId(*reg, viewId);
    // Rebuilt when the walk finds someone; an id nobody has costs a walk but no rebuild.
    if (found) rebuild();
    return found;
}

std::optional<glm::vec3> PlayerNetworkController::PlayerPosition(int32_t viewId) const {
    if (links.playerPositionByViewId) return links.playerPositionByViewId(viewId);
    INetworkPlayer* p = GetPlayerByViewId(viewId);
    // An empty result makes ReceiveLaunchBullet keep the aim as it was sent.
    if (!p || !p->mainTransform()) return std::nullopt;
    return p->mainTransform()->position();
}

// A player's dealing is controlled by its view's owner (the room owner for a room object, as bots
// are); every other dealer by the room owner, and so is one this client does not know (a mob whose
// copy here is gone or not set up while the owner's mob still fights): the room owner decides those.
int32_t PlayerNetworkController::DealerActor(const std::string& dealerId) const {
    if (links.dealerActor) return links.dealerActor(dealerId);
    InGameTargets* reg = world() ? InGameTargets::Of(*world()) : nullptr;
    if (!reg) return -1;
    IDamageDealer* dealer = dealerId.empty() ? nullptr : reg->GetDealerById(dealerId);
    const auto& client = Realtime::RealtimeClient::Of(*world());
    if (!dealer) return client.RoomOwnerActor();
    // Cast once per dealer object: one that is not a world object is cast each time, since only a
    // world object's handle tells when the pointer no longer names it.
    auto& kind = world()->Statics<PlayerNetworkController>().dealerKinds[dealerId];
    // The id may by now name a different object, so the cached kind is kept while the dealer's
    // pointer is unchanged and cast again otherwise.
    if (!kind.dealer.Tracked() || kind.dealer.Get() != dealer) {
        auto* component = Engine::Cast<Engine::Component>(dealer);
        kind.dealer = dealer;
        kind.object = component;
        kind.player = Engine::Cast<INetworkPlayer>(dealer) != nullptr;
    }
    Engine::Component* object = kind.object.Get();
    auto* dealerView = kind.player && object ? object->GetComponent<Realtime::RealtimeView>() : nullptr;
    // An owner of 0 marks a view that belongs to no single client, and the room owner answers for
    // it.
    if (!dealerView || dealerView->OwnerActor() == 0) return client.RoomOwnerActor();
    return dealerView->OwnerActor();
}

int32_t PlayerNetworkController::NextBulletId() {
    // The sum is done unsigned because signed overflow is undefined: after 2147483647 the counter
    // goes on at -2147483648.
    bulletCounter_ = static_cast<int32_t>(static_cast<uint32_t>(bulletCounter_) + 1u);
    return bulletCounter_;
}

// Senders -------------------------------------------------------------------------------------

void PlayerNetworkController::OnDamageBroadcast(float amount, const std::string& victimId, const std::string& dealerId,
                                                DamageKind kind, DotType dot) {
    // Ownership isn't asked for here, since the dealer's controlling client may send this call on
    // a victim's view that it does not own.
    if (!view) return;
    view->SendCall(Code(C::SynchDamageRPC), RealtimeTarget::Others,
                   {amount, victimId, dealerId, static_cast<int32_t>(kind), static_cast<int32_t>(dot)});
}

void PlayerNetworkController::OnHealed(float amount) {
    if (view) view->SendCall(Code(C::HealUpRPC), RealtimeTarget::Others, {amount});
}

void PlayerNetworkController::OnWeaponAttacked(int32_t weaponId) {
    if (IsOwnerView()) view->SendCall(Code(C::ShootRPC), RealtimeTarget::Others, {weaponId});
}

void PlayerNetworkController::OnShotFired(int32_t weaponId, Bullet bullet, glm::vec3 start, glm::vec3 aim,
                                          int32_t targetViewId, glm::vec3 targetPosition) {
    if (!bullet || !IsOwnerView()) return;
    const int32_t id = NextBulletId();
    // Both directions are stored before sending: OnBulletHit needs the id of a bullet, and
    // ReceiveBulletHit needs the bullet of an id.
    bulletsById_[id] = bullet;
    idsByBullet_[bullet] = id;
    // Four arguments mean a shot without a target and six one with a target; ReceiveLaunchBullet
    // tells them apart by that count.
    Realtime::RealtimeList args{weaponId, id, start, aim};
    if (targetViewId >= 0) {
        args.emplace_back(targetViewId);
        // An aim at (5, 1, 0) with the target at (4, 0, 0) sends (1, 1, 0), which the receiver
        // adds to its own copy's position.
        args.emplace_back(aim - targetPosition);
    }
    view->SendCall(Code(C::LaunchBulletRPC), RealtimeTarget::Others, std::move(args));
}

void PlayerNetworkController::OnTeleported(glm::vec3 position, glm::quat rotation) {
    if (!IsOwnerView()) return;
    view->SendCall(Code(C::RespawnRPC), RealtimeTarget::Others,
                   {entity ? entity->PlayerId() : std::string(), position, rotation});
}

void PlayerNetworkController::OnBulletHit(Bullet bullet, IDamageable* hit) {
    auto it = idsByBullet_.find(bullet);
    // Bullets replayed from a received shot have no entry in idsByBullet_, so their hits stay
    // local and the shooter's client remains the one to report. Hits on props are not sent.
    if (it == idsByBullet_.end() || !IsOwnerView() || !hit || Engine::Cast<PropEntity>(hit)) return;
    view->SendCall(Code(C::BulletHitTargetRPC), RealtimeTarget::Others, {it->second, hit->DamagableId()});
}

// Both maps forget an ended bullet, so a pooled bullet reused later cannot be stopped by a stale hit.
void PlayerNetworkController::OnBulletEnded(Bullet bullet) {
    auto it = idsByBullet_.find(bullet);
    if (it != idsByBullet_.end()) {
        bulletsById_.erase(it->second);
        idsByBullet_.erase(it);
    }
    // Received bullets are stored in this map alone, so they have to be found by value. The sweep
    // also removes older ids that still point at the same bullet.
    for (auto b = bulletsById_.begin(); b != bulletsById_.end();) {
        b = b->second == bullet ? bulletsById_.erase(b) : std::next(b);
    }
}

void PlayerNetworkController::OnAbilityToggled(const std::string& ability, bool on) {
    if (IsOwnerView()) view->SendCall(Code(C::AbilityActivationRPC), RealtimeTarget::Others, {ability, on});
}

void PlayerNetworkController::OnEffectToggled(const std::string& effect, bool on) {
    // The type of the second argument carries meaning: a bool switches the effect, while
    // OnEffectTimed sends a float as its duration under the same code.
    if (IsOwnerView()) view->SendCall(Code(C::VisualPlayerEffectRPC), RealtimeTarget::Others, {effect, on});
}

void PlayerNetworkController::OnEffectTimed(const std::string& effect, float duration) {
    if (IsOwnerView()) view->SendCall(Code(C::VisualPlayerEffectRPC), RealtimeTarget::Others, {effect, duration});
}

void PlayerNetworkController::OnKilled(const std::string& killerId) {
    if (!IsOwnerView()) return;
    view->SendCall(Code(C::KillPlayerRPC), RealtimeTarget::Others,
                   {entity ? entity->PlayerId() : std::string(), killerId});
}

void PlayerNetworkController::SendHealthTo(int32_t actor) {
    // Goes to a single actor. Before initialization or without an entity there is no health worth
    // reporting, so nothing is sent.
    if (!initialized_ || !view || !entity) return;
    view->SendCall(Code(C::SynchHealthRPC), actor, {entity->CurrentHealth()});
}

void PlayerNetworkController::SendRevealFromGrass() {
    if (view) {
        view->SendCall(Code(C::SynchColorRPC), RealtimeTarget::All,
                       {static_cast<int32_t>(SynchColorKind::RevialPlayerInGrass)});
    }
}

void PlayerNetworkController::RecordReceivedBullet(Bullet bullet) {
    // Filed under the id that ReceiveLaunchBullet stored just before the replay, so a later hit
    // message finds this bullet.
    if (bullet) bulletsById_[receivedBulletId_] = bullet;
}

// Receivers -----------------------------------------------------------------------------------

bool PlayerNetworkController::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    switch (static_cast<C>(code)) {
        case C::SynchColorRPC:
        case C::SynchDamageRPC:
        case C::HealUpRPC:
        case C::ShootRPC:
        case C::LaunchBulletRPC:
        case C::RespawnRPC:
        case C::BulletHitTargetRPC:
        case C::AbilityActivationRPC:
        case C::SynchHealthRPC:
        case C::VisualPlayerEffectRPC:
        case C::KillPlayerRPC:
        case C::PlayerIsLaggyRPC: break;
        // False tells the caller that the code belongs to someone else. The codes above return
        // true even when the call is dropped.
        default: return false;
    }
    if (!view || !Accept(code, args)) return true;
    // A malformed argument costs this one call: it is logged and dropped, and the error does not
    // reach the caller.
    try {
        Receive(code, args);
    } catch (const Realtime::RealtimeValueError& e) {
        SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

// Decides by the sender alone and logs what it refuses. It needs a world, which it dereferences
// without a test.
bool PlayerNetworkController::Accept(uint8_t code, const RealtimeArgs& args) {
    const C c = static_cast<C>(code);
    const auto& client = Realtime::RealtimeClient::Of(*world());
    const bool fromOwner = SenderRules::FromOwner(*view, args);
    const bool fromPlugin = SenderRules::FromPlugin(client, args);
    bool ok = true;
    const char* why = "not from the view's owner";
    if (IsOwnerOnly(c)) {
        ok = fromOwner;
    } else if (c == C::RespawnRPC || c == C::KillPlayerRPC) {
        // The room plugin may respawn or kill a player as well as the owner's client.
        ok = fromOwner || fromPlugin;
    } else if (c == C::PlayerIsLaggyRPC) {
        ok = fromPlugin;
        why = "not from the room plugin";
    } else if (c == C::SynchDamageRPC) {
        // The dealer's controlling client, or the victim's own client where it applies the damage.
        const bool dealerSide = args.Is(2, ValueType::String) && DealerActor(args.String(2)) == args.Sender();
        ok = fromOwner || dealerSide;
        why = "not from the dealer's or the victim's client";
    } else if (c == C::HealUpRPC) {
        ok = fromOwner || args.Sender() == client.RoomOwnerActor();
        why = "not from the player's or the room owner's client";
    }
    if (!ok) SenderRules::LogDropped(kWho, code, args, why);
    return ok;
}

// The cases read and check their arguments before raising, so a bad value throws while the
// listeners have not yet seen anything of the call.
void PlayerNetworkController::Receive(uint8_t code, const RealtimeArgs& args) {
    switch (static_cast<C>(code)) {
        case C::SynchColorRPC:
            if (args.Int32(0) == static_cast<int32_t>(SynchColorKind::RevialPlayerInGrass)) GrassFadeRestarted.Raise();
            break;
        case C::SynchDamageRPC: {
            const float amount = args.FiniteFloat(0);
            // A negative amount would turn damage into healing further on.
            if (amount < 0.0f) throw Realtime::RealtimeValueError("negative damage");
            const std::string victim = args.String(1);
            const std::string dealer = args.String(2);
            const int32_t kind = args.Int32(3);
            // The range is tested before the cast, since an enum can hold numbers that name none
            // of its values.
            if (kind < 0 || kind > 3) throw Realtime::RealtimeValueError("damage kind out of range");
            std::optional<DotType> dot;
            // The fifth argument is optional: a call with four leaves dot empty, which differs
            // from sending type 0.
            if (args.Count() >= 5) {
                const int32_t d = args.Int32(4);
                if (d < 0 || d > 2) throw Realtime::RealtimeValueError("dot type out of range");
                dot = static_cast<DotType>(d);
            }
            DamageReceived.Raise(amount, victim, dealer, static_cast<DamageKind>(kind), dot);
            break;
        }
        case C::HealUpRPC: {
            const float heal = args.FiniteFloat(0);
            if (heal < 0.0f) throw Realtime::RealtimeValueError("negative heal");
            HealReceived.Raise(heal);
            break;
        }
        case C::ShootRPC: ShootReceived.Raise(args.Int32(0)); break;
        case C::LaunchBulletRPC: ReceiveLaunchBullet(args); break;
        case C::RespawnRPC: {
            // Reading starts at index 1, because index 0 holds the player id that OnTeleported
            // puts first.
            const glm::vec3 p = args.FiniteVector3(1);
            const glm::quat r = args.FiniteQuaternion(2);
            RespawnReceived.Raise(p, r);
            break;
        }
        case C::BulletHitTargetRPC: {
            const int32_t id = args.Int32(0);
            ReceiveBulletHit(id, args.Count() >= 2 ? args.String(1) : std::string());
            break;
        }
        case C::AbilityActivationRPC: {
            const std::string name = args.String(0);
            AbilityActivationReceived.Raise(name, args.Bool(1));
            break;
        }
        case C::SynchHealthRPC: HealthReceived.Raise(args.FiniteFloat(0)); break;
        case C::VisualPlayerEffectRPC: {
            const std::string text = args.String(0);
            if (!Engine::JsonText::Parse<nlohmann::json>(text, nullptr, false).is_object()) {
                throw Realtime::RealtimeValueError("effect description is not a JSON object");
            }
            // The description chooses pool records to instantiate: only known ones pass.
            if (!links.isKnownEffect || !links.isKnownEffect(text)) {
                throw Realtime::RealtimeValueError("effect names unknown pool records");
            }
            if (args.Is(1, ValueType::Bool)) {
                EffectToggleReceived.Raise(text, args.Bool(1));
            } else {
                EffectTimedReceived.Raise(text, args.FiniteFloat(1));
            }
            break;
        }
        case C::KillPlayerRPC: {
            (void)args.String(0);
            const std::string killerId = args.String(1);
            InGameTargets* reg = InGameTargets::Of(*world());
            // Listeners must expect null: the killer may be unknown on this client, or there may
            // be no registry.
            KillReceived.Raise(reg ? reg->GetDealerById(killerId) : nullptr);
            break;
        }
        case C::PlayerIsLaggyRPC: {
            const int32_t level = args.Int32(0);
            // Here -1 stands for a maximum that was not sent.
            const int32_t maximum = args.Count() >= 2 ? args.Int32(1) : -1;
            const bool local = entity && entity->IsLocalPlayer();
            // The link takes precedence over the UI; with neither present the level is dropped.
            if (links.setLaggyLevel) {
                links.setLaggyLevel(local, level, maximum);
            } else if (BadConnectionControllerUI* ui = BadConnectionControllerUI::Instance()) {
                ui->SetLevel(local, level, maximum);
            }
            break;
        }
        default: break;
    }
}

void PlayerNetworkController::ReceiveLaunchBullet(const RealtimeArgs& args) {
    const int32_t weaponId = args.Int32(0);
    const int32_t bulletId = args.Int32(1);
    const glm::vec3 start = args.FiniteVector3(2);
    glm::vec3 aim = args.FiniteVector3(3);
    int32_t targetView = -1;
    glm::vec3 offset(0.0f);
    // Any count other than four has to bring the view id and the offset, and both are read here.
    if (args.Count() != 4) {
        targetView = args.Int32(4);
        offset = args.FiniteVector3(5);
    }
    if (targetView >= 0) {
        if (auto target = PlayerPosition(targetView)) {
            INetworkWeapon* current = entity ? entity->CurrentWeapon() : nullptr;
            // With an offset of (1, 1, 0) and the target standing at (6, 0, 0) here, the corrected
            // point is (7, 1, 0), and the aim moves towards it by the share kAimCorrection. A
            // weapon can opt out and keep the sent aim.
            if (!current || !current->IgnoreSynchLocalCorrection()) aim = glm::mix(aim, *target + offset, kAimCorrection);
        }
    }
    // Has to be set before the event is raised, because RecordReceivedBullet reads it during the
    // replay.
    receivedBulletId_ = bulletId;
    INetworkWeapon* weapon = entity ? entity->WeaponById(weaponId) : nullptr;
    // An unknown weapon or one that doesn't shoot ends the replay here, and no bullet is stored
    // under the id.
    if (!weapon || !weapon->IsShootWeapon()) return;
    // The bullets the replay launches take the received id.
    const auto key = Engine::EventKey::Of(this, &PlayerNetworkController::RecordReceivedBullet);
    // Listens just for the length of the raise below, so a bullet must be launched inside that
    // call to get the id. The key includes the method, which keeps this handler apart from the one
    // BindWeapon adds under the plain key.
    weapon->AddShotFired(key, [this](int32_t, Bullet b, glm::vec3, glm::vec3, ITargetable*) { RecordReceivedBullet(b); });
    LaunchReceived.Raise(weaponId, start, aim);
    weapon->RemoveShotFired(key);
}

void PlayerNetworkController::ReceiveBulletHit(int32_t bulletId, const std::string& targetId) {
    auto it = bulletsById_.find(bulletId);
    // An ended bullet, or one whose hit was already handled, has no entry, so repeated messages
    // are ignored.
    if (it == bulletsById_.end()) return;
    // Copied first, because erasing the entry invalidates the iterator.
    Bullet bullet = it->second;
    bulletsById_.erase(it);
    InGameTargets* reg = InGameTargets::Of(*world());
    auto* damageable = reg ? reg->GetDamageableById(targetId) : nullptr;
    // The registry keeps the cast across the interfaces for its aimables; only another object is cast here.
    ITargetable* target = nullptr;
    if (damageable) {
        target = reg->GetTargetableById(targetId) == damageable ? reg->GetTargetableAsTargetById(targetId)
                                                                : Engine::Cast<ITargetable>(damageable);
    }
    // Raised even when the id names nothing that can be targeted, so listeners get the bullet with
    // a null target and can still end it.
    BulletHitReceived.Raise(bullet, target);
}

}  // namespace Quillory::Match
