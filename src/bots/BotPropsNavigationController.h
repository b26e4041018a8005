/*
 * Stores prop groups in two levels, a group centre above sub-centres that each list their props,
 * and hands them out through one instance per world.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::Match {
class PropEntity;
}

namespace BotAI {

// The match scene's designer-made groups of destructible props, with their centres, that bots use
// as cover.
class BotPropsNavigationController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    struct CustomDicPropsCenterPoses {
        glm::vec3 centerPropsPosition{0.0f};
        // Check each reference before use: a path that did not resolve to a prop leaves an empty
        // one.
        std::vector<Engine::Ref<Quillory::Match::PropEntity>> listProps;
    };
    struct PropsGroupPositions {
        glm::vec3 groupCenterPoint{0.0f};
        std::vector<CustomDicPropsCenterPoses> propsCenterPositions;
    };

    struct Statics {
        Engine::Ref<BotPropsNavigationController> instance;
    };
    static BotPropsNavigationController* Instance();

    std::vector<PropsGroupPositions> listPropsGroupPositions;

    void Awake() override;
    void OnDestroy() override;
    // Refers to the live list, which the setter clears and refills; don't hold its elements across
    // that.
    const std::vector<PropsGroupPositions>& GetPropsGroups() const { return listPropsGroupPositions; }
};

}  // namespace BotAI
