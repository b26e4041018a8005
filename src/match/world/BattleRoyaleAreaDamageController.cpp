/*
 * Drops meteors near players in a battle-royale match. The room owner's schedule picks a point and
 * sends it through the server; each client that accepts the call in OnEventFired runs the warning,
 * the fall and the explosion itself. Damage is then applied by each client to its own player and
 * the bots it controls, so no client hurts another's player. The mark, fireball and explosion are
 * single scene objects, moved and shown again for each strike.
 */
#include "match/world/BattleRoyaleAreaDamageController.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/tools/RandomSource.h"
#include "match/room/SenderRules.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Match {

namespace {
constexpr const char* kWho = "BattleRoyaleAreaDamageController";

bool IsControlledHere(IRegisteredPlayer* player) {
    // The cast goes sideways from one interface to another, so a player that is no damage dealer
    // gives null and counts as not controlled here.
    auto* dealer = dynamic_cast<CombatConstructionSystem::IDamageDealer*>(player);
    return dealer && dealer->IsMine();
}

void PlayParticles(const Engine::Ref<Particles::ParticleSystem>& particles) {
    if (Particles::ParticleSystem* p = particles.Get()) p->Play();
}

// The kind as any integer type carries it; none for another type.
std::optional<int64_t> Kind(const Realtime::RealtimeValue& v) {
    using Realtime::ValueType;
    switch (v.Type()) {
        case ValueType::Byte: return v.AsByte();
        case ValueType::Int16: return v.AsInt16();
        case ValueType::Int32: return v.AsInt32();
        case ValueType::Int64: return v.AsInt64();
        default: return std::nullopt;
    }
}

void SetActive(const Engine::Ref<Engine::Transform>& t, bool on) {
    if (Engine::Transform* tr = t.Get()) tr->gameObject()->SetActive(on);
}
}  // namespace

BattleRoyaleAreaDamageController::Statics& BattleRoyaleAreaDamageController::S() {
    return Engine::World::Current().Statics<BattleRoyaleAreaDamageController>();
}

BattleRoyaleAreaDamageController* BattleRoyaleAreaDamageController::Instance() {
    // Unlike S(), this may be called while no world is current and then returns null.
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<BattleRoyaleAreaDamageController>().instance.Get() : nullptr;
}

void BattleRoyaleAreaDamageController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleAreaDamageController>("BattleRoyaleAreaDamageController")
        .Field("preDamageEventPath", &BattleRoyaleAreaDamageController::preDamageEventPath)
        .Field("damageObjectEventPath", &BattleRoyaleAreaDamageController::damageObjectEventPath)
        .Field("explosionObjectEventPath", &BattleRoyaleAreaDamageController::explosionObjectEventPath)
        .Reference("view", &BattleRoyaleAreaDamageController::view)
        .Reference("particleOnPreDamageObject", &BattleRoyaleAreaDamageController::particleOnPreDamageObject)
        .Reference("particleOnPreDamage", &BattleRoyaleAreaDamageController::particleOnPreDamage)
        .Reference("damageObject", &BattleRoyaleAreaDamageController::damageObject)
        .Reference("particleDamageObject", &BattleRoyaleAreaDamageController::particleDamageObject)
        .Reference("explosionObject", &BattleRoyaleAreaDamageController::explosionObject)
        .Reference("explosionOnDamage", &BattleRoyaleAreaDamageController::explosionOnDamage)
        .Field("damageFromMaxHealth", &BattleRoyaleAreaDamageController::damageFromMaxHealth)
        .Field("minDelay", &BattleRoyaleAreaDamageController::minDelay)
        .Field("maxDelay", &BattleRoyaleAreaDamageController::maxDelay)
        .Field("damageObjectSpeed", &BattleRoyaleAreaDamageController::damageObjectSpeed)
        .Field("radiusDamage", &BattleRoyaleAreaDamageController::radiusDamage);
}

