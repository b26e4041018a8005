#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Json.h"

namespace Engine {
struct Template;
}

namespace Anthill::AI {

// A planner scenario asset: the atoms, the actions with costs, preconditions, effects and state
// templates, and the goals.
class AntAIScenario {
  public:
    struct Item {
        int id = 0;
        bool value = false;
    };
    struct ConditionItem {
        int id = 0;
        std::string name;
    };
    struct Conditions {
        glm::vec2 position{0.0f};
        std::vector<ConditionItem> list;
        // None when no item has the id.
        std::optional<std::string> GetName(int id) const;
        // -1 when no item has the name.
        int GetIndex(const std::string& name) const;
        const ConditionItem* operator[](int index) const {
            return index >= 0 && index < Count() ? &list[static_cast<size_t>(index)] : nullptr;
        }
        int Count() const { return static_cast<int>(list.size()); }
        Conditions Clone() const { return *this; }
    };
    struct Action {
        std::string name = "<Unnamed>";
        bool isDefault = false;
        std::shared_ptr<const Engine::Template> state;
        int cost = 0;
        glm::vec2 position{0.0f};
        std::vector<Item> pre, post;
    };
    struct Goal {
        std::string name = "<Unnamed>";
        bool isDefault = false;
        glm::vec2 position{0.0f};
        std::vector<Item> conditions;
    };
    struct WorldState {
        glm::vec2 position{0.0f};
        std::vector<Item> list;
    };

    std::string name;
    Conditions conditions;
    std::vector<Action> actions;
    std::vector<Goal> goals;
    std::vector<WorldState> worldStates;

    // Reads the asset's document; a state is a template path loaded from the world's resources.
    // Malformed parts are logged and skipped.
    static AntAIScenario FromJson(const std::string& name, const Engine::Json& doc);
};

}  // namespace Anthill::AI
