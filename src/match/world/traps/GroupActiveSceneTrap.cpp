/*
 * Switches a list of traps as one and keeps a hit cooldown per player id, so that overlapping
 * members can share one limit. The cooldowns are emptied at each switch and run down in Update
 * while the group is armed.
 */
#include "match/world/traps/GroupActiveSceneTrap.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::Match {

void GroupActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<GroupActiveSceneTrap>("GroupActiveSceneTrap");
    ActiveFields(b);
    b.Setter("listTraps", Quillory::UI::RefList(&GroupActiveSceneTrap::listTraps));
}

void GroupActiveSceneTrap::OnFirstFrame() {
    BaseActiveSceneTrap::OnFirstFrame();
    for (const auto& t : listTraps) {
        if (auto* m = t.Get()) m->SetGroup(this);
    }
}

bool GroupActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    HitCooldowns.clear();
    // A member's arming may destroy the group too: the walk holds it by handle, on a copy.
    const Engine::Ref<GroupActiveSceneTrap> alive(this);
    const auto members = listTraps;
    for (const auto& t : members) {
        // A member's false result concerns that member alone; the walk goes on as long as the
        // group itself exists.
        if (auto* m = t.Get()) (void)m->Activate(entity);
        if (!alive) return false;
    }
    return true;
}

void GroupActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    HitCooldowns.clear();
    for (const auto& t : listTraps) {
        if (auto* m = t.Get()) m->Deactivate();
    }
}

// Asking has a side effect: a yes for a known player restarts the cooldown, so ask once per
// intended hit. An unknown player is added and gets a yes.
bool GroupActiveSceneTrap::IsReady(const std::string& playerId) {
    auto it = HitCooldowns.find(playerId);
    if (it == HitCooldowns.end()) {
        HitCooldowns[playerId] = HitCooldown{};
        return true;
    }
    if (it->second.remaining > 0.0f) return false;
    it.value().remaining = it->second.duration;
    return true;
}

void GroupActiveSceneTrap::Update() {
    if (!IsArmed) return;
    const float dt = Engine::Time::deltaTime();
    for (auto it = HitCooldowns.begin(); it != HitCooldowns.end(); ++it) {
        // The value may end below zero, for example 0.01 - 0.016 = -0.006, which IsReady treats as
        // elapsed.
        if (it->second.remaining > 0.0f) it.value().remaining -= dt;
    }
}

}  // namespace Quillory::Match
