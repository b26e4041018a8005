/*
 * Keeps one bot's picture of the match. Init gathers the mob spawn points, the enemies already
 * present and the props groups, then subscribes to the world's spawn event, so later arrivals
 * reach AddEnemy as well. The visibility queries go through Enemies, which drops entities that are
 * gone and asks the bot's target finder about the others, so each such query pays for a full pass
 * over the map. Shutdown has to follow Init while the world still exists, because the event
 * handler holds a pointer to the registry.
 */
#include "bots/BotsRegistry.h"

#include <algorithm>

#include "bots/BaseBotAIController.h"
#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotPropsNavigationController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace BotAI {

using Quillory::Match::InGameTargets;

BotsRegistry::Statics& BotsRegistry::S() { return Engine::World::Current().Statics<BotsRegistry>(); }

// The world's default links are copied here, so a later change to the defaults doesn't reach a
// registry already built; a current world has to exist.
BotsRegistry::BotsRegistry() : links(S().defaults), key_(Engine::EventKey::Of(this)) {}

BotsRegistry::~BotsRegistry() = default;

void BotsRegistry::Init(BaseBotAIController* controller) {
    controller_ = controller;
    // The mob spawn points of the current group, as the mobs see them unless told otherwise.
    std::vector<Engine::Component*> points;
    if (links.mobSpawnPoints) {
        points = links.mobSpawnPoints();
    } else if (controller) {
        points = Engine::Services::Of(*controller->world()).Get<Quillory::Match::IMobThreats>().MobSpawnPoints(*controller->world());
    }
    for (Engine::Component* p : points) {
        if (p && std::none_of(mobSpawnPoints_.begin(), mobSpawnPoints_.end(), [p](const auto& r) { return r.Get() == p; }))
            mobSpawnPoints_.emplace_back(p);
    }
    abilityActive_.clear();
    playAgainstLogics_.clear();
    PlayerBaseEntity* me = controller ? controller->Entity() : nullptr;
    // Covers the players who were in the match before the spawn event is subscribed below. Without
    // an entity of its own the bot has no team to compare, so no enemy is added.
    if (const InGameTargets* targets = InGameTargets::Instance(); targets && me) {
        for (const auto& [id, player] : targets->Players()) {
            auto* e = dynamic_cast<PlayerBaseEntity*>(player);
            if (e && !e->IsSameTeam(*me)) AddEnemy(id, e);
        }
    }
    propsGroups_.clear();
    if (const BotPropsNavigationController* props = BotPropsNavigationController::Instance()) {
        for (const auto& g : props->GetPropsGroups()) {
            PropsGroup group;
            group.center = NavigationPoint::Create(g.groupCenterPoint, true);
            for (const auto& s : g.propsCenterPositions) {
                group.subGroups.push_back({NavigationPoint::Create(s.centerPropsPosition, true), s.listProps});
            }
            propsGroups_.push_back(std::move(group));
        }
    } else {
        Engine::Debug::LogError("Для ботов нет груп пропсов!");
    }
    if (!subscribed_) {
        subscribed_ = true;
        // The world is remembered so that Shutdown removes the handler from the very world it was
        // added to, whichever is current by then.
        world_ = &Engine::World::Current();
        world_->Statics<PlayerBaseEntity>().AnyPlayerSpawned.Add(
            key_, [this](PlayerBaseEntity* e) { OnAnyPlayerSpawned(e); }).Detach();
    }
}

void BotsRegistry::Shutdown() {
    if (!subscribed_) return;
    subscribed_ = false;
    world_->Statics<PlayerBaseEntity>().AnyPlayerSpawned.Remove(key_);
    world_ = nullptr;
}

BaseBotAIController* BotsRegistry::Controller() const { return controller_.Get(); }

