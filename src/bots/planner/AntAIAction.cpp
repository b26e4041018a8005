/*
 * Stores an action's state template and derives the state's name from it.
 */
#include "bots/planner/AntAIAction.h"

#include "platform/engine/Resources.h"

namespace Anthill::AI {

void AntAIAction::SetState(std::shared_ptr<const Engine::Template> state) {
    stateTemplate_ = std::move(state);
    stateName.clear();
    if (!stateTemplate_) return;
    const auto& root = stateTemplate_->root;
    if (root.is_object() && root.contains("name") && root["name"].is_string()) {
        stateName = root["name"].get<std::string>();
    } else {
        // Without a string name in the root, the last part of the path serves: "states/Idle" gives
        // "Idle", and a path without a slash is used whole.
        const auto slash = stateTemplate_->path.find_last_of('/');
        stateName = slash == std::string::npos ? stateTemplate_->path : stateTemplate_->path.substr(slash + 1);
    }
}

}  // namespace Anthill::AI
