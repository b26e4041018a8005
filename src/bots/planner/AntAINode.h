#pragma once
#include <optional>
#include <string>

#include "bots/planner/AntAICondition.h"

namespace Anthill::AI {

// A node of the planner's search: the world state reached, the one it was reached from (none for
// the start), the action that led here, and the costs.
struct AntAINode {
    std::optional<AntAICondition> parent;
    AntAICondition world;
    std::string action;
    int heuristic = 0, cost = 0, sum = 0;

    void Set(std::optional<AntAICondition> p, AntAICondition w, std::string a, int h, int c, int s) {
        parent = std::move(p);
        world = std::move(w);
        action = std::move(a);
        heuristic = h;
        cost = c;
        sum = s;
    }
};

}  // namespace Anthill::AI