void BattleRoyaleAreaDamageController::Awake() {
    auto& s = world()->Statics<BattleRoyaleAreaDamageController>();
    const Links& d = s.defaults;
    // Links set before Awake win; the world's defaults fill only the empty ones.
    if (!links.currentMode) links.currentMode = d.currentMode;
    if (!links.roundInProgress) links.roundInProgress = d.roundInProgress;
    if (!links.battlesCount) links.battlesCount = d.battlesCount;
    if (!links.localPlayer) links.localPlayer = d.localPlayer;
    if (!links.random01) links.random01 = d.random01;
    if (!view) view = gameObject()->GetComponent<Realtime::RealtimeView>();
    s.instance = this;
    // The squared radius is computed once here, so a later change of radiusDamage does not move
    // the limit that DamageAround tests.
    sqrRadius_ = radiusDamage * radiusDamage;
}

void BattleRoyaleAreaDamageController::Start() { StartCoroutine(RegisterRoutine()); }

Engine::Routine BattleRoyaleAreaDamageController::RegisterRoutine() {
    while (!InGameTargets::Instance()) co_await Engine::NextFrame{};
    InGameTargets::Instance()->RegisterDealer(*this);
}

void BattleRoyaleAreaDamageController::OnDestroy() {
    StopStrikes();
    if (auto* targets = InGameTargets::Instance()) targets->UnregisterDealer(kDealerId);
    auto& s = world()->Statics<BattleRoyaleAreaDamageController>();
    // The instance is cleared only if it is still this one, so a newer controller keeps its place.
    if (s.instance == this) s.instance = nullptr;
}

float BattleRoyaleAreaDamageController::Random01() {
    if (links.random01) return links.random01();
    // A float holds every whole number up to 2^24 exactly, so no step is lost in the division.
    constexpr int32_t kSteps = 1 << 24;
    return static_cast<float>(Core::RandomSource::Shared().Range(0, kSteps)) / static_cast<float>(kSteps);
}

glm::vec2 BattleRoyaleAreaDamageController::InsideUnitCircle() {
    // The square root spreads points evenly over the disc; without it they would crowd at the
    // centre. A draw of 0.25 gives radius 0.5, and the disc of that radius holds a quarter of the
    // area.
    const float r = std::sqrt(Random01());
    const float a = 6.28318530718f * Random01();
    return glm::vec2(r * std::cos(a), r * std::sin(a));
}

void BattleRoyaleAreaDamageController::StartStrikes() {
    if (links.currentMode && links.currentMode() == GameMode::BattleRoyaleTraining) return;
    // Stopping first makes a second call restart the schedule instead of running two side by side.
    StopStrikes();
    scheduleRunning_ = true;
    schedule_ = StartCoroutine(ScheduleRoutine());
}

void BattleRoyaleAreaDamageController::StopStrikes() {
    // Only the schedule is stopped; a meteor already on its way runs in its own coroutine and
    // still lands.
    if (schedule_) StopCoroutine(schedule_);
    schedule_ = nullptr;
    scheduleRunning_ = false;
}

bool BattleRoyaleAreaDamageController::ChooseStrikePoint(glm::vec3& point) {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets || !links.roundInProgress || !links.roundInProgress()) return false;
    if (targets->AlivePlayers().empty()) return false;
    const int32_t battles = links.battlesCount ? links.battlesCount() : 0;
    // Below three battles only living bots are aimed at, and a missing battle count reads as 0.
    // With two battles and no living bot the pool is empty and this turn has no strike.
    const std::vector<IRegisteredPlayer*>& pool = battles >= 3 ? targets->AlivePlayers() : targets->LivingBotEntities();
    if (pool.empty()) return false;
    // The clamp covers a draw of exactly 1: with four in the pool, 0.6 gives index 2, while 1.0
    // would give 4 and is held at 3.
    const size_t index = std::min(pool.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(pool.size())));
    IRegisteredPlayer* target = pool[index];
    CombatConstructionSystem::IDamageable* damageable = target ? target->Damageable() : nullptr;
    Engine::Transform* body = damageable ? damageable->mainTransform() : nullptr;
    if (!body) return false;
    const glm::vec2 c = InsideUnitCircle();
    const float r = 1.0f + 2.0f * Random01();
    const glm::vec3 p = body->position() + glm::vec3(c.x * r, 0, c.y * r);
    // The point lies up to 3 units from the target and is put at height 0, because the fireball
    // flies to it and bursts at 0.3 or lower. A body at (10, 2, 5) with c = (0.5, 0) and r = 2
    // gives (11, 0, 5).
    point = glm::vec3(p.x, 0, p.z);
    return true;
}

