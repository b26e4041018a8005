#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "matchbase/PickableType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::UI {
class ProgressIndication;
}

namespace Quillory::Match {

// A scene point that produces a pickable of one type when the room plugin says so, after a delay
// shown by its progress indication.
class PickableGenerator : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    PickableType pickableType = PickableType::HealthPack;
    Engine::Ref<Engine::Transform> throwPoint;
    float generationTime = 0.0f;
    float progressRelativeOffsetMp = 0.0f;
    Engine::Ref<UI::ProgressIndication> progressIndication;
    int32_t ID = 0;

    glm::vec3 ThrowPosition() const;
    // Produces the pickable after `delay` seconds (at once when it is not above 0).
    void Generate(int32_t pickableId, glm::vec3 target, float delay);
    void SendInfo();

    void Start() override;

private:
    Engine::Routine GenerateRoutine(int32_t pickableId, glm::vec3 target, float delay);
    void SpawnNow(int32_t pickableId, glm::vec3 target);
    void SetIndicator(float remaining, float period);
};

}  // namespace Quillory::Match
