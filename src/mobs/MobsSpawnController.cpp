/*
 * Loads groups of spawn points, picks one group on the room owner and creates a mob at each of its
 * points. A mob's origin is identified by two numbers, its group and its point's position within
 * that group; both travel with the room object, and FindPoint turns such a pair back into a point.
 * The chosen group is kept in currentGroupIndex_, which SpawnGroup sets and AdoptGroup fills in
 * where none is set yet.
 */
#include "mobs/MobsSpawnController.h"

#include "bots/planner/BotRandom.h"
#include "mobs/MobBaseController.h"
#include "mobs/SpawnPointMob.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Mobs {

void MobsSpawnController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MobsSpawnController>("MobsSpawnController")
        .Field("showOnSpawn", &MobsSpawnController::showOnSpawn)
        .Setter("spawnPointsGroups", [](MobsSpawnController& c, const Engine::Json& j) {
            if (!j.is_array()) return;
            for (const auto& g : j) {
                const size_t group = c.spawnPointsGroups.size();
                // A malformed group still takes a slot, so later groups keep the numbers they have
                // in the template.
                c.spawnPointsGroups.push_back({});
                auto points = g.is_object() ? g.find("spawnPoints") : g.end();
                if (!g.is_object() || points == g.end() || !points->is_array()) continue;
                for (const auto& p : *points) {
                    const size_t index = c.spawnPointsGroups[group].spawnPoints.size();
                    // The empty slot holds the place until the reference resolves. If the second
                    // of three entries is not a string, the third still gets index 2.
                    c.spawnPointsGroups[group].spawnPoints.push_back(nullptr);
                    if (!p.is_string()) continue;
                    // Positions are captured instead of a pointer to the slot, because the vectors
                    // still grow while loading and would move it.
                    Engine::Resources::Current().DeferReference(
                        &c, p.get<std::string>(),
                        [group, index](Engine::Component& owner, Engine::Object* target) {
                            auto& groups = static_cast<MobsSpawnController&>(owner).spawnPointsGroups;
                            if (group < groups.size() && index < groups[group].spawnPoints.size())
                                groups[group].spawnPoints[index] = dynamic_cast<SpawnPointMob*>(target);
                        },
                        Engine::ReferenceKind<SpawnPointMob>());
                }
            }
        });
}

MobsSpawnController* MobsSpawnController::Instance() {
    return Engine::World::Current().Statics<MobsSpawnController>().instance.Get();
}

void MobsSpawnController::Awake() {
    world()->Statics<MobsSpawnController>().instance = this;
}

void MobsSpawnController::OnDestroy() {
    auto& s = world()->Statics<MobsSpawnController>();
    // Clears the entry only if it is still this one, so a controller that awoke later stays
    // registered.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void MobsSpawnController::Start() { IndexPoints(); }

// Empty slots are skipped but still counted: points A, none, C get 0 and 2. A point listed in two
// groups ends with its index from the later group.
void MobsSpawnController::IndexPoints() const {
    for (const auto& group : spawnPointsGroups)
        for (size_t i = 0; i < group.spawnPoints.size(); ++i)
            if (SpawnPointMob* p = group.spawnPoints[i].Get()) p->spawnPointIndex = static_cast<int32_t>(i);
}

void MobsSpawnController::SpawnAll() {
    // Indexes again, so spawning does not depend on Start having run; SpawnMob sends these
    // numbers.
    IndexPoints();
    if (!root_) root_ = world()->CreateGameObject("Mobs");
    SpawnGroup();
}

void MobsSpawnController::SpawnGroup() {
    if (spawnPointsGroups.empty() || !Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) return;
    const int32_t count = static_cast<int32_t>(spawnPointsGroups.size());
    auto& pick = world()->Statics<MobsSpawnController>().randomIndex;
    // A set hook decides instead of chance. Its answer is not trusted to be in range: with 3
    // groups, both -1 and 5 become 0.
    int32_t index = pick ? pick(count) : BotAI::BotRandom::Range(0, count);
    if (index < 0 || index >= count) index = 0;
    currentGroupIndex_ = index;
    for (auto& ref : spawnPointsGroups[static_cast<size_t>(index)].spawnPoints) {
        SpawnPointMob* point = ref.Get();
        if (!point) continue;
        point->HideDirectionMarker();
        SpawnMob(*point, currentGroupIndex_);
    }
}

Engine::GameObject* MobsSpawnController::SpawnMob(SpawnPointMob& point, int32_t groupIndex) {
    auto& client = Realtime::RealtimeClient::Of(*world());
    if (!client.IsRoomOwner()) return nullptr;
    Engine::Transform* at = point.transform();
    // Either side can hide the mob: it shows only if the controller allows it and the point does
    // not object.
    const bool show = showOnSpawn && !point.hiddenOnSpawn;
    Engine::GameObject* object =
        client.InstantiateRoomObject("Mobs/" + point.selectedMob, at->position(), at->rotation(),
                                     {groupIndex, point.spawnPointIndex, show});
    MobBaseController* mob = object ? object->GetComponent<MobBaseController>() : nullptr;
    if (!mob) {
        Engine::Debug::LogError("Error load mob by spawn point " + point.gameObject()->name() +
                                    " nameMob: " + point.selectedMob +
                                    " typeMob: " + std::to_string(static_cast<int32_t>(point.TypeMob)),
                                this);
        // The object may be null here, or a room object without a mob component that was neither
        // parented nor set up.
        return object;
    }
    if (root_) object->transform()->SetParent(root_->transform(), true);
    mob->SetIsMine(true);
    mob->Setup(at->position(), &point, show);
    return object;
}

std::vector<SpawnPointMob*> MobsSpawnController::CurrentGroupPoints() const {
    std::vector<SpawnPointMob*> out;
    if (currentGroupIndex_ < 0 || currentGroupIndex_ >= static_cast<int32_t>(spawnPointsGroups.size())) return out;
    for (const auto& ref : spawnPointsGroups[static_cast<size_t>(currentGroupIndex_)].spawnPoints)
        if (ref) out.push_back(ref.Get());
    return out;
}

void MobsSpawnController::AdoptGroup(int32_t groupIndex) {
    // The first known group wins: once an index is set, later calls change nothing, and a number
    // outside the loaded groups is ignored.
    if (currentGroupIndex_ >= 0 || groupIndex < 0 || groupIndex >= static_cast<int32_t>(spawnPointsGroups.size())) return;
    currentGroupIndex_ = groupIndex;
}

SpawnPointMob* MobsSpawnController::FindPoint(int32_t groupIndex, int32_t pointIndex) const {
    if (groupIndex < 0 || groupIndex >= static_cast<int32_t>(spawnPointsGroups.size())) return nullptr;
    // Refreshes the numbers first, so a lookup made before Start still matches.
    IndexPoints();
    for (const auto& ref : spawnPointsGroups[static_cast<size_t>(groupIndex)].spawnPoints)
        if (SpawnPointMob* p = ref.Get(); p && p->spawnPointIndex == pointIndex) return p;
    return nullptr;
}

}  // namespace Quillory::Mobs