Engine::Routine BattleRoyaleAreaDamageController::ScheduleRoutine() {
    co_await Engine::WaitForSeconds(2.0f);
    while (true) {
        // Ownership is asked again on every turn, so a client that becomes the room owner takes
        // over the schedule within about five seconds.
        if (!Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) {
            co_await Engine::WaitForSeconds(5.0f);
            continue;
        }
        // The upper bound is left out: delays 10 and 20 give a span of 10, and a draw of 0.75
        // gives 17 seconds, at most 19. When maxDelay is not above minDelay the span is 1 and the
        // delay is minDelay.
        const int32_t span = std::max(1, maxDelay - minDelay);
        const int32_t delay = minDelay + std::min(span - 1, static_cast<int32_t>(Random01() * static_cast<float>(span)));
        co_await Engine::WaitForSeconds(static_cast<float>(delay));
        glm::vec3 point;
        if (ChooseStrikePoint(point) && view) {
            // The owner does not strike here; its own meteor also starts from the received call.
            // The kind goes first and the point second, as OnEventFired reads them.
            view->SendCall(static_cast<uint8_t>(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                           {static_cast<int32_t>(SynchColorKind::ZoneDamage), point});
        }
        co_await Engine::WaitForSeconds(5.0f);
    }
}

bool BattleRoyaleAreaDamageController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code != static_cast<uint8_t>(RealtimeRpcCode::SynchColorRPC)) return false;
    // Calls of another kind, or with an unreadable kind, share this code; they return true without
    // a strike and without a log line.
    if (args.Count() < 2 || Kind(args.At(0)) != static_cast<int64_t>(SynchColorKind::ZoneDamage)) {
        return true;
    }
    // Strikes are the room owner's to announce: any other sender could drop meteors at will.
    const auto& client = Realtime::RealtimeClient::Of(*world());
    if (args.Sender() != client.RoomOwnerActor()) {
        SenderRules::LogDropped(kWho, code, args, "strikes come from the room owner only");
        return true;
    }
    if (!args.Is(1, Realtime::ValueType::Vector3)) {
        SenderRules::LogDropped(kWho, code, args, "the strike point is not a vector");
        return true;
    }
    const glm::vec3 p = args.Vector3(1);
    // A NaN would break the later comparisons: the fireball's height would never test as low
    // enough to end the fall, and the distance test in DamageAround would let every victim
    // through.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        SenderRules::LogDropped(kWho, code, args, "the strike point is not finite");
        return true;
    }
    Strike(p);
    return true;
}

// Strikes near a random listed player on this client alone, with no call sent and no owner check;
// DamageAround still requires a running round.
void BattleRoyaleAreaDamageController::Test() {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets || targets->PlayersList().empty()) return;
    const auto& players = targets->PlayersList();
    const size_t index = std::min(players.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(players.size())));
    CombatConstructionSystem::IDamageable* d = players[index] ? players[index]->Damageable() : nullptr;
    if (!d || !d->mainTransform()) return;
    const glm::vec2 c = InsideUnitCircle();
    const float r = 1.0f + 3.0f * Random01();
    Strike(d->mainTransform()->position() + glm::vec3(c.x * r, 0, c.y * r));
}

void BattleRoyaleAreaDamageController::PlayAttached(const std::string& path) {
    if (path.empty()) return;
    auto& audio = Audio::AudioSystem::Of(*world());
    Audio::EventInstance instance = audio.CreateInstance(path);
    // All three sounds follow the warning mark, which Strike puts on the point before playing the
    // first.
    if (Engine::Transform* mark = particleOnPreDamageObject.Get()) instance.AttachTo(mark->gameObject());
    instance.Start();
    instance.Release();
}

