#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

enum class Direction : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

struct DirectionVane {
    Direction direction = Direction::Up;
    bool toLeft = false;
    Engine::Ref<Engine::GameObject> directionObject;
    Engine::Ref<Engine::GameObject> altDirectionObject;
};

// Shows once, by one of its objects, in which direction the zone first moves.
class BattleRoyaleVaneZone : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<DirectionVane> directionObjects;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowDirection(glm::vec3 start, glm::vec3 target);
    // The quarter of the compass, seen from `from`, in which `target` lies (forward is Up).
    static Direction DirectionTo(glm::vec3 from, glm::vec3 target);
    int32_t FindVane(Direction direction) const;
    bool Shown() const { return shown_; }

private:
    bool shown_ = false;
    uint64_t token_ = 0;
};

}  // namespace Quillory::Match
