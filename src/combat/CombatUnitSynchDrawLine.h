#pragma once
#include <glm/glm.hpp>
#include <string>

#include "combat/CombatEntityStreamSynch.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDrawRayCastHitExecution;

// Synchronises an aim line: the hit target's id and the line's end point.
class CombatUnitSynchDrawLine : public CombatEntityStreamSynch {
public:
    Engine::Ref<CombatDrawRayCastHitExecution> drawRayExecution;

    static void Register(Engine::ComponentRegistry& registry);

    int32_t ValuesCount() const override { return 2; }
    Realtime::RealtimeList Collect() override;
    void Receive(const Realtime::RealtimeList& values) override;
    // The unit synch hands payloads to Apply; the first index passes the two values to Receive.
    void Apply(int32_t index, const Realtime::RealtimeList& payload, double messageTime) override;
    void RemoteUpdate() override;
    void ResetState() override;

    glm::vec3 ShownEndPoint() const { return shownEndPoint; }

private:
    std::string receivedTargetId;
    glm::vec3 receivedEndPoint{0};
    glm::vec3 shownEndPoint{0};
};

}  // namespace CombatConstructionSystem