void BotsRegistry::AddEnemy(const std::string& playerId, PlayerBaseEntity* entity) {
    if (!entity) return;
    auto it = enemies_.find(playerId);
    // A departed entity's id may come back with a new entity.
    if (it != enemies_.end() && it->second.entity.Get() == entity) return;
    // emplace leaves an existing key alone, so the old entry has to go first; the newcomer then
    // stands last in the order with a fresh sight record.
    if (it != enemies_.end()) enemies_.erase(it);
    enemies_.emplace(playerId, Enemy{Engine::Ref<PlayerBaseEntity>(entity), BotSightRecord{}});
    abilityActive_[playerId] = false;
    const std::vector<std::string> names = links.abilityNames ? links.abilityNames(*entity) : std::vector<std::string>{};
    // Only the last name counts: from {a, b} the logic is looked up for b. Logics are shared by
    // ability name, so a second enemy with the same ability reuses the first one's, even if its
    // character differs.
    const std::string name = names.empty() ? std::string() : names.back();
    if (name.empty() || playAgainstLogics_.contains(name)) return;
    std::shared_ptr<BasePlayAgainsAbilityLogic> logic =
        links.playAgainstLogicFor ? links.playAgainstLogicFor(entity->CharacterName(), name) : nullptr;
    if (!logic) logic = std::make_shared<BasePlayAgainsAbilityLogic>();
    playAgainstLogics_.emplace(name, std::move(logic));
}

void BotsRegistry::OnAnyPlayerSpawned(PlayerBaseEntity* entity) {
    const BaseBotAIController* c = controller_.Get();
    const PlayerBaseEntity* me = c ? c->Entity() : nullptr;
    if (!entity || !me || entity->IsSameTeam(*me)) return;
    AddEnemy(entity->PlayerId(), entity);
}

// The departed enemies go (with their ability flags); the others' sight comes from the finder, in
// the enemies' order, each entity looked up once.
const tsl::ordered_map<std::string, BotsRegistry::Enemy>& BotsRegistry::Enemies() {
    const BaseBotAIController* c = controller_.Get();
    const BotLocalPlayerEntity* local = c ? c->BotLocalPlayer() : nullptr;
    Quillory::Match::BotTargetFinder* finder = local ? local->TargetFinder() : nullptr;
    const glm::vec3 at = finder ? finder->BotPosition() : glm::vec3(0);
    PlayerBaseEntity* self = finder ? finder->Bot() : nullptr;
    for (auto it = enemies_.begin(); it != enemies_.end();) {
        PlayerBaseEntity* p = it->second.entity.Get();
        if (!p) {
            // Erased first, because the key is read from the entry that the next line destroys.
            abilityActive_.erase(it->first);
            it = enemies_.erase(it);
            continue;
        }
        // Without a finder the last known visibility stays. The map's iterators give a const value
        // through ->, hence value() for the write.
        if (finder) it.value().record.Visible = finder->SeesBot(p, at, self);
        ++it;
    }
    return enemies_;
}

bool BotsRegistry::NoVisibleEnemyToward(glm::vec3 from, glm::vec3 point, float maxAngle) {
    for (const auto& [id, enemy] : Enemies()) {
        if (!enemy.record.Visible) continue;
        PlayerBaseEntity* p = enemy.entity.Get();
        if (!p) continue;
        // The limit is inclusive: with maxAngle 30, an enemy at exactly 30 degrees blocks the way.
        // With no visible enemy the way is clear.
        if (BotFacing::FlatAngle(point - from, p->transform()->position() - from) <= maxAngle) return false;
    }
    return true;
}

bool BotsRegistry::AnyEnemyVisible() {
    for (const auto& [id, enemy] : Enemies()) {
        if (enemy.record.Visible) return true;
    }
    return false;
}

void BotsRegistry::SetAbilityActive(const std::string& playerId, bool active) {
    auto it = abilityActive_.find(playerId);
    // Ids without an entry are ignored, so no flag appears here for a player who isn't tracked.
    if (it != abilityActive_.end()) it.value() = active;
}

bool BotsRegistry::IsAbilityActive(const std::string& playerId) const {
    auto it = abilityActive_.find(playerId);
    return it != abilityActive_.end() && it->second;
}

// The pointer belongs to the registry and lasts until Init clears the logics or the registry goes;
// null for an unknown ability.
BasePlayAgainsAbilityLogic* BotsRegistry::PlayAgainstLogic(const std::string& abilityName) const {
    auto it = playAgainstLogics_.find(abilityName);
    return it == playAgainstLogics_.end() ? nullptr : it->second.get();
}

void BotsRegistry::RemoveMobSpawnPoint(const Engine::Component* point) {
    // Handles whose point is already gone are swept out in the same pass.
    std::erase_if(mobSpawnPoints_, [point](const auto& r) { return !r || r.Get() == point; });
}

}  // namespace BotAI
