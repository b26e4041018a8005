#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Match {

// The points between which the round-start screens fly the camera, per team; the first team's
// serve the modes without teams too.
class StartRoundCameraPoints : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<StartRoundCameraPoints> instance;
    };
    static StartRoundCameraPoints* Instance();

    std::vector<Engine::Ref<Engine::Transform>> firstTeamPoints;
    std::vector<Engine::Ref<Engine::Transform>> secondTeamPoints;

    // The points of a team: the second team's for team 2, the first team's otherwise.
    const std::vector<Engine::Ref<Engine::Transform>>& PointsOf(int32_t team) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Match