void BattleRoyaleAreaDamageController::Strike(glm::vec3 point) {
    if (Engine::Transform* mark = particleOnPreDamageObject.Get()) {
        mark->SetPosition(point);
        mark->gameObject()->SetActive(true);
    }
    PlayParticles(particleOnPreDamage);
    StartCoroutine(FallRoutine(point));
    PlayAttached(preDamageEventPath);
}

Engine::Routine BattleRoyaleAreaDamageController::FallRoutine(glm::vec3 point) {
    PlayAttached(damageObjectEventPath);
    co_await Engine::WaitForSeconds(1.0f);
    const glm::vec2 c = InsideUnitCircle();
    if (Engine::Transform* fireball = damageObject.Get()) {
        // The start is drawn on each client, so the fireball may come from different sides but
        // lands on the same point. Point (20, 0, 30) with c = (0.6, -0.8) starts at (29, 13, 18).
        fireball->SetPosition(glm::vec3(point.x + 15 * c.x, 13, point.z + 15 * c.y));
        fireball->gameObject()->SetActive(true);
    }
    PlayParticles(particleDamageObject);
    // Raised before the flight begins, so listeners have the fall time to react.
    StrikeIncoming.Raise(point, sqrRadius_, radiusDamage);
    // The reference is read again each frame because the fireball may be destroyed during the
    // wait. Without one the explosion follows at once.
    while (Engine::Transform* fireball = damageObject.Get()) {
        const glm::vec3 at = fireball->position();
        if (at.y <= 0.3f) break;
        const glm::vec3 to = point - at;
        const float step = damageObjectSpeed * Engine::Time::deltaTime();
        const float length = glm::length(to);
        // A last step that would overshoot lands on the point itself: with 0.4 left and a step of
        // 0.5 it goes straight there. This also keeps a zero length out of the division.
        fireball->SetPosition(length <= step || length == 0 ? point : at + to / length * step);
        co_await Engine::NextFrame{};
    }
    SetActive(damageObject, false);
    SetActive(particleOnPreDamageObject, false);
    if (Engine::Transform* explosion = explosionObject.Get()) {
        explosion->SetPosition(point + glm::vec3(0, 0.4f, 0));
        explosion->gameObject()->SetActive(true);
    }
    PlayParticles(explosionOnDamage);
    PlayAttached(explosionObjectEventPath);
    DamageAround(point);
}

void BattleRoyaleAreaDamageController::DamageAround(glm::vec3 point) {
    // Victims are collected before anyone is hurt, so a death that changes the bot registry cannot
    // upset the loop over it.
    std::vector<IRegisteredPlayer*> victims;
    if (links.localPlayer) {
        if (IRegisteredPlayer* me = links.localPlayer()) victims.push_back(me);
    }
    if (InGameTargets* targets = InGameTargets::Instance()) {
        for (const auto& [id, bot] : targets->Bots()) {
            IRegisteredPlayer* entity = bot ? bot->Entity() : nullptr;
            if (entity && IsControlledHere(entity)) victims.push_back(entity);
        }
    }
    for (IRegisteredPlayer* victim : victims) {
        CombatConstructionSystem::IDamageable* d = victim->Damageable();
        Engine::Transform* body = d ? d->mainTransform() : nullptr;
        if (!body) continue;
        const glm::vec3 delta = body->position() - point;
        // Height counts too, and the edge is a hit. With radius 4 the limit is 16: an offset of
        // (2, 1, 3) gives 14 and is hit, (3, 0, 3) gives 18 and is spared.
        if (glm::dot(delta, delta) > sqrRadius_) continue;
        // Asked again for each victim, since one death may end the round and the rest must then
        // take no damage.
        if (!links.roundInProgress || !links.roundInProgress()) continue;
        // The damage is a share of maximum, not current, health: a share of 0.25 takes 1000 from a
        // player with a maximum of 4000.
        d->ApplyDamage(d->Parameters().maxHealth() * damageFromMaxHealth, this, nullptr);
    }
}

}  // namespace Quillory::Match
