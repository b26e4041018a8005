#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class Component;
class World;
}  // namespace Engine
namespace Quillory::Match {
class BaseActiveSceneTrap;
class BaseAutoSceneTrap;
}  // namespace Quillory::Match

// What the map's furniture and the players' abilities made happen in a match, for the match road's
// activity line: doors opened, traps fired by kind, mobs killed, abilities used by component kind,
// shield points absorbed, buffs applied, damage-over-time ticks and the combat kit's executions run.
class MatchActivityReport {
public:
    MatchActivityReport() = default;
    ~MatchActivityReport();
    MatchActivityReport(const MatchActivityReport&) = delete;
    MatchActivityReport& operator=(const MatchActivityReport&) = delete;

    // Once the match scene has loaded: finds the traps and subscribes to the match's events.
    void Begin(Engine::World& world);
    // Each frame of the match.
    void Step();
    // Unsubscribes; the counts stay.
    void End();
    std::string Line() const;

private:
    // One of the two handles is set: the trap's family is known when it is found, not asked each frame.
    struct Watched {
        Engine::Ref<Quillory::Match::BaseActiveSceneTrap> active;
        Engine::Ref<Quillory::Match::BaseAutoSceneTrap> automatic;
        std::string kind;
        bool door = false;
        bool was = false;
    };
    void CountAbility(Engine::Component* owner, const std::string& name);

    Engine::World* world_ = nullptr;
    bool subscribed_ = false;
    std::vector<Watched> traps_;
    std::map<std::string, int32_t> trapsFired_;
    std::map<std::string, int32_t> componentKinds_;
    // Bodies of the combat kit's executions run, and their classes: the line gives the count of each.
    std::set<std::type_index> kitKinds_;
    int32_t kitTotal_ = 0;
    int32_t kitReceived_ = 0;
    struct Shield {
        Engine::Ref<Engine::Component> component;
        float last = 0.0f;
    };
    std::vector<Shield> shields_;
    std::map<std::string, float> dots_;
    int32_t doorsOpened_ = 0;
    int32_t mobsKilled_ = 0;
    int32_t abilitiesUsed_ = 0;
    int32_t buffsApplied_ = 0;
    int32_t dotTicks_ = 0;
    float shieldAbsorbed_ = 0.0f;
};
